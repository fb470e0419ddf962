#include "backends/posix/background_sync.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "backends/posix/posix_io.h"

namespace zg {

BackgroundSync::BackgroundSync(std::chrono::milliseconds period, SyncCall sync)
    : period_(period), sync_(sync), thread_([this] { Run(); }) {}

BackgroundSync::~BackgroundSync() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void BackgroundSync::Follow(int fd) {
  auto own = std::make_shared<UniqueFd>(fcntl(fd, F_DUPFD_CLOEXEC, 0));
  if (!own->IsOpen()) throw std::runtime_error(ErrorText(errno));
  const std::lock_guard<std::mutex> lock(mutex_);
  file_ = std::move(own);
  ++generation_;
  syncedAppends_ = appends_;
  lastSync_ = std::chrono::steady_clock::now();
  synced_.notify_all();
}

void BackgroundSync::Appended() {
  bool wake = false;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    ++appends_;
    wake = idle_;
  }
  // A thread already counting down to its next sync needs no call.
  if (wake) wake_.notify_one();
}

int BackgroundSync::WaitUntilSynced() {
  std::unique_lock<std::mutex> lock(mutex_);
  const std::uint64_t target = appends_;
  ++waiting_;
  wake_.notify_one();
  synced_.wait(lock, [&] { return syncedAppends_ >= target || file_ == nullptr; });
  --waiting_;
  return std::exchange(failure_, 0);
}

int BackgroundSync::TakeFailure() {
  const std::lock_guard<std::mutex> lock(mutex_);
  return std::exchange(failure_, 0);
}

// Waits for an append, then for the rest of the period since the last sync
// (or for a caller who waits), and syncs: at most one sync a period.
void BackgroundSync::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stop_) {
    idle_ = true;
    wake_.wait(lock, [&] { return stop_ || (file_ != nullptr && appends_ > syncedAppends_); });
    idle_ = false;
    wake_.wait_until(lock, lastSync_ + period_, [&] { return stop_ || waiting_ > 0; });
    if (!stop_) SyncOnce(lock);
  }
}

// A failed sync counts the appends it covered as done: the failure stands for
// them, and syncing them again could only hide that they were lost.
void BackgroundSync::SyncOnce(std::unique_lock<std::mutex>& lock) {
  const std::shared_ptr<UniqueFd> file = file_;
  const std::uint64_t target = appends_;
  const std::uint64_t generation = generation_;
  lock.unlock();
  const int error = sync_(file->Get()) == 0 ? 0 : errno;
  lock.lock();
  lastSync_ = std::chrono::steady_clock::now();
  if (generation != generation_) return;  // the file was replaced meanwhile, synced
  if (error != 0) failure_ = error;
  syncedAppends_ = std::max(syncedAppends_, target);
  synced_.notify_all();
}

}  // namespace zg
