#pragma once
// A file synced on a thread of its own, at most a period after each append, so
// that whoever appends to it never waits for the disk.  A sync that fails is kept
// and given to the next caller that asks, as the disk's refusal of what was
// appended before it.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "backends/posix/unique_fd.h"

namespace zg {

class BackgroundSync {
 public:
  // Gives 0, or -1 with errno set, as fsync does.
  using SyncCall = int (*)(int fd);

  explicit BackgroundSync(std::chrono::milliseconds period, SyncCall sync = fsync);
  // Ends the thread at once: call WaitUntilSynced first for what must be on disk.
  ~BackgroundSync();
  BackgroundSync(const BackgroundSync&) = delete;
  BackgroundSync& operator=(const BackgroundSync&) = delete;

  // From now on the file open at fd (on a descriptor of its own) is the one
  // synced, as it is on disk now; what an earlier file was owed is forgotten.
  // Throws std::runtime_error when the descriptor cannot be duplicated.
  void Follow(int fd);
  // Bytes were appended to the file: they are synced within the period.
  void Appended();
  // Returns once everything appended before the call is on disk: 0, or the
  // errno of a sync that failed since a caller was last told of one.
  int WaitUntilSynced();
  // The errno of a sync that failed since a caller was last told of one, or 0.
  int TakeFailure();

 private:
  void Run();
  // A sync of the file as it is now, the lock held on entry and on return.
  void SyncOnce(std::unique_lock<std::mutex>& lock);

  const std::chrono::milliseconds period_;
  const SyncCall sync_;
  std::mutex mutex_;
  std::condition_variable wake_;    // the thread waits here
  std::condition_variable synced_;  // callers of WaitUntilSynced wait here
  std::shared_ptr<UniqueFd> file_;  // kept open by the thread while it syncs
  std::uint64_t generation_ = 0;    // of the file followed
  std::uint64_t appends_ = 0;       // counted since the start
  std::uint64_t syncedAppends_ = 0;
  std::chrono::steady_clock::time_point lastSync_;
  int failure_ = 0;
  int waiting_ = 0;
  bool idle_ = false;
  bool stop_ = false;
  std::thread thread_;  // last: it starts once everything above is set
};

}  // namespace zg
