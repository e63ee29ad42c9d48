#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/controls/Graphics.h"
#include "platform/ide/Services.h"

// An editor's text is UTF-8, and a buffer position is a byte offset into it. CR LF, LF and CR each
// end a line.
namespace Platform {

// As the editor shows it: from 1, with tabs expanded.
struct TOTAEditPos {
  std::int16_t Col = 1;
  std::int32_t Line = 1;

  bool operator==(const TOTAEditPos&) const = default;
};

// The index is the number of UTF-16 code units before the place in its line.
struct TOTACharPos {
  std::int32_t CharIndex = 0;
  std::int32_t Line = 1;

  bool operator==(const TOTACharPos&) const = default;
};

class IOTAEditReader : public virtual IInterface {
 public:
  // Gives the number of bytes read, which falls short only at the end of the text.
  virtual std::size_t GetText(std::size_t position, std::span<char> buffer) = 0;
};

// Runs forward through the text. Destroying it applies what was inserted, as one undoable edit.
class IOTAEditWriter : public virtual IInterface {
 public:
  virtual void CopyTo(std::size_t position) = 0;
  virtual void Insert(std::string_view text) = 0;
};

class IOTAEditor : public virtual IInterface {
 public:
  virtual std::u16string FileName() const = 0;
};

class IOTASourceEditor : public IOTAEditor {
 public:
  virtual std::unique_ptr<IOTAEditReader> CreateReader() = 0;
  // None when the text can't be changed.
  virtual std::unique_ptr<IOTAEditWriter> CreateUndoableWriter() = 0;
};

class IOTAEditBuffer : public IOTASourceEditor {
 public:
  virtual bool IsReadOnly() const = 0;
};

// The control in which a view's text is typed.
class INTAEditControl : public virtual IInterface {
 public:
  // The foot of the caret, from the control's corner.
  virtual TPoint CaretPixelPos() const = 0;
  virtual TPoint ClientToScreen(TPoint point) const = 0;
  virtual void SetFocus() = 0;
};

// A position that the text doesn't have is taken as the nearest that it has, and so is a column
// past 16 bits. Whether a position can be expressed shows in converting it there and back.
class IOTAEditView : public virtual IInterface {
 public:
  virtual TOTAEditPos CursorPos() const = 0;
  virtual void SetCursorPos(TOTAEditPos position) = 0;

  virtual TOTACharPos ToCharPos(TOTAEditPos position) const = 0;
  virtual TOTAEditPos ToEditPos(TOTACharPos position) const = 0;
  virtual std::size_t CharPosToPos(TOTACharPos position) const = 0;

  virtual void MoveViewToCursor() = 0;
  virtual void Paint() = 0;
  virtual INTAEditControl& EditControl() = 0;
};

class IOTAEditorServices : public virtual IInterface {
 public:
  virtual IOTAEditBuffer* TopBuffer() = 0;
  virtual IOTAEditView* TopView() = 0;
};

}  // namespace Platform
