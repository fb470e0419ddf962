#pragma once
// Running a helper program (pdftotext, lpadmin ...) from a test with an argument
// vector, never through a shell, and reading its standard output.
#include <string>
#include <vector>

namespace zg::testing {

struct ToolResult {
  int exitStatus = -1;  // -1 when the tool could not be started or was killed
  std::string output;   // standard output
};

// Runs a program found on PATH with the arguments as given, and waits for it.  Its
// standard error goes to the test's own, or is appended to errorLog when one is named.
ToolResult RunTool(const std::vector<std::string>& arguments, const std::string& errorLog = "");

// The arguments as the null-ended vector an exec function takes; the pointers are
// valid while the arguments are.
std::vector<char*> ArgumentVector(const std::vector<std::string>& arguments);

}  // namespace zg::testing
