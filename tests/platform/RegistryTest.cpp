/*
 * Checks the settings file behind TRegistry, which each test points at a folder of its own through
 * OpenRegistry before it opens a key. A test judges the outcome through a TRegistry, often a new
 * one, or by the file's own bytes. The text given to OpenRegistry as its second argument answers
 * for what the file lacks.
 */
#include <gmock/gmock.h>

#include "platform/runtime/Encoding.h"
#include "platform/runtime/Registry.h"
#include "support/TempDir.h"

namespace Platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TRegistry Open(std::u16string_view key) {
  TRegistry registry;
  EXPECT_TRUE(registry.OpenKey(key, true));
  return registry;
}

TEST(Registry, AnyValueSurvivesTheFile) {
  const TTempDir dir;
  OpenRegistry(dir.Path("new/folder/settings"), "");
  for (const std::u16string_view text :
       {u"", u"42", u"'", u" it's; $(BDS)\\Ж😀 ", u"\r\n[Key]\n'\t'", u"#13"}) {
    // Names are written in one letter case and read in another. Some of the texts hold quotes,
    // line breaks or a line that looks like a key, which would break the file if they were written
    // raw.
    Open(u"A\\B").WriteString(u"Text", text);
    EXPECT_EQ(Open(u"a\\b").ReadString(u"TEXT"), text) << dir.Read("new/folder/settings");
  }
  Open(u"A\\B").WriteInteger(u"Number", INT32_MIN);
  EXPECT_EQ(Open(u"A\\B").ReadInteger(u"Number"), INT32_MIN);
  EXPECT_THROW(Open(u"A\\B").ReadString(u"Number"), ERegistryException);
  EXPECT_THROW(Open(u"A\\B").ReadInteger(u"Text"), ERegistryException);
}

TEST(Registry, WritingKeepsWhatOthersWrote) {
  const TTempDir dir;
  OpenRegistry(dir.Write("settings", "[A]\n"), "[A]\nX=1\nY=2\n[Built in]\n");
  TRegistry registry = Open(u"A");
  // The file changes while the key is open, and the next write has to build on the new text: the
  // comment and the spacing around X stay, and New goes before the blank line that ends [A].
  dir.Write("settings", "; mine\n[A]\n  X = $10\n\n[B]\nZ='z'");
  registry.WriteString(u"New", u"n");
  Open(u"C");
  EXPECT_EQ(dir.Read("settings"), "; mine\n[A]\n  X = $10\nNew='n'\n\n[B]\nZ='z'\n\n[C]\n");
  // The file's $10 is hexadecimal, so 16, and hides the built-in X=1. Y is not in the file, so the
  // built-in 2 answers.
  EXPECT_EQ(registry.ReadInteger(u"X"), 16);
  EXPECT_EQ(registry.ReadInteger(u"Y"), 2);
  EXPECT_FALSE(registry.ValueExists(u"Z"));

  EXPECT_TRUE(registry.OpenKey(u"Built in", false));
  EXPECT_FALSE(registry.OpenKey(u"Missing", false));
  EXPECT_EQ(registry.ReadString(u"New"), u"");
}

TEST(Registry, ADamagedFileIsNamedAndLeftAlone) {
  const TTempDir dir;
  for (const char* damaged :
       {"\nX=1", "[A]\nX", "[A]\nX=", "[A]\nX='open", "[A]\nX='a' b", "[A]\n[B", "[A]\nX='\xE4'"}) {
    // The file has to be sound at first, since OpenRegistry itself throws on a damaged one.
    OpenRegistry(dir.Write("settings", ""), "");
    TRegistry registry = Open(u"A");
    const std::u16string file = dir.Write("settings", damaged);
    const auto isNamed =
        ThrowsMessage<Exception>(HasSubstr(ToUtf8(file) + "\" is damaged at line 2"));
    EXPECT_THAT([&] { registry.WriteInteger(u"Y", 1); }, isNamed) << damaged;
    EXPECT_THAT([&] { registry.OpenKey(u"B", true); }, isNamed);
    EXPECT_THAT([&] { OpenRegistry(file, ""); }, isNamed);
    EXPECT_EQ(dir.Read("settings"), damaged);
  }
}

TEST(Registry, AReadOnlyFileTakesNoKeysOrValues) {
  const TTempDir dir;
  OpenRegistry(dir.Write("settings", "[A]\n"), "");
  std::filesystem::permissions(dir.Native() / "settings", std::filesystem::perms::owner_read);
  // A key that can't be created gives false, but a value that can't be written raises. Open still
  // succeeds for A because that key exists.
  EXPECT_FALSE(TRegistry().OpenKey(u"B", true));
  EXPECT_THROW(Open(u"A").WriteInteger(u"X", 1), EInOutError);
}

}  // namespace
}  // namespace Platform
