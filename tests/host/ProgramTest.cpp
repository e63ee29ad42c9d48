/*
 * Starts the built program as a child process, feeds it keys from the command line, and judges it
 * by its exit status, its two output streams and the files it leaves. Every run happens inside the
 * temporary folder of its test, which also receives the settings. The statuses seen are 0 for a
 * normal end, 1 after an error was shown and 2 when the program can't start.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>

#include "platform/runtime/Encoding.h"
#include "support/TempDir.h"

namespace Host {
namespace {

using testing::HasSubstr;

class ProgramTest : public testing::Test {
 protected:
  // Runs the real program in the folder, without a display, and gives its exit status. It takes the
  // place of a shell that has run the preparation.
  int Run(const std::string& arguments, const std::string& preparation = ":") const {
    // Because of exec, the program keeps the shell's process number and its limits, which the
    // preparations below rely on. Arguments go in unquoted, so each test does its own quoting.
    const std::string command =
        "cd '" + Dir.Native().native() + "' && " + preparation +
        " && exec env -u DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME=\"$PWD\" '" + HOST_PROGRAM +
        "' --addin '" + Platform::ToUtf8(TEST_ADDIN) + "' " + arguments + " >out 2>err";
    const int status = std::system(command.c_str());
    // A program killed by a signal has no exit status and gives -1, which no test accepts.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  TTempDir Dir;
};

TEST_F(ProgramTest, PlaysTheKeysAndDropsWhatIsNotSaved) {
  Dir.Write("a.pas", "a\n\tb\n");
  EXPECT_EQ(Run("--project . --keys 'Shift+Ctrl+A Enter Ctrl+S x Shift+Ctrl+A' a.pas:2:5"), 0);
  EXPECT_EQ(Dir.Read("a.pas"), "a\n\tOneb\n");
  EXPECT_THAT(Dir.Read("out"), testing::MatchesRegex("Started .*(word One\n.*){2}Terminated\n"));
  EXPECT_EQ(Dir.Read("err"), "");
  EXPECT_THAT(Dir.Read("tavrel/host.ini"), HasSubstr("BrowsingPath"));

  EXPECT_EQ(Run("--keys ''"), 0);
  EXPECT_EQ(Run("--keys Ctrl+E a.pas"), 1);
  EXPECT_THAT(Dir.Read("out"), HasSubstr("Raised <b>\n"));
}

TEST_F(ProgramTest, SavesTheFileThatWasNamedWhateverLiesBesideIt) {
  Dir.Write("A\xE4.pas", "first");
  Dir.Write("A\xF6.pas", "second");
  // The preparation occupies two temporary names that contain the program's own process number, so
  // saving has to work although they are taken.
  EXPECT_EQ(Run("--keys 'x Ctrl+S' 'A\xF6.pas'", "touch .tavrel-$$-0.tmp .tavrel-$$-1.tmp"), 0);
  EXPECT_EQ(Dir.Read("A\xE4.pas"), "first");
  EXPECT_EQ(Dir.Read("A\xF6.pas"), "xsecond");
}

TEST_F(ProgramTest, ASavePastTheLimitOnFileSizesShowsABox) {
  const std::string text(20'000, '\n');
  Dir.Write("a.pas", text);
  // Sixteen blocks are at most 16 KiB, less than the 20,001 bytes to be written. Status 1 also
  // shows that the signal for exceeding the limit didn't kill the program.
  EXPECT_EQ(Run("--keys 'x Ctrl+S' a.pas", "ulimit -f 16"), 1);
  EXPECT_THAT(Dir.Read("out"), HasSubstr("Cannot write file"));
  EXPECT_TRUE(Dir.Read("a.pas") == text);
  for (const auto& entry : std::filesystem::directory_iterator(Dir.Native())) {
    EXPECT_NE(entry.path().extension(), ".tmp");
  }
}

TEST_F(ProgramTest, OneLineNamesWhatKeepsItFromStarting) {
  Dir.Write("junk", "junk");
  const std::pair<const char*, const char*> cases[] = {
      {"--wrong", "\"--wrong\""},
      {"--project", "\"--project\""},
      {"--keys 'Up Ctrl+Nothing'", "\"Ctrl+Nothing\""},
      {"junk:0:1", "\"junk:0:1\""},
      {"junk second", "\"second\""},
      {"none.pas:1:1", "/none.pas\""},
      {"--project none", "/none\""},
      {"--settings junk", "/junk\" is damaged"},
      {"--addin none.so", "\"none.so\""},
      {"--addin junk", "\"junk\""},
      {"junk", "no display"},
  };
  for (const auto& [arguments, named] : cases) {
    EXPECT_EQ(Run(arguments), 2) << arguments;
    const std::string error = Dir.Read("err");
    EXPECT_THAT(error, HasSubstr(named));
    // The first line break must be the last character, so the message is exactly one line.
    EXPECT_EQ(error.find('\n'), error.size() - 1) << error;
  }
}

}  // namespace
}  // namespace Host
