/*
 * Converts between byte positions in the UTF-8 buffer, UTF-16 indexes within a line, and screen
 * columns in which tabs are widened. The cursor is kept as a byte position, and the other forms
 * are worked out from it when asked for. Edits reach it through the buffer's OnEdit.
 */
#include "host/workspace/EditView.h"

#include <algorithm>
#include <cstdint>

#include "platform/runtime/Encoding.h"

namespace Host {

using namespace Platform;

namespace {

// Columns count from 1. A tab at column 3 leads to 3 + 4 - 2 = 5, the next tab stop.
int ColumnAfter(int column, char16_t c) {
  return column + (c == u'\t' ? TabWidth - (column - 1) % TabWidth : 1);
}

}  // namespace

TEditView::TEditView(TEditBuffer& buffer) : FBuffer(buffer) {
  FBuffer.OnEdit = [this](const TTextEdit& edit) { Follow(edit); };
}

void TEditView::SetCursorPos(TOTAEditPos position) {
  FCursor = CharPosToPos(ToCharPos(position));
  FControl->ShowCursor();
}

TOTACharPos TEditView::ToCharPos(TOTAEditPos position) const {
  TOTACharPos result{0, std::clamp(position.Line, 1, FBuffer.LineCount())};
  int column = 1;
  for (const char16_t c : FromUtf8(FBuffer.Line(result.Line))) {
    column = ColumnAfter(column, c);
    // A column within a tab's width gives the index of the tab itself, and one past the end gives
    // the line's end.
    if (column > position.Col) break;
    ++result.CharIndex;
  }
  // The way through the bytes steps back out of a surrogate pair.
  return PosToCharPos(CharPosToPos(result));
}

TOTAEditPos TEditView::ToEditPos(TOTACharPos position) const {
  position = PosToCharPos(CharPosToPos(position));
  int column = 1;
  for (const char16_t c : FromUtf8(FBuffer.Line(position.Line)).substr(0, position.CharIndex)) {
    column = ColumnAfter(column, c);
  }
  return {static_cast<std::int16_t>(std::min(column, INT16_MAX)), position.Line};
}

std::size_t TEditView::CharPosToPos(TOTACharPos position) const {
  const int line = std::clamp(position.Line, 1, FBuffer.LineCount());
  return FBuffer.LineStart(line) + Utf8Length(FBuffer.Line(line), std::max(position.CharIndex, 0));
}

TOTACharPos TEditView::PosToCharPos(std::size_t position) const {
  const int line = FBuffer.LineAt(position);
  const std::string_view before = FBuffer.Line(line).substr(0, position - FBuffer.LineStart(line));
  return {static_cast<std::int32_t>(FromUtf8(before).size()), line};
}

void TEditView::Follow(const TTextEdit& edit) {
  if (FCursor > edit.Position) {
    const std::size_t end = edit.Position + edit.Removed.size();
    // A cursor within the removed text goes to the end of the new text. If 4 bytes at 10 become 1,
    // a cursor at 12 moves to 11 and one at 20 to 17.
    FCursor = std::max(FCursor, end) - edit.Removed.size() + edit.Inserted.size();
  }
  FControl->ShowText();
}

}  // namespace Host
