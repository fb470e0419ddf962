#include "batch/csv_reader.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string_view>

#include "backends/posix/posix_io.h"
#include "backends/posix/signal_events.h"
#include "batch/csv_separator.h"

namespace zg {
namespace {

constexpr char QUOTE = '"';
constexpr char CR = '\r';
constexpr char LF = '\n';
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::chrono::milliseconds WAIT_FOR_EVER{-1};

// Blanks around a quoted field, as people write by hand, are not part of it.
bool IsBlank(int ch) { return ch == ' ' || ch == '\t'; }

constexpr const char* STRAY_QUOTE =
    "a quote inside a field that does not start with one (put the whole field in quotes "
    "and write the quote twice)";
std::string AfterClosingQuote(char separator) {
  return "a closing quote must be followed by a " + std::string(SeparatorName(separator)) +
         " or the end of the line";
}

bool OnlyBlanks(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

// A pipe's first pass cannot be read again; a regular file is read again from
// where it stood when the run took it, which need not be its start.
CsvReader::CsvReader(int fd) : fd_(fd), start_(lseek(fd, 0, SEEK_CUR)) {}

// Waits through poll(), which also wakes for a signal, so that Ctrl-C stops a
// read from a terminal or a pipe that has nothing to give.  With keep the bytes
// not yet taken stay in front of the new ones.
bool CsvReader::Fill(std::size_t keep) {
  if (ended_) return false;
  std::memmove(buffer_.data(), buffer_.data() + end_ - keep, keep);
  at_ = 0;
  end_ = keep;
  for (;;) {
    WaitForInput(fd_, WAIT_FOR_EVER);
    const ssize_t got = read(fd_, buffer_.data() + keep, buffer_.size() - keep);
    if (got > 0) {
      end_ = keep + static_cast<std::size_t>(got);
      return true;
    }
    if (got == 0) break;
    if (errno == EINTR || errno == EAGAIN) {
      ThrowIfSignalled();
      continue;
    }
    throw CsvError(0, ErrorText(errno));
  }
  ended_ = true;
  return false;
}

int CsvReader::Peek() {
  if (at_ == end_ && !Fill(0)) return END;
  return static_cast<unsigned char>(buffer_[at_]);
}

int CsvReader::Get() {
  const int ch = Peek();
  if (ch != END) ++at_;
  return ch;
}

int CsvReader::Take(const CsvRecord& record) {
  const int ch = Get();
  if (ch != END && ++recordSize_ > LONGEST_RECORD) {
    throw CsvError(record.line, "longer than " + std::to_string(LONGEST_RECORD) +
                                    " bytes, which no row of a batch file is");
  }
  return ch;
}

// A pipe may give the mark's three bytes in separate reads.
void CsvReader::SkipByteOrderMark() {
  atStart_ = false;
  auto held = [this] { return std::string_view(buffer_.data() + at_, end_ - at_); };
  while (held().size() < BYTE_ORDER_MARK.size() && BYTE_ORDER_MARK.starts_with(held()) &&
         Fill(end_ - at_)) {
  }
  if (held().starts_with(BYTE_ORDER_MARK)) at_ += BYTE_ORDER_MARK.size();
  DetectSeparator();
}

// The header line is read whole before the first record, however the input
// arrives (a pipe may give it in pieces).
void CsvReader::DetectSeparator() {
  auto held = [this] { return std::string_view(buffer_.data() + at_, end_ - at_); };
  auto lineEnd = [&] {
    const std::size_t start = held().find_first_not_of("\r\n");
    return start == std::string_view::npos ? start : held().find('\n', start);
  };
  while (lineEnd() == std::string_view::npos && end_ - at_ < buffer_.size() && Fill(end_ - at_)) {
  }
  // A header without a line feed but with a carriage return is a file whose
  // lines end in CR alone: read as one long line, it would seem to lack columns.
  if (lineEnd() == std::string_view::npos && held().find(CR) != std::string_view::npos) {
    throw CsvError(line_,
                   "the lines end in CR alone, as old Mac files do; save the file with LF or "
                   "CR LF line ends");
  }
  separator_ = HeaderSeparator(held());
}

// From after the opening quote to after the closing one; a doubled quote is one
// quote of the text, and a line break in it starts a new physical line.
void CsvReader::ReadQuoted(std::string& field, CsvRecord& record) {
  record.quotedField = true;
  const CsvLine opened = line_;
  for (;;) {
    const int ch = Take(record);
    if (ch == END) throw CsvError(opened, "the quoted field that starts here is never closed");
    if (ch == QUOTE) {
      if (Peek() != QUOTE) break;
      Get();
    }
    if (ch == LF) ++line_;
    field += static_cast<char>(ch);
  }
  while (IsBlank(Peek()) && Peek() != separator_) Take(record);
}

void CsvReader::SkipLine() {
  for (int ch = Get(); ch != END; ch = Get()) {
    if (ch == LF) {
      ++line_;
      return;
    }
  }
}

// A line without quotes that the buffer holds whole, with its line end, is split
// at its separators at once; false leaves the reader where it was.  Such a line is
// never longer than a record may be, since the buffer is no longer.
bool CsvReader::TakeLineWithoutQuotes(CsvRecord& record) {
  const std::string_view held(buffer_.data() + at_, end_ - at_);
  const std::size_t lineEnd = held.find(LF);
  if (lineEnd == std::string_view::npos) return false;
  std::string_view line = held.substr(0, lineEnd);
  if (line.find(QUOTE) != std::string_view::npos) return false;
  at_ += lineEnd + 1;
  ++line_;
  if (!line.empty() && line.back() == CR) line.remove_suffix(1);
  for (std::size_t next = line.find(separator_); next != std::string_view::npos;
       next = line.find(separator_)) {
    record.fields.emplace_back(line.substr(0, next));
    line.remove_prefix(next + 1);
  }
  record.fields.emplace_back(line);
  return true;
}

std::optional<CsvRecord> CsvReader::Next() {
  if (atStart_) SkipByteOrderMark();
  if (Peek() == END) return std::nullopt;
  CsvRecord record;
  record.line = line_;
  recordSize_ = 0;
  if (TakeLineWithoutQuotes(record)) return record;
  std::string field;
  bool quoted = false;  // the current field
  for (;;) {
    const int ch = Take(record);
    if (ch == END) break;
    if (ch == LF) {
      ++line_;
      break;
    }
    if (ch == CR && Peek() == LF) continue;
    if (ch == separator_) {
      record.fields.push_back(std::move(field));
      field.clear();
      quoted = false;
    } else if (ch == QUOTE && !quoted && OnlyBlanks(field)) {
      field.clear();
      ReadQuoted(field, record);
      quoted = true;
    } else if (ch == QUOTE || quoted) {
      // Outside quotes the rest of the line cannot change how the file reads on.
      record.problem = quoted ? AfterClosingQuote(separator_) : STRAY_QUOTE;
      SkipLine();
      return record;
    } else {
      field += static_cast<char>(ch);
    }
  }
  record.fields.push_back(std::move(field));
  return record;
}

void CsvReader::Rewind() {
  if (lseek(fd_, start_, SEEK_SET) < 0) throw CsvError(0, ErrorText(errno));
  at_ = end_ = 0;
  ended_ = false;
  atStart_ = true;
  line_ = 1;
}

}  // namespace zg
