// A batch's workers give back what their sky keeps for each worker's thread, on
// that thread and after its last computation, whether the batch ends or stops.
#include "batch/batch_workers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "batch/birth_arguments.h"
#include "batch/wheel_output.h"
#include "support/temporary_folder.h"

namespace zg {
namespace {

// A batch runs on several worker threads against a sky that logs, thread by thread, what is asked
// of it. The logs are then checked: each worker's must finish with a single end of use. This is
// done for a batch that reaches its last row and for one broken off by an exception from the row
// handler.
constexpr int ROWS = 60;
constexpr int JOBS = 3;

// The classic sky, with what each thread asked of it in the order it asked.
class RecordingSky : public PositionsSource {
 public:
  enum class Event { COMPUTED, ENDED };

  std::string_view Name() const override { return ClassicSky().Name(); }
  bool TakesTime() const override { return ClassicSky().TakesTime(); }
  DateSpan Dates() const override { return ClassicSky().Dates(); }
  Ephemeris PositionsAt(const BirthData& birth, Figures figures) const override {
    Record(Event::COMPUTED);
    return ClassicSky().PositionsAt(birth, figures);
  }
  void AddDailyMotion(const BirthData& birth, Ephemeris& eph) const override {
    Record(Event::COMPUTED);
    ClassicSky().AddDailyMotion(birth, eph);
  }
  // Only logged, not passed on to the classic sky.
  void EndThreadUse() const override { Record(Event::ENDED); }

  // Returns a copy made under the lock, so the caller can go through it without holding the mutex.
  std::map<std::thread::id, std::vector<Event>> Events() const {
    const std::lock_guard lock(mutex_);
    return events_;
  }

 private:
  // All threads share the one map, and a thread's first event inserts a new entry, so even threads
  // that write to different entries need the lock. The mutex and map are mutable because the sky's
  // methods are const.
  void Record(Event event) const {
    const std::lock_guard lock(mutex_);
    events_[std::this_thread::get_id()].push_back(event);
  }
  mutable std::mutex mutex_;
  mutable std::map<std::thread::id, std::vector<Event>> events_;
};

std::string BatchOf(int rows) {
  std::string text = "name,date,report\n";
  for (int row = 1; row <= rows; ++row) text += "Doe Jane,1955-03-05,full\n";
  return text;
}

TEST(BatchWorkers, EachWorkerEndsItsThreadsUseOfTheSkyAfterItsLastComputation) {
  struct Case {
    const char* name;
    int stopAt;  // the row whose handing on fails, 0 for none
  };
  const Case cases[] = {{"the whole batch", 0}, {"a batch stopped at row 10", 10}};
  const TemporaryFolder folder;
  const std::string path = folder.Path("rows.csv");
  // The temporary stream is closed at the end of this statement, so the rows are on disk before
  // BatchFile opens the path.
  std::ofstream(path) << BatchOf(ROWS);
  const WheelOutput wheels(std::nullopt, "", false);
  for (const Case& c : cases) {
    // A new sky for each case keeps the first batch's threads out of the second one's counts.
    const RecordingSky sky;
    BatchFile file(path, RulesOf(sky));
    const std::vector<PlannedRow> kept;
    const SecondPass pass{file, kept, ROWS, 1};
    RowPosition at;
    int handed = 0;
    try {
      ForEachMadeRow(
          pass, JOBS, [&] { return RowMaker(sky, nullptr, RowDrawings{wheels}); }, at,
          [&](MadeRow&) {
            // The count goes up before the comparison, so the first row is 1 and a stopAt of 0
            // never matches. With 10, the tenth row throws and leaves the count at 10.
            if (++handed == c.stopAt) throw std::runtime_error("stopped");
          });
    } catch (const std::runtime_error&) {
      // The position outlives the exception and still names the row whose handler threw, counted
      // from 1.
      EXPECT_EQ(at.index, c.stopAt) << c.name;
    }
    EXPECT_EQ(handed, c.stopAt == 0 ? ROWS : c.stopAt) << c.name;
    const auto events = sky.Events();
    // The calling thread must not appear in the log: computing and ending belong to the workers.
    EXPECT_EQ(events.count(std::this_thread::get_id()), 0U) << c.name;
    EXPECT_EQ(events.size(), static_cast<std::size_t>(JOBS)) << c.name;
    for (const auto& [thread, seen] : events) {
      ASSERT_FALSE(seen.empty()) << c.name;
      // Together with the count of one below, this rules out both a computation after the end of
      // use and a second end.
      EXPECT_EQ(seen.back(), RecordingSky::Event::ENDED) << c.name;
      EXPECT_EQ(std::count(seen.begin(), seen.end(), RecordingSky::Event::ENDED), 1) << c.name;
    }
  }
}

}  // namespace
}  // namespace zg
