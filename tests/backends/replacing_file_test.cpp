// Replacing a file whole, as --output and the PDF both do it: through symbolic
// links, with the replaced file's permissions and, where the user may, its owner.
#include "backends/posix/replacing_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "backends/printing/pdf/pdf_destination.h"
#include "support/file_contents.h"
#include "support/temporary_folder.h"

namespace zg {
namespace {

constexpr const char* OLD_TEXT = "the old file\n";

struct Writer {
  const char* name;
  std::function<void(const std::string& path)> replace;
  const char* startOfNewFile;
};

const Writer WRITERS[] = {
    {"output",
     [](const std::string& path) {
       ReplacingFile file(path);
       file.Write("the new positions\n");
       file.Commit();
     },
     "the new positions\n"},
    {"pdf",
     [](const std::string& path) {
       PdfDestination pdf(path, PaperSize::A4);
       pdf.Write("A NEW REPORT\r\n");
       pdf.ReportComplete();
     },
     "%PDF-"},
};

std::set<std::string> FilesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

mode_t UserMask() {
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

struct Status {
  mode_t mode;
  uid_t owner;
  gid_t group;
};

Status StatusOf(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
  return {status.st_mode & 07777, status.st_uid, status.st_gid};
}

// Where the writer is pointed, the link it is (empty for none), the file that
// must end up with the new bytes, and whether that file was there before.
struct LinkCase {
  const char* name;
  const char* path;
  const char* link;  // what the path is a link to, relative or absolute
  const char* file;
  bool fileExists;
  const char* secondLink = nullptr;  // "file" of a link to a link
};

void PrintTo(const LinkCase& linkCase, std::ostream* out) { *out << linkCase.name; }

const LinkCase LINK_CASES[] = {
    {"NoLink", "c.pdf", "", "c.pdf", true},
    {"LinkToAFile", "c.pdf", "/real/c.pdf", "real/c.pdf", true},
    {"DanglingLink", "c.pdf", "/real/new.pdf", "real/new.pdf", false},
    {"LinkToALink", "c.pdf", "middle.pdf", "real/c.pdf", true, "real/c.pdf"},
    {"RelativeLink", "c.pdf", "real/c.pdf", "real/c.pdf", true},
    {"LinkInAnotherFolder", "links/c.pdf", "../real/c.pdf", "real/c.pdf", true},
};

class ReplacingThroughLinks : public ::testing::TestWithParam<LinkCase> {};

// A link stays the link it was; the file it leads to is replaced (or made, for a
// link that leads to nothing yet) with that file's mode, and nothing else is left.
TEST_P(ReplacingThroughLinks, ReplacesTheFileTheLinkNamesAndKeepsTheLink) {
  const LinkCase& c = GetParam();
  for (const Writer& writer : WRITERS) {
    SCOPED_TRACE(writer.name);
    TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path("real"));
    std::filesystem::create_directories(folder.Path("links"));
    const std::string file = folder.Path(c.file);
    if (c.fileExists) {
      WriteFile(file, OLD_TEXT);
      ASSERT_EQ(chmod(file.c_str(), 0640), 0);
    }
    const std::string path = folder.Path(c.path);
    std::string link = c.link;
    if (link.starts_with('/')) link.insert(0, folder.Root());
    if (!link.empty()) {
      ASSERT_EQ(symlink(link.c_str(), path.c_str()), 0);
    }
    if (c.secondLink != nullptr) {
      ASSERT_EQ(symlink(c.secondLink, folder.Path("middle.pdf").c_str()), 0);
    }
    const std::set<std::string> before = FilesIn(folder.Root());
    const std::set<std::string> beforeReal = FilesIn(folder.Path("real"));

    writer.replace(path);

    EXPECT_TRUE(ReadFile(file).starts_with(writer.startOfNewFile)) << ReadFile(file);
    if (!link.empty()) {
      ASSERT_TRUE(std::filesystem::is_symlink(path));
      EXPECT_EQ(std::filesystem::read_symlink(path).string(), link);
    }
    EXPECT_EQ(StatusOf(file).mode, c.fileExists ? 0640U : 0666U & ~UserMask());
    EXPECT_EQ(FilesIn(folder.Root()), before);
    std::set<std::string> expectedReal = beforeReal;
    expectedReal.insert(std::filesystem::path(c.file).filename().string());
    if (std::string(c.file).starts_with("real/")) {
      EXPECT_EQ(FilesIn(folder.Path("real")), expectedReal);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Links, ReplacingThroughLinks, ::testing::ValuesIn(LINK_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// The mode of the file replaced, and its owner and group as far as the user may
// give them: root any, another user only a group of its own.
struct OwnerCase {
  const char* name;
  mode_t mode;
  uid_t owner;  // NOBODY: another user than the one running the test
  gid_t group;
};

constexpr uid_t NOBODY = 65534;
constexpr gid_t SOME_GROUP = 4321;

void PrintTo(const OwnerCase& ownerCase, std::ostream* out) { *out << ownerCase.name; }

class ReplacingKeepsModeAndOwner : public ::testing::TestWithParam<OwnerCase> {};

TEST_P(ReplacingKeepsModeAndOwner, AsTheUserMay) {
  const OwnerCase& c = GetParam();
  const bool root = geteuid() == 0;
  const uid_t owner = c.owner == NOBODY ? NOBODY : geteuid();
  const gid_t group = c.group == SOME_GROUP ? SOME_GROUP : getegid();
  for (const Writer& writer : WRITERS) {
    SCOPED_TRACE(writer.name);
    TemporaryFolder folder;
    const std::string file = folder.Path("private.pdf");
    WriteFile(file, OLD_TEXT);
    if (chown(file.c_str(), owner, group) != 0) GTEST_SKIP() << "only root can give files away";
    ASSERT_EQ(chmod(file.c_str(), c.mode), 0);

    writer.replace(file);

    const Status after = StatusOf(file);
    EXPECT_TRUE(ReadFile(file).starts_with(writer.startOfNewFile));
    EXPECT_EQ(after.mode, c.mode);
    EXPECT_EQ(after.owner, root ? owner : geteuid());
    EXPECT_EQ(after.group, root ? group : getegid());
  }
}

const OwnerCase OWNER_CASES[] = {
    {"OwnerOnly", 0600, 0, 0},
    {"GroupReads", 0640, 0, 0},
    {"ReadOnly", 0444, 0, 0},
    {"Executable", 0750, 0, 0},
    {"AnotherGroup", 0660, 0, SOME_GROUP},
    {"AnotherUser", 0604, NOBODY, SOME_GROUP},
};

INSTANTIATE_TEST_SUITE_P(Modes, ReplacingKeepsModeAndOwner, ::testing::ValuesIn(OWNER_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zg
