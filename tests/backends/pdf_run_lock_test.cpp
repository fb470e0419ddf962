// The lock file a PDF is written under, whatever is found at its name: it is never
// reached through a link, it serves without write access, and a run removes it
// only when it made it.
#include "backends/printing/pdf/pdf_run_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "support/file_contents.h"
#include "support/temporary_folder.h"

namespace zg {
namespace {

constexpr uid_t NOBODY = 65534;
constexpr const char* USERS_TEXT = "positions the user keeps here\n";

// What is at the lock file's name, described the same way before and after.
std::string WhatIsAt(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::file_status status = fs::symlink_status(path);
  if (fs::is_symlink(status)) return "link to " + fs::read_symlink(path).string();
  if (fs::is_fifo(status)) return "fifo";
  if (fs::is_directory(status)) return "folder";
  if (fs::is_regular_file(status)) return "file: " + ReadFile(path);
  return "nothing";
}

// Takes the lock, as a user other than root when asked and the test runs as
// root; "" or the reason it was refused.
std::string TakeLock(const std::string& pdf, bool asAnotherUser) {
  auto take = [&]() -> std::string {
    try {
      PdfRunLock lock;
      lock.Take(pdf);
      return "";
    } catch (const std::runtime_error& refusal) {
      return refusal.what();
    }
  };
  if (!asAnotherUser || geteuid() != 0) return take();
  const pid_t child = fork();
  if (child == 0) {
    const bool dropped = setgid(NOBODY) == 0 && setuid(NOBODY) == 0;
    _exit(dropped && take().empty() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "" : "refused as another user";
}

struct LockCase {
  const char* name;
  std::function<void(TemporaryFolder&, const std::string& lockPath)> lay;
  const char* refusal;  // "" when the lock is taken
  bool leftAsFound;     // otherwise nothing is left at the name
  bool asAnotherUser = false;
};

void PrintTo(const LockCase& lockCase, std::ostream* out) { *out << lockCase.name; }

const LockCase LOCK_CASES[] = {
    {"NothingThere", [](TemporaryFolder&, const std::string&) {}, "", false},
    {"LinkToAFile",
     [](TemporaryFolder& folder, const std::string& lock) {
       WriteFile(folder.Path("victim"), USERS_TEXT);
       ASSERT_EQ(symlink(folder.Path("victim").c_str(), lock.c_str()), 0);
     },
     "is a symbolic link", true},
    {"DanglingLink",
     [](TemporaryFolder& folder, const std::string& lock) {
       ASSERT_EQ(symlink(folder.Path("planted").c_str(), lock.c_str()), 0);
     },
     "is a symbolic link", true},
    {"TheUsersOwnFile",
     [](TemporaryFolder&, const std::string& lock) { WriteFile(lock, USERS_TEXT); }, "", true},
    {"StaleLockOfAnotherUserWithoutWriteAccess",
     [](TemporaryFolder& folder, const std::string& lock) {
       WriteFile(lock, "");
       ASSERT_EQ(chmod(lock.c_str(), 0444), 0);
       ASSERT_EQ(chmod(folder.Root().c_str(), 0777), 0);
     },
     "", true, true},
    {"Fifo",
     [](TemporaryFolder&, const std::string& lock) { ASSERT_EQ(mkfifo(lock.c_str(), 0644), 0); },
     "is not a regular file", true},
    {"Folder",
     [](TemporaryFolder&, const std::string& lock) { std::filesystem::create_directory(lock); },
     "is not a regular file", true},
};

class PdfRunLockFinds : public ::testing::TestWithParam<LockCase> {};

TEST_P(PdfRunLockFinds, TakesOrRefusesItAndLeavesWhatItDidNotMake) {
  const LockCase& c = GetParam();
  TemporaryFolder folder;
  const std::string pdf = folder.Path("x.pdf");
  const std::string lock = PdfRunLock::LockPath(pdf);
  c.lay(folder, lock);
  const std::string found = WhatIsAt(lock);
  const std::string victim = WhatIsAt(folder.Path("victim"));

  const std::string refusal = TakeLock(pdf, c.asAnotherUser);

  if (std::string(c.refusal).empty()) {
    EXPECT_EQ(refusal, "");
  } else {
    EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
  }
  EXPECT_EQ(WhatIsAt(lock), c.leftAsFound ? found : "nothing");
  EXPECT_EQ(WhatIsAt(folder.Path("victim")), victim) << "a link's target is never touched";
  EXPECT_EQ(WhatIsAt(folder.Path("planted")), "nothing") << "nothing is made through a link";
}

INSTANTIATE_TEST_SUITE_P(LockFiles, PdfRunLockFinds, ::testing::ValuesIn(LOCK_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zg
