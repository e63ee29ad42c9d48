/*
 * Compares, splits and converts UTF-16 text. Comparison ignores case by lowering one unit at a
 * time, with ASCII handled without the C library. The library calls for other characters share one
 * locale object, created at first use. TakeLine and the number parser work by shortening a view
 * from the front, without copying characters.
 */
#include "platform/runtime/Text.h"

#include <algorithm>
#include <bit>
#include <clocale>
#include <cstring>
#include <cwctype>
#include <limits>

namespace Platform {
namespace {

locale_t UnicodeLocale() {
  // Initialised once, even with several threads, and kept until the process ends. Where C.UTF-8
  // isn't available, the plain C locale serves.
  static const locale_t locale = [] {
    const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return utf8 ? utf8 : newlocale(LC_CTYPE_MASK, "C", nullptr);
  }();
  return locale;
}

// 16 for what is no digit in any base.
int DigitValue(char16_t c) {
  if (IsDigit(c)) return c - u'0';
  c = LowerCase(c);
  return c >= u'a' && c <= u'f' ? c - u'a' + 10 : 16;
}

std::size_t FindLineEnd(std::u16string_view text) {
  // Tests four characters at a time for one that is CR or below: the lowest of those is the first
  // whose top bit the subtraction sets.
  static_assert(std::endian::native == std::endian::little);
  constexpr std::uint64_t each = 0x0001'0001'0001'0001;
  std::size_t end = 0;
  for (std::uint64_t four = 0; end + 4 <= text.size(); end += 4) {
    std::memcpy(&four, &text[end], sizeof(four));
    // Subtracting 14 from a unit of 13 or less borrows and sets its top bit; ~four leaves out
    // units that had that bit already. In "A", LF, "B", "C" the lowest bit set is 31, and 31 / 16
    // gives index 1. A borrow can falsify only higher units, so the lowest hit is right. It may be
    // a tab, which is why the loop below checks on from there, one unit at a time.
    if (const std::uint64_t low = (four - each * (u'\r' + 1)) & ~four & each * 0x8000) {
      end += std::countr_zero(low) / 16;
      break;
    }
  }
  while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
  return end;
}

}  // namespace

bool IsLetterOrDigit(char16_t c) { return iswalnum_l(c, UnicodeLocale()) != 0; }

char16_t LowerCaseBeyondAscii(char16_t c) {
  return static_cast<char16_t>(towlower_l(c, UnicodeLocale()));
}

std::u16string LowerCase(std::u16string_view text) {
  std::u16string result(text);
  for (char16_t& c : result) c = LowerCase(c);
  return result;
}

int CompareText(std::u16string_view a, std::u16string_view b) {
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    if (a[i] == b[i]) continue;
    // The first pair that differs after lowering decides. If there is none, the shorter text comes
    // first: "ab" is below "ABC".
    if (const int difference = LowerCase(a[i]) - LowerCase(b[i])) return difference;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool SameText(std::u16string_view a, std::u16string_view b) {
  // Lowering maps one unit to one unit, so texts of different lengths can't be equal.
  return a.size() == b.size() && CompareText(a, b) == 0;
}

std::vector<std::u16string> Split(std::u16string_view text, char16_t separator) {
  std::vector<std::u16string> items;
  if (text.empty()) return items;
  // The start may equal the size, which gives "a;" its second, empty item.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    items.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return items;
}

std::u16string_view TakeLine(std::u16string_view& text) {
  const std::u16string_view line = text.substr(0, FindLineEnd(text));
  text.remove_prefix(line.size());
  // The order makes CR LF one line end, whereas LF CR counts as two.
  SkipPrefix(text, u"\r");
  SkipPrefix(text, u"\n");
  return line;
}

std::u16string IntToStr(std::int64_t value) {
  const std::string digits = std::to_string(value);
  return {digits.begin(), digits.end()};
}

std::optional<std::int32_t> TryStrToInt(std::u16string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(u' '), text.size()));
  const bool negative = SkipPrefix(text, u"-");
  if (!negative) SkipPrefix(text, u"+");
  const bool hex = SkipPrefix(text, u"$") || SkipPrefix(text, u"0x") || SkipPrefix(text, u"0X");
  if (text.empty()) return std::nullopt;

  // A hexadecimal number may fill all 32 bits, as colours do.
  const int base = hex ? 16 : 10;
  // The negative range reaches one further: -2147483648 is accepted, 2147483648 is not.
  const std::int64_t limit =
      hex ? std::numeric_limits<std::uint32_t>::max()
          : std::int64_t{std::numeric_limits<std::int32_t>::max()} + negative;
  std::int64_t value = 0;
  for (const char16_t c : text) {
    const int digit = DigitValue(c);
    value = value * base + digit;
    // Tested at each digit, so the value is at most 32 bits wide before it is multiplied and can't
    // overflow 64, however long the text is. A character that is no digit counts as 16 and fails
    // in both bases.
    if (digit >= base || value > limit) return std::nullopt;
  }
  // The cast wraps large hexadecimal numbers: $FFFFFFFF becomes -1.
  return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace Platform
