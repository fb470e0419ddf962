#pragma once
// The birth date and name of the person whose horoscope is made.
#include <string>

namespace zg {

struct BirthData {
  float year = 0;          // whole number 1900..2000
  float month = 0;         // whole number 1..12
  float day = 0;           // whole number 1..the month's limit
  std::string personName;  // upper case, 0..30 characters
};

}  // namespace zg
