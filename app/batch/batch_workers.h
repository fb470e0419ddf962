#pragma once
// A batch's rows on several cores: the rows checked, and their reports made and
// laid out, on workers, while the one thread that reads the file also hands every
// row on in file order, so that what it hands on is the same for any number of
// workers.  At most a window of rows per worker is in flight.
#include <functional>
#include <vector>

#include "batch/batch_file.h"
#include "batch/made_row.h"
#include "core/command_line.h"

namespace zg {

// Where the batch is: the row in file order from 1, and the line it starts on
// (0 when the file ended before it).
struct RowPosition {
  int index = 0;
  CsvLine line = 0;
};

// A row to produce: where it stands and what it asks for.
struct PlannedRow {
  CsvLine line;
  HoroscopeRequest request;
};

// The workers --jobs asks for; by default the cores the program may use, at
// most as many as still make it faster.
int BatchJobs(const CommandLine& line);

// Every row of the file, checked, in file order.  Throws BatchFileError.
void ForEachCheckedRow(BatchFile& file, int jobs,
                       const std::function<void(const BatchRow&)>& action);

// What the second pass goes through: the rows kept from the first, or else the
// file read again for as many rows as it had.
struct SecondPass {
  BatchFile& file;
  const std::vector<PlannedRow>& kept;
  int rows;
  int firstRow;  // the rows before it are read and checked, and not made
};

// The rows from the first one asked for, each made by a RowMaker of its worker
// and given to action in file order, with at where it stands.  A row that no
// longer reads as it did stops the batch at its turn with BatchFileError, as a
// failure to make a row does with its own; every row before it has been given
// to action.
void ForEachMadeRow(const SecondPass& pass, int jobs, const std::function<RowMaker()>& makeMaker,
                    RowPosition& at, const std::function<void(MadeRow&)>& action);

}  // namespace zg
