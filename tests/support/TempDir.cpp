/*
 * Makes a folder with a unique name for one test, reads and writes files below it, and removes it
 * with the object.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "platform/runtime/Encoding.h"
#include "platform/runtime/Files.h"

namespace fs = std::filesystem;

TTempDir::TTempDir() {
  // mkdtemp replaces the six X in place, so the string then holds the real name.
  std::string name = fs::canonical(fs::temp_directory_path()) / "tavrel-test-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("Cannot create " + name);
  FPath = name;
}

TTempDir::~TTempDir() {
  // With an error code remove_all reports failure without throwing, which a destructor must not
  // do.
  std::error_code ignored;
  fs::remove_all(FPath, ignored);
}

std::u16string TTempDir::Path(std::string_view relative) const {
  // Joining an empty path would add a slash at the end.
  return Platform::FromNative((relative.empty() ? FPath : FPath / relative).native());
}

std::u16string TTempDir::Write(std::string_view relative, std::string_view bytes) const {
  const fs::path file = FPath / relative;
  fs::create_directories(file.parent_path());
  // The temporary stream closes at the end of this statement, so the bytes are written before the
  // path is returned.
  std::ofstream(file, std::ios::binary) << bytes;
  return Path(relative);
}

std::string TTempDir::Read(std::string_view relative) const {
  return Platform::ReadFile(Path(relative));
}
