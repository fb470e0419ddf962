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
  void Append(std::string_view bytes) { CopySmall(Room(bytes.size()), bytes); }
  void AppendRepeated(std::size_t count, char byte) {
    if (count > 0) std::memset(Room(count), byte, count);
  }
  // Room for up to `most` bytes after those held, which a caller writes in place
  // and then takes with Take; nothing is held until then.
  char* Reserve(std::size_t most) {
    if (most > capacity_ - size_) Grow(size_ + most);
    return bytes_.get() + size_;
  }
  void Take(std::size_t count) { size_ += count; }
  std::string_view View() const { return {bytes_.get(), size_}; }
  bool Empty() const { return size_ == 0; }
  // The room stays for what comes next.
  void Clear() { size_ = 0; }

 private:
  static constexpr std::size_t FIRST_CAPACITY = std::size_t{16} * 1024;

  // Most pieces are a few bytes to some forty: copied by two overlapping moves of
  // a fixed width, which cost less than calling the library for each.
  template <std::size_t WIDTH>
  static void CopyOverlapping(char* to, const char* from, std::size_t count) {
    std::memcpy(to, from, WIDTH);
    std::memcpy(to + count - WIDTH, from + count - WIDTH, WIDTH);
  }
  static void CopySmall(char* to, std::string_view bytes) {
    constexpr std::size_t WIDE = 16;
    constexpr std::size_t MIDDLE = 8;
    constexpr std::size_t NARROW = 4;
    const std::size_t count = bytes.size();
    const char* from = bytes.data();
    if (count > 2 * WIDE) {
      std::memcpy(to, from, count);
    } else if (count >= WIDE) {
      CopyOverlapping<WIDE>(to, from, count);
    } else if (count >= MIDDLE) {
      CopyOverlapping<MIDDLE>(to, from, count);
    } else if (count >= NARROW) {
      CopyOverlapping<NARROW>(to, from, count);
    } else {
      for (std::size_t i = 0; i < count; ++i) to[i] = from[i];
    }
  }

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
