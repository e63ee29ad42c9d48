#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A new folder that is removed, with all it holds, at the end of a test.
class TTempDir {
 public:
  TTempDir();
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;
  ~TTempDir();

  const std::filesystem::path& Native() const { return FPath; }

  // The full path of something below the folder, or of the folder itself.
  std::u16string Path(std::string_view relative = {}) const;

  // Creates the file's folders too. Gives its full path.
  std::u16string Write(std::string_view relative, std::string_view bytes) const;
  std::string Read(std::string_view relative) const;

 private:
  std::filesystem::path FPath;
};
