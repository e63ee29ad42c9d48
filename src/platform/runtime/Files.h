#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Files by the paths that Windows programs write: both "\" and "/" separate, and a name that
// doesn't exist as spelled is looked for without regard to case. Failures raise EInOutError. Any
// thread may call these.
namespace Platform {

// The path as this file system spells it. What does not exist keeps the given spelling.
std::filesystem::path NativePath(std::u16string_view path);

// NativePath for many paths in a row. It lists a folder only once, so it misses later changes.
class TPathFinder {
 public:
  std::filesystem::path Find(std::u16string_view path);

 private:
  // A folder's entries by their lower-cased names; the first in order where several share one.
  using TEntries = std::unordered_map<std::u16string, std::string>;
  const TEntries& EntriesOf(const std::string& folder);

  std::unordered_map<std::string, TEntries> FFolders;
};

// NativePath as text, from the root.
std::u16string ExpandFileName(std::u16string_view path);

// Where a path leads: from the root, and with all links followed. The file need not exist, but its
// folder must.
std::filesystem::path ResolvedPath(std::u16string_view path);

// Only a regular file counts, so that reading one that exists never blocks.
bool FileExists(std::u16string_view path);
bool DirectoryExists(std::u16string_view path);
// A file that nobody may write is read-only for the superuser too.
bool FileIsReadOnly(std::u16string_view path);

// Creates the folder and those above it, as far as they are missing.
void ForceDirectories(std::u16string_view path);

// Nothing when there is no such file. Raises when a folder on the way may not be searched, since
// the file may well be there.
std::optional<std::size_t> FileSize(std::u16string_view path);
// Nothing when there is no such file.
std::optional<std::filesystem::file_time_type> LastWriteTime(std::u16string_view path);

std::string ReadFile(std::u16string_view path);

// Decodes a file by its byte-order mark, and hands the text over in pieces of whole lines. Neither
// all the bytes nor all the text are in memory at once, and fresh memory is what reading costs
// most.
void ReadTextFile(std::u16string_view path,
                  const std::function<void(std::u16string_view piece)>& take);

// Replaces the file in one step: a reader sees the old content or the new, and a failure leaves the
// old. A symbolic link stays and its target is written, even one that is gone. The file keeps its
// permission bits, and its owner and group as far as the process may set them. It is a new file all
// the same: other hard links keep the old content, and access lists and extended attributes are not
// carried over. Whether it is read-only is for the caller to ask.
void WriteFileAtomically(std::u16string_view path, std::string_view bytes);
// The same for content that is written piece by piece.
using TByteSink = std::function<void(std::string_view bytes)>;
void WriteFileAtomically(std::u16string_view path,
                         const std::function<void(const TByteSink&)>& produce);

// The paths of the regular files in a folder, sorted. Links are followed, and each folder is
// visited once.
std::vector<std::u16string> GetFiles(std::u16string_view folder, bool recursive);

}  // namespace Platform
