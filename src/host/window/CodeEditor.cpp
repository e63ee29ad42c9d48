/*
 * Shows a module's edit buffer in a Qt text widget that can't edit by itself, and turns keys,
 * pasted text and input method text into changes of the buffer. The document is only a picture of
 * the buffer: Replace changes the buffer, and ShowText carries the difference into the document.
 * The caret goes both ways, from Qt to the view by TrackCursor and back by ShowCursor, with
 * FShowing set while the editor itself causes the movement. Document positions count UTF-16 units
 * and buffer positions count UTF-8 bytes, so BufferPosition and BufferRange convert between them.
 */
#include "host/window/CodeEditor.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <algorithm>

#include "host/window/Conversions.h"
#include "host/window/KeyEvents.h"
#include "platform/runtime/Encoding.h"

namespace Host {

using namespace Platform;

namespace {

// Each key is paired with the movement that selects what it deletes when nothing is selected yet.
constexpr std::pair<QKeySequence::StandardKey, QTextCursor::MoveOperation> DeletingKeys[] = {
    {QKeySequence::Delete, QTextCursor::NextCharacter},
    {QKeySequence::DeleteEndOfWord, QTextCursor::NextWord},
    {QKeySequence::DeleteStartOfWord, QTextCursor::PreviousWord},
};

// One block for each line and one character for each code unit, so that positions correspond.
std::u16string TextToShow(const TEditBuffer& buffer) {
  std::u16string text;
  for (int line = 1; line <= buffer.LineCount(); ++line) {
    if (line > 1) text += u'\n';
    text += FromUtf8(buffer.Line(line));
  }
  const auto breaksLine = [](char16_t c) {
    return c == QChar::LineSeparator || c == QChar::ParagraphSeparator || c == 0xFDD0 ||
           c == 0xFDD1;
  };
  // One character takes the place of one, so no position shifts. The buffer keeps the original
  // character.
  std::replace_if(text.begin(), text.end(), breaksLine, u'\uFFFD');
  return text;
}

// Stops at the end of the shorter range. With reverse iterators it measures a common ending.
template <class Iterator>
int CommonLength(Iterator a, Iterator aEnd, Iterator b, Iterator bEnd) {
  return static_cast<int>(std::mismatch(a, aEnd, b, bEnd).first - a);
}

TShortCut ShortCutOf(const QKeyEvent& event) {
  const TKey key = VirtualKey(event);
  // A key without a virtual key code gives 0, whatever modifiers are held.
  return key == 0 ? 0 : ShortCut(key, ShiftState(event));
}

bool TypesText(const QKeyEvent& event) {
  if (event.text().isEmpty() || (ShiftState(event) & (ssCtrl | ssAlt)) != 0) return false;
  // Tab yields a control character but is text here, while that of Escape, for one, is not.
  return event.key() == Qt::Key_Tab || event.text()[0].category() != QChar::Other_Control;
}

}  // namespace

TCodeEditor::TCodeEditor(TWorkspace& workspace, TModule& module)
    : FKeyboard(workspace.Keyboard()), FModule(module) {
  setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  setAttribute(Qt::WA_InputMethodEnabled);
  // Undo inside the document would change the picture and leave the buffer as it was.
  setUndoRedoEnabled(false);
  setLineWrapMode(NoWrap);
  setFrameShape(NoFrame);

  QFont typeface("monospace");
  typeface.setStyleHint(QFont::Monospace);
  typeface.setPixelSize(14);
  setFont(typeface);
  setTabStopDistance(TabWidth * QFontMetricsF(typeface).horizontalAdvance(' '));

  connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] {
    // Reports only movements by the user. Those made by ShowText and ShowCursor come from the
    // buffer and the view already.
    if (!FShowing) FModule.View().TrackCursor(BufferPosition(textCursor().position()));
  });
  FModule.View().SetControl(this);
  // FShownText is still empty, so this first call inserts the whole text.
  TCodeEditor::ShowText();
}

TCodeEditor::~TCodeEditor() {
  // The base class is destroyed after this class's members and could still signal a cursor
  // movement, for which the handler would use members that are gone.
  disconnect(this, &QPlainTextEdit::cursorPositionChanged, this, nullptr);
  FModule.View().SetControl(nullptr);
}

bool TCodeEditor::event(QEvent* event) {
  // An add-in's keys come before the menu's.
  if (event->type() == QEvent::ShortcutOverride &&
      FKeyboard.IsBound(ShortCutOf(*static_cast<QKeyEvent*>(event)))) {
    // Accepting this event makes Qt deliver the key as an ordinary key press, which then reaches
    // keyPressEvent, instead of triggering a menu shortcut.
    event->accept();
    return true;
  }
  return QPlainTextEdit::event(event);
}

