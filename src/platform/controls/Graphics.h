#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

// $00BBGGRR, or one of the system colours, which the host chooses.
using TColor = std::uint32_t;

constexpr TColor clWindow = 0xFF000005;
constexpr TColor clWindowText = 0xFF000008;
constexpr TColor clHighlight = 0xFF00000D;
constexpr TColor clHighlightText = 0xFF00000E;
constexpr TColor clBtnFace = 0xFF00000F;

// Reads a name such as "clNavy", or a number. Raises EConvertError for anything else.
TColor StringToColor(std::u16string_view text);

struct TPoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;
};

// The right and bottom edges lie outside.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};

struct TFont {
  std::u16string Name;
  // The characters' height in pixels, negated.
  int Height = -11;
  TColor Color = clWindowText;
  bool Bold = false;
};

// What an owner-drawn control paints on. It starts with the control's colour and font.
class TCanvas {
 public:
  virtual ~TCanvas() = default;

  virtual void FillRect(const TRect& rect) = 0;
  // The point is the text's top-left corner.
  virtual void TextOut(int x, int y, std::u16string_view text) = 0;
  virtual void DrawFocusRect(const TRect& rect) = 0;

  TColor BrushColor = clWindow;
  TFont Font;
};

}  // namespace Platform
