#include "batch/batch_workers.h"

#include <sched.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "batch/ordered_workers.h"

namespace zg {
namespace {

// Beyond this many workers a batch of full reports became no faster on a
// 15-core machine: the one thread that reads the rows and writes the reports
// is then the limit.  A text file is already at that limit with four (its
// writes slow down as more cores share the memory), a PDF still gains up to
// eight, and every worker beyond adds its buffers to the peak memory.
constexpr int MOST_DEFAULT_JOBS = 8;
// A worker takes rows in groups, so that taking them and handing them back costs
// little beside making them: a group of reports, and a larger one of rows that
// are only checked.
constexpr std::size_t ROWS_MADE_TOGETHER = 8;
constexpr std::size_t ROWS_CHECKED_TOGETHER = 256;
// Groups in flight per worker: enough that no worker waits while one group takes
// longer than the others, and few enough that memory stays small.
constexpr std::size_t GROUPS_PER_WORKER = 4;

std::size_t WindowFor(int jobs) { return GROUPS_PER_WORKER * static_cast<std::size_t>(jobs); }

// A group of tasks on its way to a worker, with the results of a group handed on
// before, which the worker frees: a report's bytes were taken from the worker's
// own heap, and freeing them there keeps the writer from waiting for its lock.
template <typename Task, typename Result>
struct TaskGroup {
  std::vector<Task> tasks;
  std::vector<Result> spent;
};

// A group a worker is done with: the results, and the tasks going back to the
// thread that made them, to be freed on its own heap and their room used again.
template <typename Task, typename Result>
struct DoneGroup {
  std::vector<Result> results;
  std::vector<Task> tasks;
};

// Tasks gathered into groups of a size before they go to the workers, and the
// results handed on one by one in the order of the tasks.
template <typename Task, typename Result>
class Grouped {
 public:
  using Group = TaskGroup<Task, Result>;
  using Done = DoneGroup<Task, Result>;
  using Results = std::vector<Result>;
  Grouped(OrderedWorkers<Group, Done>& workers, std::size_t size,
          std::function<void(Result&)> action)
      : workers_(workers), size_(size), action_(std::move(action)) {}

  void Submit(Task task) {
    group_.tasks.push_back(std::move(task));
    if (group_.tasks.size() < size_) return;
    SubmitGroup();
  }
  // Every task given so far, its result handed on.
  void Finish() {
    if (!group_.tasks.empty()) SubmitGroup();
    while (!workers_.Empty()) HandGroup();
  }

 private:
  void SubmitGroup() {
    if (workers_.Full()) HandGroup();
    group_.spent = std::move(spent_);
    spent_ = Results();
    workers_.Submit(std::move(group_));
    group_ = Group();
    group_.tasks = std::move(spareTasks_);
  }
  void HandGroup() {
    Done done = workers_.Next();
    for (Result& result : done.results) action_(result);
    spent_ = std::move(done.results);
    done.tasks.clear();
    spareTasks_ = std::move(done.tasks);
  }

  OrderedWorkers<Group, Done>& workers_;
  std::size_t size_;
  std::function<void(Result&)> action_;
  Group group_;
  Results spent_;                 // the last group handed on, for a worker to free
  std::vector<Task> spareTasks_;  // emptied, for the next group
};

// A worker's work on a group: the spent results given to reclaim and freed,
// then the work on each task.
template <typename Task, typename Result, typename Work, typename Reclaim>
std::function<DoneGroup<Task, Result>(TaskGroup<Task, Result>&)> OnEach(Work work,
                                                                        Reclaim reclaim) {
  return [work, reclaim](TaskGroup<Task, Result>& group) mutable {
    for (Result& spent : group.spent) reclaim(spent);
    group.spent.clear();
    DoneGroup<Task, Result> done;
    done.results.reserve(group.tasks.size());
    for (Task& task : group.tasks) done.results.push_back(work(task));
    done.tasks = std::move(group.tasks);
    return done;
  };
}

// One row of the second pass on its way: read from the file (nothing when the
// file ended before it) or kept from the first pass.
struct RowTask {
  RowPosition at;
  std::optional<CsvRecord> record;
  std::optional<HoroscopeRequest> kept;
  bool make = false;  // from the first row asked for on; before it only checked
};

// What a worker made of it: the row made, or the reason the batch stops there.
struct RowTurn {
  RowPosition at;
  std::optional<MadeRow> made;
  std::exception_ptr failure;
};

// A worker's maker, which gives back what its sky kept for the worker's thread
// once the maker is gone: the worker's work holds it, and is the last thing the
// thread lets go of.
class WorkerMaker {
 public:
  explicit WorkerMaker(RowMaker maker) : maker_(std::move(maker)) {}
  ~WorkerMaker() {
    const PositionsSource& sky = maker_->Sky();
    maker_.reset();
    sky.EndThreadUse();
  }
  WorkerMaker(const WorkerMaker&) = delete;
  WorkerMaker& operator=(const WorkerMaker&) = delete;
  RowMaker& Maker() { return *maker_; }

