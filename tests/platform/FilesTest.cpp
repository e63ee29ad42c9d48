/*
 * Checks file access by Windows paths on a case-sensitive file system, using real files, links and
 * pipes in a temporary folder. Reading and listing come first, then replacing a file in one step
 * without losing its links, permissions or owner. Two tests continue in a child process as an
 * ordinary user, because the superuser isn't held back by permissions.
 */
#include <gmock/gmock.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/runtime/Encoding.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Files.h"
#include "support/TempDir.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// An exact name wins over one that differs in case. For a file still to be created, the folders
// that exist take their real spelling and the new name stays as given.
TEST(Files, AreFoundByWindowsPaths) {
  const TTempDir dir;
  dir.Write("inc/More.inc", "mixed");
  dir.Write("inc/more.inc", "lower");
  dir.Write("Source/Größe.pas", "unit");
  EXPECT_EQ(ReadFile(dir.Path("source\\GRÖßE.PAS")), "unit");
  EXPECT_EQ(ReadFile(dir.Path("SOURCE\\..\\INC\\more.inc")), "lower");
  EXPECT_EQ(ReadFile(dir.Path("inc/MORE.INC")), "mixed");
  EXPECT_TRUE(DirectoryExists(dir.Path("INC\\")));
  EXPECT_EQ(NativePath(dir.Path("INC\\New.inc")), dir.Native() / "inc/New.inc");
}

// These names would collapse into one another if bad bytes were simply replaced by U+FFFD. ED B3
// A4 is the three-byte form of the lone surrogate U+DCE4, which must not be mixed up with an
// escaped byte E4. Each file holds its own name, so reading it back proves that the path led to
// the right one.
TEST(Files, NamesThatAreNotUtf8StayApart) {
  const TTempDir dir;
  const std::string names[] = {"A\xE4", "A\xF6", "A\uFFFD", "A\xED\xB3\xA4", "A\U0001F4A4\xF0\x9F"};
  for (const std::string& name : names) dir.Write(name, name);
  std::vector<std::string> contents;
  for (const std::u16string& file : GetFiles(dir.Path(), false)) contents.push_back(ReadFile(file));
  EXPECT_THAT(contents, testing::UnorderedElementsAreArray(names));
  // Case is ignored for the letter, while the raw byte has to match exactly.
  EXPECT_EQ(dir.Read("a\xF6"), "A\xF6");
  EXPECT_FALSE(FileExists(dir.Path("A\xFC")));
}

TEST(Files, OnlyARegularFileExists) {
  const TTempDir dir;
  // Nothing ever writes to this pipe, so a plain blocking open would hang instead of throwing.
  ASSERT_EQ(mkfifo((dir.Native() / "pipe.pas").c_str(), 0600), 0);
  for (const std::u16string& path : {dir.Path("pipe.pas"), dir.Path(), dir.Path("none"), {}}) {
    EXPECT_FALSE(FileExists(path));
    EXPECT_THROW(ReadFile(path), EInOutError);
  }
  EXPECT_THAT(GetFiles(dir.Path(), true), testing::IsEmpty());
}

TEST(Files, AFileInAClosedFolderIsNotTakenForMissing) {
  const TTempDir dir;
  const auto file = dir.Write("closed/a.inc", "");
  // The folder itself must let the other user in, so that only "closed" stands in the way.
  fs::permissions(dir.Native(), fs::perms::all);
  fs::permissions(dir.Native() / "closed", fs::perms::none);
  const auto askAsPlainUser = [&] {
    // Changing the user can't be undone, which is why this runs in the child of the exit test. The
    // codes differ so that a failure tells which step went wrong.
    if (geteuid() == 0 && setuid(1002) != 0) return 1;
    if (FileSize(dir.Path("none/a.inc")) || FileSize(dir.Path("closed"))) return 2;
    try {
      FileSize(file);
    } catch (const EInOutError&) {
      return 0;
    }
    return 3;
  };
  EXPECT_EXIT(std::_Exit(askAsPlainUser()), testing::ExitedWithCode(0), "");
  // Opens the folder again so that it can be cleaned up.
  fs::permissions(dir.Native() / "closed", fs::perms::owner_all);
}

