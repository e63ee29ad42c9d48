#pragma once

#include "host/workspace/EditBuffer.h"
#include "platform/ide/Editor.h"

namespace Host {

constexpr int TabWidth = 4;

// What shows a view. As it stands it is the control of a view without a window.
class TEditControl : public Platform::INTAEditControl {
 public:
  Platform::TPoint CaretPixelPos() const override { return {}; }
  Platform::TPoint ClientToScreen(Platform::TPoint point) const override { return point; }
  void SetFocus() override {}

  virtual void ShowText() {}
  virtual void ShowCursor() {}
  virtual void ScrollToCursor() {}
  virtual void Paint() {}
};

// A cursor in a buffer. It stays with its text when the buffer is edited.
class TEditView : public Platform::IOTAEditView {
 public:
  explicit TEditView(TEditBuffer& buffer);
  TEditView(const TEditView&) = delete;
  TEditView& operator=(const TEditView&) = delete;

  Platform::TOTAEditPos CursorPos() const override { return ToEditPos(PosToCharPos(FCursor)); }
  void SetCursorPos(Platform::TOTAEditPos position) override;
  Platform::TOTACharPos ToCharPos(Platform::TOTAEditPos position) const override;
  Platform::TOTAEditPos ToEditPos(Platform::TOTACharPos position) const override;
  std::size_t CharPosToPos(Platform::TOTACharPos position) const override;
  void MoveViewToCursor() override { FControl->ScrollToCursor(); }
  void Paint() override { FControl->Paint(); }
  Platform::INTAEditControl& EditControl() override { return *FControl; }

  TEditBuffer& Buffer() const { return FBuffer; }
  Platform::TOTACharPos PosToCharPos(std::size_t position) const;

  // The cursor as a buffer position. The control moves it without being told.
  std::size_t Cursor() const { return FCursor; }
  void TrackCursor(std::size_t position) { FCursor = position; }

  // Null takes the control away again.
  void SetControl(TEditControl* control) { FControl = control ? control : &FNoControl; }

 private:
  void Follow(const TTextEdit& edit);

  TEditBuffer& FBuffer;
  std::size_t FCursor = 0;
  TEditControl FNoControl;
  TEditControl* FControl = &FNoControl;
};

}  // namespace Host