 private:
  std::optional<RowMaker> maker_;
};

RowTurn Turn(const SecondPass& pass, RowMaker& maker, RowTask& task) {
  RowTurn turn{task.at, std::nullopt, nullptr};
  try {
    std::optional<HoroscopeRequest> request = std::move(task.kept);
    if (task.record) request = pass.file.Checked(*task.record).checked.request;
    if (!request) {
      throw BatchFileError((task.record ? pass.file.Where(task.at.line) : pass.file.Name()) +
                           ": the file has changed since it was checked");
    }
    if (task.make) turn.made = maker.Make(*request);
  } catch (...) {
    turn.failure = std::current_exception();
  }
  return turn;
}

// Hands on a row once it is made.
void Hand(RowTurn& turn, RowPosition& at, const std::function<void(MadeRow&)>& action) {
  at = turn.at;
  if (turn.failure) std::rethrow_exception(turn.failure);
  if (turn.made) action(*turn.made);
}

// The rows read, or kept, in file order, given to submit; a failure to read
// stops the reading and is returned, so that the rows before it are handed on first.
std::exception_ptr ReadRows(const SecondPass& pass, const std::function<void(RowTask)>& submit) {
  if (!pass.file.CanReadAgain()) {
    int index = 0;
    for (const PlannedRow& row : pass.kept) {
      ++index;
      submit(RowTask{{index, row.line}, std::nullopt, row.request, index >= pass.firstRow});
    }
    return nullptr;
  }
  try {
    pass.file.ReadAgain();
  } catch (const BatchFileError&) {
    return std::current_exception();
  }
  for (int index = 1; index <= pass.rows; ++index) {
    std::optional<CsvRecord> record;
    try {
      record = pass.file.NextRecord();
    } catch (const BatchFileError&) {
      return std::current_exception();
    }
    const RowPosition at{index, record ? record->line : 0};
    const bool ended = !record;
    submit(RowTask{at, std::move(record), std::nullopt, index >= pass.firstRow});
    if (ended) break;
  }
  return nullptr;
}

}  // namespace

int BatchJobs(const CommandLine& line) {
  if (line.jobs) return *line.jobs;
  cpu_set_t cores;
  CPU_ZERO(&cores);
  const int usable = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
  return std::clamp(usable, 1, MOST_DEFAULT_JOBS);
}

void ForEachCheckedRow(BatchFile& file, int jobs,
                       const std::function<void(const BatchRow&)>& action) {
  if (jobs <= 1) {
    while (std::optional<BatchRow> row = file.NextRow()) action(*row);
    return;
  }
  using Records = TaskGroup<CsvRecord, BatchRow>;
  using Rows = DoneGroup<CsvRecord, BatchRow>;
  OrderedWorkers<Records, Rows> workers(jobs, WindowFor(jobs), [&file] {
    return OnEach<CsvRecord, BatchRow>([&file](CsvRecord& record) { return file.Checked(record); },
                                       [](BatchRow& /*spent*/) {});
  });
  Grouped<CsvRecord, BatchRow> grouped(workers, ROWS_CHECKED_TOGETHER,
                                       [&action](BatchRow& row) { action(row); });
  // The rows before one that cannot be read are named first, as one by one.
  std::exception_ptr unread;
  for (;;) {
    std::optional<CsvRecord> record;
    try {
      record = file.NextRecord();
    } catch (const BatchFileError&) {
      unread = std::current_exception();
    }
    if (!record) break;
    grouped.Submit(std::move(*record));
  }
  grouped.Finish();
  if (unread) std::rethrow_exception(unread);
}

void ForEachMadeRow(const SecondPass& pass, int jobs, const std::function<RowMaker()>& makeMaker,
                    RowPosition& at, const std::function<void(MadeRow&)>& action) {
  using Tasks = TaskGroup<RowTask, RowTurn>;
  using Turns = DoneGroup<RowTask, RowTurn>;
  OrderedWorkers<Tasks, Turns> workers(jobs, WindowFor(jobs), [&pass, &makeMaker] {
    auto maker = std::make_shared<WorkerMaker>(makeMaker());
    return OnEach<RowTask, RowTurn>(
        [&pass, maker](RowTask& task) { return Turn(pass, maker->Maker(), task); },
        [maker](RowTurn& spent) {
          if (spent.made) maker->Maker().Reuse(std::move(spent.made->bytes));
        });
  });
  Grouped<RowTask, RowTurn> grouped(workers, ROWS_MADE_TOGETHER,
                                    [&at, &action](RowTurn& turn) { Hand(turn, at, action); });
  // A file that cannot be read on stops the batch after the rows before it.
  const std::exception_ptr unread =
      ReadRows(pass, [&grouped](RowTask task) { grouped.Submit(std::move(task)); });
  grouped.Finish();
  if (unread) std::rethrow_exception(unread);
}

}  // namespace zg
