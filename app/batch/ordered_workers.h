#pragma once
// Threads that take tasks in the order they are given, each do what its task
// asks, and give the results back in that same order however long each took.
// At most a window of tasks is in flight, so that memory stays the same for any
// number of tasks.  The workers share nothing but the queue of tasks and the
// queue of results, both behind one lock; a failure in a worker is the result
// of its task, raised when that task's turn comes.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "backends/posix/signal_events.h"

namespace zg {

template <typename Task, typename Result>
class OrderedWorkers {
 public:
  using Work = std::function<Result(Task&)>;

  // Each worker makes its own work function once, on its own thread, so that
  // what the work keeps (a printer, buffers) is its own.  The workers take no
  // signal: the thread that made them does, where a blocking call is to end.
  OrderedWorkers(int workers, std::size_t window, std::function<Work()> makeWork)
      : window_(window) {
    StartThreadsWithoutSignals([&] {
      for (int worker = 0; worker < workers; ++worker) {
        threads_.emplace_back([this, makeWork] { Serve(makeWork); });
      }
    });
  }
  // Stops the workers once each has finished the task in its hands; the tasks
  // not taken yet, and the results not handed on, are dropped.
  ~OrderedWorkers() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    tasksWaiting_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }
  OrderedWorkers(const OrderedWorkers&) = delete;
  OrderedWorkers& operator=(const OrderedWorkers&) = delete;

  // Whether the window is full: the oldest result must be taken before the next task.
  bool Full() const {
    const std::lock_guard lock(mutex_);
    return slots_.size() >= window_;
  }
  bool Empty() const {
    const std::lock_guard lock(mutex_);
    return slots_.empty();
  }

  void Submit(Task task) {
    {
      const std::lock_guard lock(mutex_);
      slots_.push_back(Slot{std::move(task), std::nullopt, nullptr, false});
    }
    tasksWaiting_.notify_one();
  }

  // The result of the oldest task not handed on, once it is done; its failure
  // is thrown instead.
  Result Next() {
    std::unique_lock lock(mutex_);
    resultReady_.wait(lock, [this] { return !slots_.empty() && slots_.front().done; });
    Slot slot = std::move(slots_.front());
    slots_.pop_front();
    --taken_;
    lock.unlock();
    if (slot.failure) std::rethrow_exception(slot.failure);
    return std::move(*slot.result);
  }

 private:
  struct Slot {
    Task task;
    std::optional<Result> result;
    std::exception_ptr failure;
    bool done = false;
  };

  void Serve(const std::function<Work()>& makeWork) {
    std::exception_ptr unmade;
    Work work;
    try {
      work = makeWork();
    } catch (...) {
      unmade = std::current_exception();
    }
    std::unique_lock lock(mutex_);
    for (;;) {
      tasksWaiting_.wait(lock, [this] { return stopping_ || taken_ < slots_.size(); });
      if (stopping_) return;
      // A slot stays where it is until its result is taken, which is after this
      // worker has filled it in.
      Slot& slot = slots_[taken_++];
      Task task = std::move(slot.task);
      lock.unlock();
      std::optional<Result> result;
      std::exception_ptr failure = unmade;
      if (!failure) {
        try {
          result.emplace(work(task));
        } catch (...) {
          failure = std::current_exception();
        }
      }
      lock.lock();
      slot.result = std::move(result);
      slot.failure = failure;
      slot.done = true;
      if (&slot == &slots_.front()) resultReady_.notify_one();
    }
  }

  const std::size_t window_;
  mutable std::mutex mutex_;
  std::condition_variable tasksWaiting_;
  std::condition_variable resultReady_;
  std::deque<Slot> slots_;  // in the order given; the front is the next to hand on
  std::size_t taken_ = 0;   // the slots from the front that a worker has taken
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace zg
