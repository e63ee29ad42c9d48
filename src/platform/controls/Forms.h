#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/controls/Control.h"

namespace Platform {

class TButton;

enum TModalResult { mrNone, mrOk, mrCancel };

// The window style of a frame that the user can drag to resize.
constexpr std::uint32_t WS_THICKFRAME = 0x40000;

struct TCreateParams {
  std::uint32_t Style = 0;
};

// A window of its own, shown at its bounds.
class TForm : public TControl {
 public:
  explicit TForm(TBounds bounds, std::u16string caption = {})
      : TControl(nullptr, bounds, std::move(caption)) {
    SetColor(clBtnFace);
  }

  // Moves the top-left corner to a point of the screen.
  void MoveTo(TPoint point) { SetBounds({point.X, point.Y, Bounds().Width, Bounds().Height}); }

  // Enter without Shift clicks the one, Escape the other.
  void SetDefaultButton(TButton& button) { FDefaultButton = &button; }
  void SetCancelButton(TButton& button) { FCancelButton = &button; }

  // Returns when the form has a result; mrCancel when it was closed without one.
  TModalResult ShowModal();
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult result) { Change(FModalResult, result); }

  // The host calls this before it creates the window.
  virtual void CreateParams(TCreateParams& /*params*/) {}

 protected:
  bool HandleKey(TKey key, TShiftState shift) override;

 private:
  TButton* FDefaultButton = nullptr;
  TButton* FCancelButton = nullptr;
  TModalResult FModalResult = mrNone;
};

// A group of controls that the host puts into a window of its own.
class TFrame : public TControl {
 public:
  explicit TFrame(TBounds bounds) : TControl(nullptr, bounds) {}
};

// Makes a frame of one class.
using TFrameClass = std::function<std::unique_ptr<TFrame>()>;

}  // namespace Platform
