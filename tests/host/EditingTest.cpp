/*
 * Opens small files in a throwaway IDE, edits them through buffers and writers, and compares the
 * bytes on disk with those expected. Text is shown as UTF-8 while the file keeps its own encoding,
 * so each expected result spells out raw bytes. The view tests then convert places in such text
 * between columns, characters and byte offsets, and check where a place that doesn't exist ends
 * up.
 */
#include <gmock/gmock.h>

#include "support/TestIde.h"

namespace Host {
namespace {

using namespace Platform;
using namespace std::string_view_literals;

// Each case inserts ä at offset 0 and expects no other byte to change. The encoding decides what
// is inserted: E4 in the ANSI cases, two UTF-8 bytes before the Ж, and E4 00 or 00 E4 in UTF-16. A
// byte order mark isn't part of the text, so the insertion lands behind it.
TEST(EditBuffer, SavingChangesNoByteThatWasNotEdited) {
  const struct {
    std::string_view File;
    std::string_view Text;
    std::string_view Saved;
  } cases[] = {
      {"a\r\nb\nc\r", "a\r\nb\nc\r",
       "\xE4"
       "a\r\nb\nc\r"},
      {"\x80\x81\xC3", "€\xC2\x81Ã", "\xE4\x80\x81\xC3"},
      {"Ж", "Ж", "äЖ"},
      {"\xEF\xBB\xBFz\xFF\xE2\x82", "z\xFF\xE2\x82", "\xEF\xBB\xBFäz\xFF\xE2\x82"},
      {"\xFF\xFEz\0\n\0"sv, "z\n", "\xFF\xFE\xE4\0z\0\n\0"sv},
      {"\xFE\xFF\xD8\x3D\xDE\0"sv, "😀", "\xFE\xFF\0\xE4\xD8\x3D\xDE\0"sv},
      // Half a surrogate pair can't be written back, so the buffer is read-only.
      {"\xFF\xFE\x3D\xD8", "\uFFFD", "\xFF\xFE\x3D\xD8"},
  };
  for (const auto& c : cases) {
    TTestIde ide;
    TEditBuffer& buffer = ide.Open("a.pas", c.File).Buffer();
    EXPECT_EQ(buffer.Text(), c.Text);
    buffer.Replace(0, 0, "ä");
    buffer.Save();
    EXPECT_EQ(ide.Dir.Read("a.pas"), c.Saved);
    EXPECT_FALSE(buffer.IsModified());
  }
}

// A lone E4 byte is read as ANSI, which has no byte for Ж. The save has to fail before it touches
// the file, and the buffer stays modified so that the edit isn't lost.
TEST(EditBuffer, TextThatTheEncodingCannotHoldIsNotSaved) {
  TTestIde ide;
  TEditBuffer& buffer = ide.Open("a.pas", "\xE4").Buffer();
  buffer.Replace(0, 0, "Ж");
  EXPECT_THROW(buffer.Save(), EInOutError);
  EXPECT_EQ(ide.Dir.Read("a.pas"), "\xE4");
  EXPECT_TRUE(buffer.IsModified());
}

TEST(EditBuffer, ASaveChangesOnlyTheFileThatWasOpenedAndOnlyWhileItMay) {
  namespace fs = std::filesystem;
  const TTempDir dir;
  const fs::path opened = dir.Native() / "a.pas";
  // The order matters: the first change leaves a file A.pas holding "old", which the link of the
  // second change then points to. Reading a.pas finds A.pas too when only the case differs, so
  // "old" is expected in every round.
  const std::function<void()> changes[] = {
      [&] { fs::rename(opened, dir.Native() / "A.pas"); },
      [&] { fs::rename(dir.Native() / "link", opened); },
      [&] { fs::permissions(opened, fs::perms::owner_read); },
  };
  fs::create_symlink("A.pas", dir.Native() / "link");
  for (const auto& change : changes) {
    // After the second round this removes the link, not the A.pas behind it.
    fs::remove(opened);
    TEditBuffer buffer(dir.Write("a.pas", "old"));
    buffer.Replace(0, 0, "x");
    change();
    EXPECT_THROW(buffer.Save(), EInOutError);
    EXPECT_EQ(dir.Read("a.pas"), "old");
    EXPECT_TRUE(buffer.IsModified());
  }
}

TEST(EditBuffer, EachWriterIsOneStepOfTheHistoryAndTheCursorKeepsItsText) {
  TTestIde ide;
  TModule& module = ide.Open("a.pas", "abc\ndef");
  TEditBuffer& buffer = module.Buffer();
  module.View().SetCursorPos({2, 2});
  buffer.CreateUndoableWriter()->Insert("0");
  // Copying without inserting changes nothing and adds no step, which is why two calls of Undo
  // below reach the start.
  buffer.CreateUndoableWriter()->CopyTo(3);
  {
    const auto writer = buffer.CreateUndoableWriter();
    writer->CopyTo(2);
    writer->Insert("1\n");
    writer->CopyTo(3);
    // Positions count in the text as it was when the writer was made. Going back from 3 to 1
    // copies nothing and removes nothing, so "2" lands right after the b.
    writer->CopyTo(1);
    writer->Insert("2");
    // The edit takes effect when the writer is destroyed, which also copies the rest of the text.
    EXPECT_EQ(buffer.Text(), "0abc\ndef");
  }
  EXPECT_EQ(buffer.Text(), "0a1\nb2c\ndef");
  EXPECT_EQ(module.View().CursorPos(), (TOTAEditPos{2, 3}));

  buffer.Undo();
  EXPECT_EQ(buffer.Text(), "0abc\ndef");
  buffer.Undo();
  EXPECT_FALSE(buffer.Undo());
  buffer.Redo();
  // The position is clamped to the end of the text, and a new edit discards what could still be
  // redone.
  buffer.Replace(99, 1, "!");
  EXPECT_FALSE(buffer.Redo());
  EXPECT_EQ(buffer.Text(), "0abc\ndef!");
}

// Tracing the first line: the tab fills columns 2 to 4, é takes one column and two bytes, and the
// emoji takes two columns, two characters and four bytes. The broken pair E2 82 counts as one
// column and one character but two bytes. The mark isn't counted, and a lone CR ends a line as
// well.
TEST(EditView, ConvertsBetweenColumnsCharactersAndBytes) {
  TTestIde ide;
  const TEditView& view = ide.Open("a.pas", "\xEF\xBB\xBFz\té😀\xE2\x82z\r\nz\rz\n").View();
  const struct {
    TOTAEditPos Edit;
    TOTACharPos Char;
    std::size_t Byte;
  } places[] = {
      {{2, 1}, {1, 1}, 1},  {{5, 1}, {2, 1}, 2},  {{6, 1}, {3, 1}, 4},  {{8, 1}, {5, 1}, 8},
      {{9, 1}, {6, 1}, 10}, {{2, 2}, {1, 2}, 14}, {{1, 3}, {0, 3}, 15}, {{1, 4}, {0, 4}, 17},
  };
  for (const auto& place : places) {
    EXPECT_EQ(view.ToCharPos(place.Edit), place.Char) << place.Byte;
    EXPECT_EQ(view.ToEditPos(place.Char), place.Edit) << place.Byte;
    EXPECT_EQ(view.CharPosToPos(place.Char), place.Byte);
    EXPECT_EQ(view.PosToCharPos(place.Byte), place.Char) << place.Byte;
  }
}

TEST(EditView, ClampsAPlaceThatDoesNotExist) {
  TTestIde ide;
  TEditView& view = ide.Open("a.pas", "\t😀\r\n" + std::string(40000, 'x')).View();
  const std::pair<TOTAEditPos, TOTAEditPos> cases[] = {
      {{3, 1}, {1, 1}}, {{6, 1}, {5, 1}}, {{99, 1}, {7, 1}}, {{-1, 0}, {1, 1}}, {{2, 99}, {2, 2}},
  };
  for (const auto& [asked, taken] : cases) {
    view.SetCursorPos(asked);
    EXPECT_EQ(view.CursorPos(), taken) << asked.Col;
  }
  // Character 39000 would be column 39001, more than the 16-bit column can hold, so it stops at
  // 32767.
  EXPECT_EQ(view.ToEditPos({39000, 2}), (TOTAEditPos{INT16_MAX, 2}));
}

}  // namespace
}  // namespace Host
