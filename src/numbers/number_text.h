#pragma once
// A number's text in a small buffer of its own, so that formatting a number costs
// no allocation: every form the reports print fits into it.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace zg {

class NumberText {
 public:
  // The longest form is 27 characters: "%", a sign, 16 digits, a point, "E-308"
  // and three blanks.  The forms copy digits sixteen bytes at a time, which
  // reaches up to 33 characters in.
  static constexpr std::size_t CAPACITY = 40;

  void Append(char ch) { text_[length_++] = ch; }
  void Append(std::string_view piece) {
    for (char ch : piece) Append(ch);
  }
  void Append(std::size_t count, char ch) {
    for (std::size_t i = 0; i < count; ++i) Append(ch);
  }
  // The free characters after the text, for writing in place; Grow then takes
  // the first `count` of them into the text.
  char* Room() { return text_.data() + length_; }
  void Grow(std::size_t count) { length_ += count; }
  std::size_t Size() const { return length_; }
  std::string_view View() const { return {text_.data(), length_}; }
  operator std::string_view() const { return View(); }  // NOLINT(google-explicit-constructor)
  std::string String() const { return std::string(View()); }

  friend bool operator==(const NumberText& text, std::string_view other) {
    return text.View() == other;
  }

 private:
  std::array<char, CAPACITY> text_{};
  std::size_t length_ = 0;
};

}  // namespace zg