void TCodeEditor::keyPressEvent(QKeyEvent* event) {
  // The first taker ends the chain: an add-in's binding, then an action of the window, then an
  // edit. What remains, such as the arrow keys, is left to Qt.
  if (FKeyboard.Press(ShortCutOf(*event)) || TriggerAction(*window(), event->keyCombination()) ||
      Edit(*event)) {
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void TCodeEditor::inputMethodEvent(QInputMethodEvent* event) {
  // Text still being composed is not shown or stored; only the committed string enters the buffer.
  if (!event->commitString().isEmpty()) Replace(textCursor(), event->commitString());
}

// Qt would turn dead keys and input methods off for a widget that is read-only.
QVariant TCodeEditor::inputMethodQuery(Qt::InputMethodQuery query) const {
  if (query == Qt::ImEnabled || query == Qt::ImReadOnly) return query == Qt::ImEnabled;
  return QPlainTextEdit::inputMethodQuery(query);
}

QMimeData* TCodeEditor::createMimeDataFromSelection() const {
  // Taken from the buffer and not from the document, where TextToShow may have replaced
  // characters. Qt owns the returned object.
  const auto [position, count] = BufferRange(textCursor());
  auto* copied = new QMimeData;
  copied->setText(ToQString(FromUtf8(FModule.Buffer().Text().substr(position, count))));
  return copied;
}

TPoint TCodeEditor::CaretPixelPos() const {
  // The point just below the caret. QRect's bottom is its last row, so a caret with top 20 and
  // height 16 has bottom 35 and gives 36.
  return {cursorRect().left(), cursorRect().bottom() + 1};
}

TPoint TCodeEditor::ClientToScreen(TPoint point) const {
  const QPoint onScreen = viewport()->mapToGlobal(QPoint(point.X, point.Y));
  return {onScreen.x(), onScreen.y()};
}

void TCodeEditor::SetFocus() {
  activateWindow();
  setFocus();
}

void TCodeEditor::ShowText() {
  // Only the stretch that differs is replaced, so that the view doesn't jump.
  const std::u16string old = std::exchange(FShownText, TextToShow(FModule.Buffer()));
  const std::u16string& text = FShownText;
  const int head = CommonLength(old.begin(), old.end(), text.begin(), text.end());
  // The tail may not reach into the head. From "aa" to "aaa" the head is 2 and the tail therefore
  // 0, so one "a" is inserted at 2. Unlimited, the tail would be 2 as well and the length to
  // insert -1.
  const int tail = CommonLength(old.rbegin(), old.rend() - head, text.rbegin(), text.rend() - head);
  {
    const QScopedValueRollback showing(FShowing, true);
    QTextCursor stretch(document());
    stretch.setPosition(head);
    stretch.setPosition(static_cast<int>(old.size()) - tail, QTextCursor::KeepAnchor);
    stretch.insertText(ToQString(text.substr(head, text.size() - head - tail)));
  }
  TCodeEditor::ShowCursor();
  if (OnTextChanged) OnTextChanged();
}

void TCodeEditor::ShowCursor() {
  const TOTACharPos place = FModule.View().PosToCharPos(FModule.View().Cursor());
  QTextCursor caret(document());
  caret.setPosition(document()->findBlockByNumber(place.Line - 1).position() + place.CharIndex);
  const QScopedValueRollback showing(FShowing, true);
  setTextCursor(caret);
}

bool TCodeEditor::Edit(const QKeyEvent& event) {
  QTextCursor selection = textCursor();
  const auto remove = [&](QTextCursor::MoveOperation direction) {
    // An existing selection is deleted as it is, without the extra movement.
    if (!selection.hasSelection()) selection.movePosition(direction, QTextCursor::KeepAnchor);
    Replace(selection, {});
  };

  // This comes before the test for Backspace, which ignores modifiers. Otherwise Ctrl+Backspace,
  // where it deletes a word, would delete one character.
  const auto* deleting = std::find_if(std::begin(DeletingKeys), std::end(DeletingKeys),
                                      [&](const auto& key) { return event.matches(key.first); });
  if (deleting != std::end(DeletingKeys)) {
    remove(deleting->second);
  } else if (event.key() == Qt::Key_Backspace) {
    remove(QTextCursor::PreviousCharacter);
  } else if (event.matches(QKeySequence::Cut)) {
    // Copying reads the selected range from the buffer, so it has to precede the removal. With
    // nothing selected, NoMove keeps the range empty.
    copy();
    remove(QTextCursor::NoMove);
  } else if (event.matches(QKeySequence::Paste)) {
    const QString pasted = QApplication::clipboard()->text();
    // A clipboard without text must not wipe out the selection.
    if (!pasted.isEmpty()) Replace(selection, pasted);
  } else if (VirtualKey(event) == vkReturn) {
    Replace(selection, "\n");
  } else if (TypesText(event)) {
    Replace(selection, event.text());
  } else {
    return false;
  }
  return true;
}

// New lines end as the buffer's do.
void TCodeEditor::Replace(const QTextCursor& selection, QString text) {
  TEditBuffer& buffer = FModule.Buffer();
  if (buffer.IsReadOnly()) return;
  // Pairs are reduced first so that none is doubled. For a buffer with "\r\n", "a\r\nb" becomes
  // "a\nb" and then "a\r\nb" again; in one step it would become "a\r\r\nb".
  text.replace("\r\n", "\n").replace('\n', ToQString(FromUtf8(buffer.LineEnd())));
  const std::string bytes = ToUtf8(text.toStdU16String());
  // The range is worked out before the change, while document and buffer still correspond.
  const auto [position, count] = BufferRange(selection);
  buffer.Replace(position, count, bytes);
  // Counted in bytes: an "é" put in at 10 takes two, so the cursor goes to 12.
  MoveCursorTo(position + bytes.size());
}

void TCodeEditor::MoveCursorTo(std::optional<std::size_t> position) {
  if (!position) return;
  // The view comes first, because ShowCursor reads the caret's place from it.
  FModule.View().TrackCursor(*position);
  ShowCursor();
}

std::size_t TCodeEditor::BufferPosition(int documentPosition) const {
  const QTextBlock block = document()->findBlock(documentPosition);
  return FModule.View().CharPosToPos(
      {documentPosition - block.position(), block.blockNumber() + 1});
}

std::pair<std::size_t, std::size_t> TCodeEditor::BufferRange(const QTextCursor& selection) const {
  const std::size_t start = BufferPosition(selection.selectionStart());
  return {start, BufferPosition(selection.selectionEnd()) - start};
}

}  // namespace Host
