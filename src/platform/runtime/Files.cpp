/*
 * Finds, reads, writes and lists files by UTF-16 paths. A path that comes in goes through
 * NativePath, where TPathFinder looks for a spelling that exists, whatever the letter case. Both
 * readers run on ReadPieces, which hands its sink views into a buffer that the next read
 * overwrites. Writing fills a temporary file beside the target and renames it over the target at
 * the end. Most system errors end in Fail, which raises EInOutError with the path and the system's
 * text.
 */
#include "platform/runtime/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <deque>
#include <set>
#include <system_error>
#include <tuple>

#include "platform/runtime/Encoding.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/Text.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

// As many as the system follows in one path.
constexpr int MaxLinks = 40;

// Has to be called straight after the call that failed, before another one changes errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

[[noreturn]] void Fail(std::u16string_view action, std::u16string_view path,
                       std::error_code error) {
  throw EInOutError(Concat(u"Cannot ", action, u" \"", path, u"\". ", FromUtf8(error.message())));
}

void RequireRegular(const struct stat& status, std::u16string_view action,
                    std::u16string_view path) {
  if (!S_ISREG(status.st_mode)) {
    throw EInOutError(Concat(u"Cannot ", action, u" \"", path, u"\". Not a regular file"));
  }
}

// Owns one descriptor, and can't be copied because both copies would close it. A failed open
// raises nothing: the user has to ask IsOpen while errno still holds the cause.
class TOpenFile {
 public:
  TOpenFile(const fs::path& path, int flags)
      : FHandle(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  TOpenFile(const TOpenFile&) = delete;
  TOpenFile& operator=(const TOpenFile&) = delete;
  ~TOpenFile() {
    if (IsOpen()) close(FHandle);
  }

  bool IsOpen() const { return FHandle >= 0; }
  int Handle() const { return FHandle; }

 private:
  int FHandle;
};

// Follows links, so a link whose target is gone counts as missing.
bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

fs::file_type TypeOf(std::u16string_view path) {
  std::error_code ignored;
  return fs::status(NativePath(path), ignored).type();
}

void ReadPieces(std::u16string_view path, const TByteSink& take) {
  // Without O_NONBLOCK, opening a FIFO would wait for a writer before RequireRegular could turn it
  // down.
  const TOpenFile file(NativePath(path), O_RDONLY | O_NONBLOCK);
  struct stat status {};
  if (!file.IsOpen() || fstat(file.Handle(), &status) != 0) Fail(u"open file", path, LastError());
  RequireRegular(status, u"open file", path);

  std::array<char, 16384> buffer;
  while (const ssize_t count = read(file.Handle(), buffer.data(), buffer.size())) {
    // An interrupted read gives -1, which keeps the loop going for another try. Only 0, the end of
    // the file, ends it.
    if (count < 0 && errno != EINTR) Fail(u"read file", path, LastError());
    if (count > 0) take(std::string_view(buffer.data(), count));
  }
}

bool WriteAll(const TOpenFile& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(file.Handle(), bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return false;
    // A write may take just a part of the bytes, and the next round goes on with the rest.
    if (count > 0) bytes.remove_prefix(count);
  }
  return true;
}

// Gives the new file's name. A killed process with the same id may have left some names behind.
fs::path CreateTemporaryIn(const fs::path& folder, std::optional<TOpenFile>& file) {
  static std::atomic<unsigned> serial;
  fs::path name;
  do {
    name =
        folder / (".tavrel-" + std::to_string(getpid()) + "-" + std::to_string(serial++) + ".tmp");
    // O_EXCL makes a name that is taken fail with EEXIST, and the loop tries the next serial. Any
    // other error leaves the loop with the file not open, which the caller must check.
    file.emplace(name, O_WRONLY | O_CREAT | O_EXCL);
  } while (!file->IsOpen() && errno == EEXIST);
  return name;
}

// Only the superuser may give a file away; others can still keep a group that they belong to.
bool CopyAccessRights(const struct stat& from, const TOpenFile& to) {
  if (fchown(to.Handle(), from.st_uid, from.st_gid) != 0) {
    // An id of -1 leaves the owner as it is, so this asks for the group alone.
    std::ignore = fchown(to.Handle(), static_cast<uid_t>(-1), from.st_gid);
  }
  // Last, since a change of owner clears some of the bits.
  return fchmod(to.Handle(), from.st_mode & ALLPERMS) == 0;
}

}  // namespace

fs::path NativePath(std::u16string_view path) { return TPathFinder().Find(path); }

