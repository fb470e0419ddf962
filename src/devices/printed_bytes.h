#pragma once
// The bytes a printer has made and not yet handed over: a buffer that only grows
// and appends without the checks and terminator of a string, since a report is
// some 700 small pieces of text and runs of blanks.
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace zg {

class PrintedBytes {
 public:
  void Append(std::string_view bytes) {
    if (!bytes.empty()) std::memcpy(Room(bytes.size()), bytes.data(), bytes.size());
  }
  void AppendRepeated(std::size_t count, char byte) {
    if (count > 0) std::memset(Room(count), byte, count);
  }
  std::string_view View() const { return {bytes_.get(), size_}; }
  bool Empty() const { return size_ == 0; }
  // The room stays for what comes next.
  void Clear() { size_ = 0; }

 private:
  static constexpr std::size_t FIRST_CAPACITY = std::size_t{16} * 1024;

  char* Room(std::size_t count) {
    if (count > capacity_ - size_) Grow(size_ + count);
    char* at = bytes_.get() + size_;
    size_ += count;
    return at;
  }
  void Grow(std::size_t needed) {
    std::size_t capacity = capacity_ == 0 ? FIRST_CAPACITY : capacity_;
    while (capacity < needed) capacity *= 2;
    auto bytes = std::make_unique_for_overwrite<char[]>(capacity);
    if (size_ > 0) std::memcpy(bytes.get(), bytes_.get(), size_);
    bytes_ = std::move(bytes);
    capacity_ = capacity;
  }

  std::unique_ptr<char[]> bytes_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace zg