TEST(Files, ALongTextComesWholeInPiecesThatEndWithALine) {
  const TTempDir dir;
  std::u16string text;
  // In ANSI the letters ï»¿ are the bytes EF BB BF. They mustn't be taken for a byte order mark or
  // lost when they turn up in the middle of the text.
  for (int i = 0; i < 9000; ++i) text.append(i % 7, u'€').append(i % 3 == 0 ? u"\r\n" : u"ï»¿\n");
  text.append(40000, u'ä');
  for (const TEncoding encoding : {TEncoding::Ansi, TEncoding::Utf8, TEncoding::Utf16BE}) {
    std::u16string read;
    ReadTextFile(
        dir.Write("long.txt", std::string(ByteOrderMark(encoding)) + *Encode(text, encoding)),
        [&read](std::u16string_view piece) {
          // Whatever came before must have ended a line, so the 40,000 letters without a line
          // break have to arrive in one piece.
          EXPECT_TRUE(read.empty() || read.ends_with(u'\n'));
          read += piece;
        });
    EXPECT_TRUE(read == text);
  }
}

TEST(Files, AWalkIsSortedFollowsLinksAndSurvivesLoops) {
  const TTempDir dir;
  const auto nested = dir.Write("top/lib/b.pas", "");
  const auto last = dir.Write("top/z.pas", "");
  const auto first = dir.Write("top/a.pas", "");
  dir.Write("outside/c.pas", "");
  fs::create_symlink("../outside", dir.Native() / "top/linked");
  // Alias leads to the same folder as lib, whose file is listed once and under its real path. The
  // loop back to top adds nothing, and the link to itself is skipped without an error.
  fs::create_symlink("lib", dir.Native() / "top/alias");
  fs::create_symlink("..", dir.Native() / "top/lib/loop");
  fs::create_symlink("self", dir.Native() / "top/self");
  EXPECT_THAT(GetFiles(dir.Path("TOP"), true),
              ElementsAre(first, nested, dir.Path("top/linked/c.pas"), last));
  EXPECT_THAT(GetFiles(dir.Path("top"), false), ElementsAre(first, last));
  EXPECT_THROW(GetFiles(dir.Path("none"), true), EInOutError);
}

TEST(Files, ReplacingKeepsLinksAndPermissionsAndLeavesNothingBehind) {
  const TTempDir dir;
  const auto file = dir.Write("real.pas", "old");
  fs::permissions(dir.Native() / "real.pas", fs::perms::owner_all);
  fs::create_symlink("real.pas", dir.Native() / "link.pas");
  WriteFileAtomically(dir.Path("link.pas"), "new");
  EXPECT_EQ(ReadFile(file), "new");
  EXPECT_EQ(fs::status(dir.Native() / "real.pas").permissions(), fs::perms::owner_all);

  fs::remove(dir.Native() / "real.pas");
  // The link now points to nothing, and writing through it creates its target anew.
  WriteFileAtomically(dir.Path("link.pas"), "back");
  EXPECT_EQ(ReadFile(file), "back");

  fs::create_directory(dir.Native() / "folder");
  fs::create_symlink("loop", dir.Native() / "loop");
  // Shortening this path as text would give real.pas, but the folder "none" doesn't exist, so the
  // write must fail.
  fs::create_symlink("none/../real.pas", dir.Native() / "astray");
  ASSERT_EQ(mkfifo((dir.Native() / "pipe").c_str(), 0600), 0);
  for (const char* name : {"folder", "none/file", "loop", "astray", "pipe"}) {
    EXPECT_THROW(WriteFileAtomically(dir.Path(name), "x"), EInOutError) << name;
  }
  // Neither the successful writes nor the failed ones may leave a temporary file.
  EXPECT_THAT(GetFiles(dir.Path(), true), ElementsAre(dir.Path("link.pas"), file));
}

TEST(Files, ReplacingKeepsOwnerAndGroupAsFarAsItMay) {
  const TTempDir dir;
  const auto file = dir.Write("a.pas", "");
  const fs::path native = dir.Native() / "a.pas";
  if (chown(native.c_str(), 1000, 1001) != 0) GTEST_SKIP() << "Only the superuser can set this up";
  // Replacing creates a new file, which belongs to whoever writes it until owner and group are
  // carried over.
  const auto ownersAfterWriting = [&] {
    WriteFileAtomically(file, "new");
    struct stat status {};
    stat(native.c_str(), &status);
    return std::pair<int, int>(status.st_uid, status.st_gid);
  };
  EXPECT_EQ(ownersAfterWriting(), std::pair(1000, 1001));

  // Another user, who is in the file's group.
  fs::permissions(dir.Native(), fs::perms::all);
  const gid_t group = 1001;
  // The groups have to be set before the user, since they can't be changed once the privileges are
  // gone. User 1002 can't give the file back to 1000 but may keep group 1001, being a member of
  // it.
  EXPECT_EXIT(std::_Exit(setgroups(1, &group) != 0 || setgid(1002) != 0 || setuid(1002) != 0 ||
                         ownersAfterWriting() != std::pair(1002, 1001)),
              testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace Platform