// Lists a folder once and keeps the result, so later changes in it go unseen by the same finder.
// Of names that differ only in case the lowest in byte order is kept, whatever order the system
// lists them in.
const TPathFinder::TEntries& TPathFinder::EntriesOf(const std::string& folder) {
  const auto [known, isNew] = FFolders.try_emplace(folder);
  if (!isNew) return known->second;
  std::error_code error;
  for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end;
       !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename();
    std::string& first = known->second[LowerCase(FromNative(name))];
    if (first.empty() || name < first) first = name;
  }
  return known->second;
}

// Tries the path as spelled, then mends it part by part, listing a folder only where the given
// spelling doesn't exist. With Src/Main.pas on disk, src/main.pas first becomes Src/ and then
// Src/Main.pas. A part without a match keeps its spelling, so the path of a file still to be
// created comes out too.
fs::path TPathFinder::Find(std::u16string_view path) {
  const std::u16string slashed = WithForwardSlashes(path);
  if (std::string spelled = ToNative(slashed); Exists(spelled)) return spelled;

  std::string found;
  for (const std::u16string& name : Split(slashed, u'/')) {
    std::string spelling = ToNative(name);
    if (!name.empty() && !Exists(found + spelling)) {
      const TEntries& entries = EntriesOf(found);
      if (const auto entry = entries.find(LowerCase(name)); entry != entries.end()) {
        spelling = entry->second;
      }
    }
    found += spelling + '/';
  }
  if (!found.empty()) found.pop_back();
  return found;
}

std::u16string ExpandFileName(std::u16string_view path) {
  // An absolute path on the right of the slash operator replaces the current folder.
  return FromNative((fs::current_path() / NativePath(path)).native());
}

fs::path ResolvedPath(std::u16string_view path) {
  // The dot gives a bare file name a parent folder that can be made canonical. An absolute path
  // replaces it.
  fs::path file = fs::path(".") / NativePath(path);
  for (int links = 0; links <= MaxLinks; ++links) {
    std::error_code error;
    const fs::path folder = fs::canonical(file.parent_path(), error);
    if (error) Fail(u"reach file", path, error);
    const fs::path target = fs::read_symlink(file, error);
    // read_symlink fails for a file that is no link and for one that doesn't exist yet, and either
    // is the end of the chain. Only the folder has to exist.
    if (error) return folder / file.filename();
    // A relative target counts from the folder of its link, and an absolute one replaces that
    // folder.
    file = folder / target;
  }
  Fail(u"reach file", path, std::make_error_code(std::errc::too_many_symbolic_link_levels));
}

bool FileExists(std::u16string_view path) { return TypeOf(path) == fs::file_type::regular; }

bool DirectoryExists(std::u16string_view path) { return TypeOf(path) == fs::file_type::directory; }

bool FileIsReadOnly(std::u16string_view path) {
  const fs::path file = NativePath(path);
  struct stat status {};
  // The mode bits are tested as well because access lets the superuser write even where no write
  // bit is set. A file that stat can't reach is not called read-only.
  return stat(file.c_str(), &status) == 0 &&
         ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(file.c_str(), W_OK) != 0);
}

void ForceDirectories(std::u16string_view path) {
  std::error_code error;
  fs::create_directories(NativePath(path), error);
  if (error) Fail(u"create folder", path, error);
}

std::optional<fs::file_time_type> LastWriteTime(std::u16string_view path) {
  if (!FileExists(path)) return std::nullopt;
  std::error_code error;
  const fs::file_time_type time = fs::last_write_time(NativePath(path), error);
  // The file may vanish after the check above, which also gives nothing.
  return error ? std::nullopt : std::optional(time);
}

std::optional<std::size_t> FileSize(std::u16string_view path) {
  std::error_code error;
  const std::size_t size = fs::file_size(NativePath(path), error);
  // Only a refusal of access raises; with other errors, such as a missing file, there is just no
  // size.
  if (error == std::errc::permission_denied) Fail(u"open file", path, error);
  return error ? std::nullopt : std::optional(size);
}

std::string ReadFile(std::u16string_view path) {
  std::string bytes;
  ReadPieces(path, [&bytes](std::string_view piece) { bytes += piece; });
  return bytes;
}

