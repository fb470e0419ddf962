/*
 * Makes a uniquely named folder and deletes its whole tree with the object.
 */
#include "support/temporary_folder.h"

#include <stdlib.h>

#include <stdexcept>

namespace zg {

TemporaryFolder::TemporaryFolder() : TemporaryFolder(std::filesystem::temp_directory_path()) {}

TemporaryFolder::TemporaryFolder(const std::filesystem::path& parent) {
  std::string pattern = (parent / "zenithgram-test-XXXXXX").string();
  // mkdtemp replaces the X's inside pattern itself, so path_ is taken only afterwards.
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace zg
