#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/Text.h"

namespace Syntax {

// Letters count 1 to 26 in either case, "_" counts 31 and everything else, digits included, 0.
inline constexpr std::array<std::uint8_t, 128> CharacterTable = [] {
  std::array<std::uint8_t, 128> table{};
  for (int i = 0; i < 26; ++i) table['A' + i] = table['a' + i] = i + 1;
  table['_'] = 31;
  return table;
}();

// What a character adds to the hash of its identifier.
constexpr unsigned CharacterHash(char16_t c) { return c < 128 ? CharacterTable[c] : c; }

inline constexpr std::array<bool, 128> AsciiIdentifierChars = [] {
  std::array<bool, 128> table{};
  for (char16_t c = 0; c < 128; ++c) table[c] = CharacterTable[c] != 0 || Platform::IsDigit(c);
  return table;
}();

constexpr bool IsIdentifierChar(char16_t c) {
  return c < 128 ? AsciiIdentifierChars[c] : !Platform::IsSurrogate(c);
}

constexpr bool IsLineBreak(char16_t c) { return c == u'\r' || c == u'\n'; }

// Spaces, tabs and the control characters that neither end a line nor the text.
constexpr bool IsBlank(char16_t c) { return c <= u' ' && c != 0 && !IsLineBreak(c); }

constexpr bool IsBlankOrBreak(char16_t c) { return c <= u' '; }

inline std::u16string UpperCaseAscii(std::u16string_view text) {
  std::u16string result(text);
  for (char16_t& c : result) {
    if (c >= u'a' && c <= u'z') c -= u'a' - u'A';
  }
  return result;
}

}  // namespace Syntax
