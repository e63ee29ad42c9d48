#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/controls/Graphics.h"
#include "platform/controls/Keys.h"

namespace Platform {

// In pixels, from the parent's corner; a form's are its client area on the screen.
struct TBounds {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

// alClient takes all the room that alBottom leaves, and covers the siblings that aren't aligned.
enum TAlign { alNone, alBottom, alClient };
enum TBorderStyle { bsNone, bsSingle };

// A control is a plain object that a host may display, used on the main thread only. Its parent
// doesn't own it and must outlive it: controls are members of their form or frame.
class TControl {
 public:
  TControl(TControl* parent, TBounds bounds, std::u16string text = {});
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;
  virtual ~TControl();

  TControl* Parent() const { return FParent; }
  // The form or frame.
  TControl& Root();
  // The children, in tab order.
  std::vector<TControl*> Controls() const;

  const TBounds& Bounds() const { return FBounds; }
  void SetBounds(TBounds bounds) { FBounds = bounds; }
  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign align) { FAlign = align; }
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle style) { FBorderStyle = style; }
  void SetTabOrder(int order) { FTabOrder = order; }

  // The caption, or what an edit holds.
  const std::u16string& Text() const { return FText; }
  void SetText(std::u16string text) { Change(FText, std::move(text)); }
  // Nothing for a control that looks as the host's controls do.
  std::optional<TColor> Color() const { return FColor; }
  void SetColor(TColor color) { Change(FColor, color); }
  // The parent's, until one is set.
  TFont Font() const;
  void SetFont(TFont font) { Change(FFont, std::move(font)); }

  // A handler consumes the key or the character by setting it to 0.
  std::function<void(TKey& key, TShiftState shift)> OnKeyDown;
  std::function<void(char16_t& character)> OnKeyPress;

  // For the host: offers a key to OnKeyDown, then to the control and its parents. True when one of
  // them has consumed it.
  bool KeyDown(TKey key, TShiftState shift);
  // For the host: tells it to show the control's state anew. Layout is read once, on showing.
  std::function<void()> OnChanged;

 protected:
  virtual bool HandleKey(TKey /*key*/, TShiftState /*shift*/) { return false; }

  template <class Field, class Value>
  void Change(Field& field, Value&& value) {
    field = std::forward<Value>(value);
    if (OnChanged) OnChanged();
  }

 private:
  TControl* FParent;
  std::vector<TControl*> FControls;
  TBounds FBounds;
  TAlign FAlign = alNone;
  TBorderStyle FBorderStyle = bsSingle;
  int FTabOrder = 0;
  std::u16string FText;
  std::optional<TColor> FColor;
  std::optional<TFont> FFont;
};

}  // namespace Platform
