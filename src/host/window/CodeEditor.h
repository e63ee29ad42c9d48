#pragma once

#include <QPlainTextEdit>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "host/workspace/Workspace.h"

namespace Host {

// Shows a module. Qt's document can't hold every text as it is, so it is only a picture of the
// buffer: to Qt the widget is read-only, and each key edits the buffer.
class TCodeEditor : public QPlainTextEdit, private TEditControl {
 public:
  TCodeEditor(TWorkspace& workspace, TModule& module);
  ~TCodeEditor() override;

  TModule& Module() const { return FModule; }
  void Undo() { MoveCursorTo(FModule.Buffer().Undo()); }
  void Redo() { MoveCursorTo(FModule.Buffer().Redo()); }

  std::function<void()> OnTextChanged;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
  QMimeData* createMimeDataFromSelection() const override;
  // Tab is a character here.
  bool focusNextPrevChild(bool /*next*/) override { return false; }

 private:
  Platform::TPoint CaretPixelPos() const override;
  Platform::TPoint ClientToScreen(Platform::TPoint point) const override;
  void SetFocus() override;
  void ShowText() override;
  void ShowCursor() override;
  void ScrollToCursor() override { centerCursor(); }
  void Paint() override { viewport()->update(); }

  bool Edit(const QKeyEvent& event);
  void Replace(const QTextCursor& selection, QString text);
  void MoveCursorTo(std::optional<std::size_t> position);
  std::size_t BufferPosition(int documentPosition) const;
  // The position and the count of its bytes.
  std::pair<std::size_t, std::size_t> BufferRange(const QTextCursor& selection) const;

  TKeyboard& FKeyboard;
  TModule& FModule;
  std::u16string FShownText;
  bool FShowing = false;
};

}  // namespace Host
