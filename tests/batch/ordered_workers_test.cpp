// The workers give the results back in the order the tasks were given, however
// long each took; a failure is raised at its own turn, after every result
// before it.
#include "batch/ordered_workers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

namespace zg {
namespace {

constexpr int TASKS = 2000;
constexpr std::size_t WINDOW = 12;

// Later tasks often finish first: every seventh takes a little while.
int SlowOnSevens(int& task) {
  if (task % 7 == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
  return task * 3;
}

TEST(OrderedWorkers, ResultsComeBackInTheOrderOfTheTasksForAnyNumberOfWorkers) {
  for (int workers : {1, 2, 7}) {
    OrderedWorkers<int, int> pool(workers, WINDOW, [] { return SlowOnSevens; });
    int handed = 0;
    for (int task = 0; task < TASKS; ++task) {
      if (pool.Full()) {
        EXPECT_EQ(pool.Next(), 3 * handed++) << workers;
      }
      pool.Submit(task);
    }
    while (!pool.Empty()) EXPECT_EQ(pool.Next(), 3 * handed++) << workers;
    EXPECT_EQ(handed, TASKS);
  }
}

// The workers sleep until several tasks wait, so a task or two given alone is
// done once the one taking results waits for it, however many workers there are.
TEST(OrderedWorkers, TasksTooFewToWakeAWorkerAreDoneOnceTheirResultIsAwaited) {
  for (int workers : {1, 2, 7}) {
    OrderedWorkers<int, int> pool(workers, WINDOW, [] { return SlowOnSevens; });
    for (int task = 0; task < 60; task += 2) {
      pool.Submit(task);
      EXPECT_EQ(pool.Next(), 3 * task) << workers;
      pool.Submit(task + 1);
      pool.Submit(task + 2);
      EXPECT_EQ(pool.Next(), 3 * (task + 1)) << workers;
      EXPECT_EQ(pool.Next(), 3 * (task + 2)) << workers;
    }
    EXPECT_TRUE(pool.Empty());
  }
}

TEST(OrderedWorkers, AFailureIsRaisedAtItsTurnAfterEveryResultBeforeIt) {
  OrderedWorkers<int, int> pool(7, WINDOW, [] {
    return [](int& task) {
      if (task == 40) throw std::runtime_error("task 40 failed");
      return SlowOnSevens(task);
    };
  });
  int handed = 0;
  try {
    for (int task = 0; task < 100; ++task) {
      if (pool.Full()) {
        EXPECT_EQ(pool.Next(), 3 * handed);
        ++handed;
      }
      pool.Submit(task);
    }
    ADD_FAILURE() << "no failure";
  } catch (const std::runtime_error& failure) {
    EXPECT_EQ(std::string(failure.what()), "task 40 failed");
  }
  EXPECT_EQ(handed, 40);
}

}  // namespace
}  // namespace zg