void ReadTextFile(std::u16string_view path,
                  const std::function<void(std::u16string_view piece)>& take) {
  std::string pending;
  std::optional<TEncoding> encoding;
  const auto handOver = [&](std::size_t size) {
    const std::string_view bytes(pending.data(), size);
    // The first piece still has the byte-order mark, which DecodeTextFile strips. Later pieces
    // have none and use the encoding that was found in the first.
    take(encoding ? Decode(bytes, *encoding) : DecodeTextFile(bytes));
    if (!encoding) encoding = DetectEncoding(bytes);
    pending.erase(0, size);
  };
  ReadPieces(path, [&](std::string_view piece) {
    pending += piece;
    // In UTF-16 a byte doesn't tell where a line ends, so that comes in one piece.
    const TEncoding current = encoding.value_or(DetectEncoding(pending));
    if (current != TEncoding::Ansi && current != TEncoding::Utf8) return;
    // What was pending before holds no line feed, so searching the new piece is enough; without a
    // find, npos + 1 wraps to 0. If "ab" was pending and "c\nd" comes in, 5 - 3 + 2 = 4 bytes are
    // handed over and "d" stays. No UTF-8 character is split, since a line feed byte is never part
    // of a longer one.
    if (const std::size_t lines = piece.rfind('\n') + 1) {
      handOver(pending.size() - piece.size() + lines);
    }
  });
  // Hands over what follows the last line feed, or the whole of a UTF-16 text. This may be empty,
  // so take is called at least once even for an empty file.
  handOver(pending.size());
}

void WriteFileAtomically(std::u16string_view path, std::string_view bytes) {
  WriteFileAtomically(path, [bytes](const TByteSink& write) { write(bytes); });
}

void WriteFileAtomically(std::u16string_view path,
                         const std::function<void(const TByteSink&)>& produce) {
  // Links are resolved first, because rename would replace the link itself and not the file behind
  // it.
  const fs::path target = ResolvedPath(path);
  struct stat old {};
  const bool replaces = stat(target.c_str(), &old) == 0;
  if (replaces) RequireRegular(old, u"create file", path);

  std::optional<TOpenFile> file;
  const fs::path temporary = CreateTemporaryIn(target.parent_path(), file);
  if (!file->IsOpen()) Fail(u"create file", path, LastError());
  // Clears up on every way out, also when produce raises. After the rename the temporary name no
  // longer exists, and unlink finds nothing.
  const TScopeExit removeIfLeft([&temporary] { unlink(temporary.c_str()); });
  const auto check = [path](bool done) {
    if (!done) Fail(u"write file", path, LastError());
  };

  // Comes before any content, so that the text of a private file isn't written under wider rights.
  if (replaces) check(CopyAccessRights(old, *file));
  produce([&](std::string_view bytes) { check(WriteAll(*file, bytes)); });
  // The content has to reach the disk before the name points to it. The rename then swaps the
  // files in one step, so a reader finds either the old content or the new.
  check(fsync(file->Handle()) == 0 && rename(temporary.c_str(), target.c_str()) == 0);
}

std::vector<std::u16string> GetFiles(std::u16string_view folder, bool recursive) {
  std::vector<std::u16string> files;
  std::set<std::pair<dev_t, ino_t>> visited;
  // Linked folders wait at the back, so that a folder is listed by its own path if it has one here.
  std::deque<fs::path> pending{NativePath(folder)};
  while (!pending.empty()) {
    const fs::path current = std::move(pending.front());
    pending.pop_front();

    struct stat status {};
    if (stat(current.c_str(), &status) != 0) {
      Fail(u"read folder", FromNative(current.native()), LastError());
    }
    // Device and inode identify a folder by whichever path it was reached, so a circle of links
    // ends here and no folder is listed twice.
    if (!visited.emplace(status.st_dev, status.st_ino).second) continue;

    std::error_code error;
    std::vector<fs::directory_entry> entries;
    for (fs::directory_iterator entry(current, error), end; !error && entry != end;
         entry.increment(error)) {
      entries.push_back(*entry);
    }
    if (error) Fail(u"read folder", FromNative(current.native()), error);
    std::sort(entries.begin(), entries.end());

    for (const fs::directory_entry& entry : entries) {
      // This follows links, so a linked file is listed under the link's own path. An entry whose
      // type can't be told is left out.
      if (entry.is_regular_file(error)) {
        files.push_back(FromNative(entry.path().native()));
      } else if (recursive && entry.is_directory(error)) {
        pending.insert(entry.is_symlink(error) ? pending.end() : pending.begin(), entry.path());
      }
    }
  }
  // Folders were taken in the order of pending, so the paths are put in order only now.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace Platform
