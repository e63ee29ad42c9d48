/*
 * Turns the text of a colour into its value, trying the table of names before reading a number.
 */
#include "platform/controls/Graphics.h"

#include <utility>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Text.h"

namespace Platform {
namespace {

// Plain colours have red in the lowest byte, so clRed is 0x0000FF and clBlue 0xFF0000. The system
// colours keep their constants, whose top byte is 0xFF, for the host to resolve.
constexpr std::pair<std::u16string_view, TColor> ColorNames[] = {
    {u"clBlack", 0x000000},        {u"clMaroon", 0x000080},
    {u"clGreen", 0x008000},        {u"clOlive", 0x008080},
    {u"clNavy", 0x800000},         {u"clPurple", 0x800080},
    {u"clTeal", 0x808000},         {u"clGray", 0x808080},
    {u"clSilver", 0xC0C0C0},       {u"clRed", 0x0000FF},
    {u"clLime", 0x00FF00},         {u"clYellow", 0x00FFFF},
    {u"clBlue", 0xFF0000},         {u"clFuchsia", 0xFF00FF},
    {u"clAqua", 0xFFFF00},         {u"clWhite", 0xFFFFFF},
    {u"clWindow", clWindow},       {u"clWindowText", clWindowText},
    {u"clHighlight", clHighlight}, {u"clHighlightText", clHighlightText},
    {u"clBtnFace", clBtnFace},
};

}  // namespace

TColor StringToColor(std::u16string_view text) {
  for (const auto& [name, color] : ColorNames) {
    if (SameText(name, text)) return color;
  }
  // Reached only when no name matches, in any letter case.
  if (const auto number = TryStrToInt(text)) return static_cast<TColor>(*number);
  throw EConvertError(Concat(u"'", text, u"' is not a valid color"));
}

}  // namespace Platform
