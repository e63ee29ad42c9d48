/*
 * Checks reading from and writing to the editor on top of a test IDE. Opening a file there makes
 * it the current editor, which the functions under test then find by themselves. The cases centre
 * on text where bytes, characters and columns differ: tabs, accents, emoji and the various line
 * ends.
 */
#include <gmock/gmock.h>

#include "support/TestIde.h"
#include "toolkit/EditorAccess.h"

namespace ToolsAPI {
namespace {

using namespace Platform;
using testing::ThrowsMessage;

TEST(EditorAccess, FindsTheIdentifierAtTheCaret) {
  // "|" is the caret.
  const std::pair<std::string, std::u16string_view> cases[] = {
      {"x := |T_1;", u"T_1"},     {"x := T|_1;", u"T_1"},
      {"x := T_1|;", u"T_1"},     {"f(|)", u""},
      {"Vcl|.Forms", u"Vcl"},     {"Vcl.Fo|rms", u"Forms"},
      {"'é😀'\tGr|öße", u"Größe"}, {"a\r\n|last", u"last"},
      {"a\rb|\rc", u"b"},         {"a\n|\nc", u""},
      {"a 12|", u"12"},           {"|", u""},
  };
  for (auto [text, identifier] : cases) {
    TTestIde ide;
    const std::size_t caret = text.find('|');
    // Removes the marker before the text is opened, so its byte offset becomes the caret's. The
    // loop works on a copy of each case, which lets it change the text.
    ide.Open("a.pas", text.erase(caret, 1)).View().TrackCursor(caret);
    EXPECT_EQ(GetIdentifierAtCaret(), identifier) << text;
  }
}

TEST(EditorAccess, ReadsTheWholeTextOfTheCurrentEditor) {
  TTestIde ide;
  // The € has three bytes. After 1022 or 1023 blanks it lies across byte 1024, and after 1021 or
  // 2045 the text ends exactly at 1024 or 2048 bytes.
  for (const std::size_t padding : {0, 1021, 1022, 1023, 2045}) {
    const std::string text = std::string(padding, ' ') + "€";
    ide.Open(std::to_string(padding) + ".pas", text);
    EXPECT_EQ(GetEditorText(*GetCurrentSourceEditor()), FromUtf8(text));
  }
}

TEST(EditorAccess, AnInsertionIsOneUndoableEdit) {
  TTestIde ide;
  Host::TEditBuffer& buffer = ide.Open("a.pas", "a\r\n\té;\n").Buffer();
  InsertText(u",\r\n  Ж", {6, 2});
  EXPECT_EQ(buffer.Text(), "a\r\n\té,\r\n  Ж;\n");
  // One step must take back the whole insertion, line break included.
  buffer.Undo();
  EXPECT_FALSE(buffer.IsModified());
}

TEST(EditorAccess, AReadOnlyBufferRefusesAllButAnEmptyText) {
  TTestIde ide;
  const std::u16string file = ide.Dir.Write("Locked.pas", "unit");
  std::filesystem::permissions(ToUtf8(file), std::filesystem::perms::owner_read);
  const Host::TEditBuffer& buffer = ide.Workspace.Modules().Open(file).Buffer();
  // An empty text returns quietly even here, so the write check applies to real edits.
  InsertText(u"", {});
  EXPECT_THAT([] { InsertText(u"x", {}); },
              ThrowsMessage<Exception>(testing::StrEq("Locked.pas is read only")));
  EXPECT_EQ(buffer.Text(), "unit");
}

// Reading gives null or an empty text, while writing and asking for the caret's place on the
// screen raise an assertion.
TEST(EditorAccess, WithoutAnEditorThereIsNothingToReadOrWrite) {
  const TTestIde ide;
  EXPECT_EQ(GetCurrentSourceEditor(), nullptr);
  EXPECT_EQ(GetIdentifierAtCaret(), u"");
  EXPECT_THAT([] { InsertText(u"x", {}); },
              ThrowsMessage<EAssertionFailed>(testing::StartsWith("Edit writer not available")));
  EXPECT_THROW(CheckNotReadOnly(nullptr), EAssertionFailed);
  EXPECT_THROW(GetCaretScreenPos(), EAssertionFailed);
}

}  // namespace
}  // namespace ToolsAPI
