/*
 * Writes a shortcut as text by splitting the 16-bit value into modifier bits and a key code, which
 * is then named by rule or from a table.
 */
#include "platform/controls/Keys.h"

#include <string_view>
#include <utility>

#include "platform/runtime/Text.h"

namespace Platform {
namespace {

constexpr std::pair<TKey, std::u16string_view> KeyNames[] = {
    {8, u"BkSp"},        {9, u"Tab"},       {vkReturn, u"Enter"}, {16, u"Shift"},    {17, u"Ctrl"},
    {18, u"Alt"},        {19, u"Pause"},    {vkEscape, u"Esc"},   {32, u"Space"},    {33, u"PgUp"},
    {34, u"PgDn"},       {35, u"End"},      {36, u"Home"},        {vkLeft, u"Left"}, {vkUp, u"Up"},
    {vkRight, u"Right"}, {vkDown, u"Down"}, {45, u"Ins"},         {46, u"Del"},      {186, u";"},
    {187, u"="},         {188, u","},       {189, u"-"},          {190, u"."},       {191, u"/"},
    {192, u"`"},         {219, u"["},       {220, u"\\"},         {221, u"]"},       {222, u"'"},
};

std::u16string KeyName(TKey key) {
  if (IsDigit(key) || (key >= u'A' && key <= u'Z')) return {static_cast<char16_t>(key)};
  // For 113 this gives 113 - 112 + 1 = 2, so "F2".
  if (key >= vkF1 && key <= vkF24) return Concat(u"F", IntToStr(key - vkF1 + 1));
  for (const auto& [code, name] : KeyNames) {
    if (code == key) return std::u16string(name);
  }
  // A code without a name still gets a distinct text, such as "#200".
  return Concat(u"#", IntToStr(key));
}

}  // namespace

std::u16string ShortCutToText(TShortCut shortCut) {
  const TKey key = shortCut & 0xFF;
  if (key == 0) return {};
  // The prefixes have a fixed order. 0x6041 holds ssShift, ssCtrl and 0x41, the code of A, and
  // becomes "Shift+Ctrl+A".
  return Concat(shortCut & ssShift ? u"Shift+" : u"", shortCut & ssCtrl ? u"Ctrl+" : u"",
                shortCut & ssAlt ? u"Alt+" : u"", KeyName(key));
}

}  // namespace Platform
