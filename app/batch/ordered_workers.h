#pragma once
// Threads that take tasks in the order they are given, each do what its task
// asks, and give the results back in that same order however long each took.
// At most a window of tasks is in flight, so that memory stays the same for any
// number of tasks.  The workers share nothing but the queue of tasks and the
// queue of results, both behind one lock; a failure in a worker is the result
// of its task, raised when that task's turn comes.  A sleeping thread is woken
// only when it has something to do: a worker once several tasks wait for it, the
// thread that takes the results only while it waits for the oldest one.
#include <algorithm>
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
      : window_(window), wakeAt_(std::max<std::size_t>(1, window / WINDOWS_PER_WAKE)) {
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
    bool wake = false;
    {
      const std::lock_guard lock(mutex_);
      slots_.push_back(Slot{std::move(task), std::nullopt, nullptr, false});
      wake = idle_ > 0 && Untaken() >= wakeAt_;
    }
    if (wake) tasksWaiting_.notify_one();
  }

  // The result of the oldest task not handed on, once it is done; its failure
  // is thrown instead.
  Result Next() {
    std::unique_lock lock(mutex_);
    while (slots_.empty() || !slots_.front().done) {
      // The oldest task may be among those no worker was woken for yet.
      if (idle_ > 0 && Untaken() > 0) tasksWaiting_.notify_all();
      waiting_ = true;
      resultReady_.wait(lock);
      waiting_ = false;
    }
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
      while (!stopping_ && Untaken() == 0) {
        ++idle_;
        tasksWaiting_.wait(lock);
        --idle_;
      }
      if (stopping_) return;
      // A slot stays where it is until its result is taken, which is after this
      // worker has filled it in.
      Slot& slot = slots_[taken_++];
      Task task = std::move(slot.task);
      // More waiting than this worker takes on soon: another one starts on them.
      const bool wake = idle_ > 0 && Untaken() >= wakeAt_;
      lock.unlock();
      if (wake) tasksWaiting_.notify_one();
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
      if (waiting_ && &slot == &slots_.front()) resultReady_.notify_one();
    }
  }

  std::size_t Untaken() const { return slots_.size() - taken_; }

  // A sleeping worker is woken once a part of the window waits untaken: one
  // wake-up for a task at a time would cost the giving thread more than the
  // task.
  static constexpr std::size_t WINDOWS_PER_WAKE = 4;

  const std::size_t window_;
  const std::size_t wakeAt_;  // the untaken tasks that wake a sleeping worker
  mutable std::mutex mutex_;
  std::condition_variable tasksWaiting_;
  std::condition_variable resultReady_;
  std::deque<Slot> slots_;  // in the order given; the front is the next to hand on
  std::size_t taken_ = 0;   // the slots from the front that a worker has taken
  int idle_ = 0;            // workers asleep for want of a task
  bool waiting_ = false;    // the thread that takes the results waits for the oldest
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace zg
