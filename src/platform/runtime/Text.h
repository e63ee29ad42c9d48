#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Classification and letter case follow Unicode, one UTF-16 code unit at a time, whatever the
// process's locale is.
namespace Platform {

constexpr bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
constexpr bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// The C library knows no decimal digits but these; it counts those of other scripts as letters.
constexpr bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsLetterOrDigit(char16_t c);

char16_t LowerCaseBeyondAscii(char16_t c);
inline char16_t LowerCase(char16_t c) {
  if (c >= 0x80) return LowerCaseBeyondAscii(c);
  return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c;
}
std::u16string LowerCase(std::u16string_view text);

// These ignore letter case.
int CompareText(std::u16string_view a, std::u16string_view b);
bool SameText(std::u16string_view a, std::u16string_view b);

// "a;;b" has three items, the empty text none.
std::vector<std::u16string> Split(std::u16string_view text, char16_t separator);

// Takes the prefix off the text, if it starts so.
constexpr bool SkipPrefix(std::u16string_view& text, std::u16string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// Without the blanks and line breaks in front.
constexpr std::u16string_view TrimLeft(std::u16string_view text) {
  while (!text.empty() && text.front() <= u' ') text.remove_prefix(1);
  return text;
}

// Takes the first line off the text, with the CR LF, LF or CR that ends it.
std::u16string_view TakeLine(std::u16string_view& text);

std::u16string IntToStr(std::int64_t value);

// Reads a whole text as a decimal number, or a hexadecimal one after "$" or "0x". Spaces and a sign
// may lead.
std::optional<std::int32_t> TryStrToInt(std::u16string_view text);

// Joins strings, views and literals with one allocation.
template <class... Texts>
std::u16string Concat(const Texts&... texts) {
  const std::initializer_list<std::u16string_view> views{texts...};
  std::size_t size = 0;
  for (const auto view : views) size += view.size();
  std::u16string result;
  result.reserve(size);
  for (const auto view : views) result += view;
  return result;
}

}  // namespace Platform
