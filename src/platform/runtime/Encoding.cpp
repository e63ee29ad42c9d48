/*
 * Converts between UTF-16 strings and bytes in Windows-1252, UTF-8 or UTF-16 of either byte order.
 * The Unicode paths move one character at a time: a TakeCodePoint overload takes it off the front
 * of a view, with U+FFFD for what is malformed, and an Append overload writes it in the other
 * form. Windows-1252 goes by a table instead, and is the one target that can fail. FromNative and
 * ToNative use the same helpers, but carry malformed bytes through as lone low surrogates.
 */
#include "platform/runtime/Encoding.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <numeric>

#include "platform/runtime/Text.h"

namespace Platform {
namespace {

constexpr char16_t Replacement = 0xFFFD;
// A malformed byte of a native name is kept as its sum with this.
constexpr char16_t EscapeBase = 0xDC00;

// Windows-1252 is Latin-1 apart from the bytes $80 to $9F. The five it leaves unassigned stand for
// themselves.
constexpr char16_t FirstSpecialByte = 0x80;
constexpr std::u16string_view SpecialCharacters =
    u"\u20AC\x81\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\x8D\u017D\x8F"
    u"\x90\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\x9D\u017E\u0178";

// The mask drops the low five bits, so 0x80 to 0x9F match, while a unit above 0xFF keeps a higher
// bit and doesn't.
constexpr bool IsSpecialByte(char16_t c) { return (c & 0xFFE0) == FirstSpecialByte; }

// Takes one character off the front of a text that is not empty.
char32_t TakeCodePoint(std::u16string_view& text) {
  const char32_t first = text.front();
  text.remove_prefix(1);
  if (!IsSurrogate(first)) return first;
  // Only the lone half has been taken here, so the unit after it is still read as a character of
  // its own.
  if (!IsHighSurrogate(first) || text.empty() || !IsLowSurrogate(text.front())) return Replacement;
  const char32_t second = text.front();
  text.remove_prefix(1);
  // For D83D DE00 this is 0x10000 + 0xF400 + 0x200, which is U+1F600.
  return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
}

// The same for UTF-8. Of a malformed sequence it takes the longest start that could have been
// right.
char32_t TakeCodePoint(std::string_view& bytes) {
  const auto lead = static_cast<std::uint8_t>(bytes.front());
  bytes.remove_prefix(1);
  if (lead < 0x80) return lead;
  // 0x80 to 0xBF can only continue a sequence, 0xC0 and 0xC1 would start overlong forms, and leads
  // above 0xF4 would pass U+10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return Replacement;

  const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  // The second byte's range rules out overlong forms, surrogates and values past U+10FFFF.
  int low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  int high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  // Keeps the lead's value bits: the mask is 0x1F, 0x0F or 0x07 for one, two or three following
  // bytes.
  char32_t c = lead & (0x3F >> following);
  for (int i = 0; i < following; ++i, low = 0x80, high = 0xBF) {
    const int next = bytes.empty() ? 0 : static_cast<std::uint8_t>(bytes.front());
    // At the end of the input next is 0, which is below any low. A byte that doesn't fit stays in
    // the view, since it may start the next character.
    if (next < low || next > high) return Replacement;
    c = c << 6 | (next & 0x3F);
    bytes.remove_prefix(1);
  }
  return c;
}

void Append(std::u16string& text, char32_t c) {
  if (c < 0x10000) {
    text += static_cast<char16_t>(c);
  } else {
    text += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
    // Taking off 0x10000 would not change the low ten bits, so c serves as it is.
    text += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
  }
}

void Append(std::string& bytes, char32_t c) {
  if (c < 0x80) {
    bytes += static_cast<char>(c);
    return;
  }
  int following = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
  // The low byte of the shifted 0xFF80 is 0xC0, 0xE0 or 0xF0, the mark of a lead with one, two or
  // three bytes after it. U+20AC has two, and comes out as E2 82 AC.
  bytes += static_cast<char>(0xFF80 >> following | c >> 6 * following);
  while (following-- > 0) bytes += static_cast<char>(0x80 | (c >> 6 * following & 0x3F));
}

std::u16string WithoutLoneSurrogates(std::u16string_view text) {
  std::u16string result;
  result.reserve(text.size());
  while (!text.empty()) Append(result, TakeCodePoint(text));
  return result;
}

// These two copy in a loop without an exit, which the compiler vectorises, and go over the text
// again only when it is not plain ASCII.
std::u16string FromAnsi(std::string_view bytes) {
  std::u16string text(bytes.size(), u'\0');
  std::uint8_t allBits = 0;
  char16_t* next = text.data();
  for (const char c : bytes) {
    const auto byte = static_cast<std::uint8_t>(c);
    allBits |= byte;
    *next++ = byte;
  }
  if (allBits < 0x80) return text;

  for (char16_t& c : text) {
    if (IsSpecialByte(c)) c = SpecialCharacters[c - FirstSpecialByte];
  }
  return text;
}

std::optional<std::string> ToAnsi(std::u16string_view text) {
  std::string bytes(text.size(), '\0');
  char16_t allBits = 0;
  char* next = bytes.data();
  for (const char16_t c : text) {
    allBits |= c;
    *next++ = static_cast<char>(c);
  }
  if (allBits < 0x80) return bytes;

  for (std::size_t i = 0; i < text.size(); ++i) {
    // The narrowing copy above has already written these units correctly.
    if (text[i] <= 0xFF && !IsSpecialByte(text[i])) continue;
    const std::size_t index = SpecialCharacters.find(text[i]);
    // U+0080 ends here too: its byte stands for U+20AC, so the table doesn't hold it.
    if (index == std::u16string_view::npos) return std::nullopt;
    bytes[i] = static_cast<char>(FirstSpecialByte + index);
  }
  return bytes;
}

std::u16string FromUtf16(std::string_view bytes, bool bigEndian) {
  std::u16string units(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i) {
    // bigEndian counts as 0 or 1 in the index, which puts the low byte second in a big-endian pair
    // and first otherwise.
    units[i] = static_cast<std::uint8_t>(bytes[2 * i + bigEndian]) |
               static_cast<std::uint8_t>(bytes[2 * i + !bigEndian]) << 8;
  }
  if (bytes.size() % 2 != 0) units += Replacement;
  return WithoutLoneSurrogates(units);
}

std::string ToUtf16(std::u16string_view text, bool bigEndian) {
  const std::u16string units = WithoutLoneSurrogates(text);
  std::string bytes(2 * units.size(), '\0');
  for (std::size_t i = 0; i < units.size(); ++i) {
    bytes[2 * i + bigEndian] = static_cast<char>(units[i] & 0xFF);
    bytes[2 * i + !bigEndian] = static_cast<char>(units[i] >> 8);
  }
  return bytes;
}

}  // namespace

std::string_view ByteOrderMark(TEncoding encoding) {
  switch (encoding) {
    case TEncoding::Utf8: return "\xEF\xBB\xBF";
    case TEncoding::Utf16LE: return "\xFF\xFE";
    case TEncoding::Utf16BE: return "\xFE\xFF";
    default: return {};
  }
}

TEncoding DetectEncoding(std::string_view bytes) {
  for (const TEncoding encoding : {TEncoding::Utf8, TEncoding::Utf16LE, TEncoding::Utf16BE}) {
    if (bytes.starts_with(ByteOrderMark(encoding))) return encoding;
  }
  return TEncoding::Ansi;
}

std::u16string Decode(std::string_view bytes, TEncoding encoding) {
  switch (encoding) {
    case TEncoding::Ansi: return FromAnsi(bytes);
    case TEncoding::Utf8: return FromUtf8(bytes);
    default: return FromUtf16(bytes, encoding == TEncoding::Utf16BE);
  }
}

std::u16string DecodeTextFile(std::string_view bytes) {
  const TEncoding encoding = DetectEncoding(bytes);
  return Decode(bytes.substr(ByteOrderMark(encoding).size()), encoding);
}

std::optional<std::string> Encode(std::u16string_view text, TEncoding encoding) {
  switch (encoding) {
    case TEncoding::Ansi: return ToAnsi(text);
    case TEncoding::Utf8: return ToUtf8(text);
    default: return ToUtf16(text, encoding == TEncoding::Utf16BE);
  }
}

bool FitsAnsi(std::u16string_view text) {
  // ORing the units settles plain ASCII without building the bytes that ToAnsi would return.
  return std::reduce(text.begin(), text.end(), 0, std::bit_or()) < 0x80 || ToAnsi(text);
}

std::string ToUtf8(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  while (!text.empty()) Append(bytes, TakeCodePoint(text));
  return bytes;
}

std::u16string FromUtf8(std::string_view bytes) {
  std::u16string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) Append(text, TakeCodePoint(bytes));
  return text;
}

std::u16string FromNative(std::string_view bytes) {
  std::u16string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    std::string_view taken = bytes;
    const char32_t c = TakeCodePoint(bytes);
    taken.remove_suffix(bytes.size());
    // By now taken holds just the bytes that were consumed. U+FFFD may also stand in the input as
    // a proper character, and comparing with its own UTF-8 form tells that from a failure.
    if (c != Replacement || taken == "\uFFFD") {
      Append(text, c);
    } else {
      for (const char byte : taken) Append(text, EscapeBase + static_cast<std::uint8_t>(byte));
    }
  }
  return text;
}

std::string ToNative(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  while (!text.empty()) {
    // These are the units that FromNative makes of malformed bytes. The low half of a whole pair
    // never gets to the front, because TakeCodePoint takes both halves together.
    if (text.front() >= EscapeBase + 0x80 && text.front() <= EscapeBase + 0xFF) {
      bytes += static_cast<char>(text.front() - EscapeBase);
      text.remove_prefix(1);
    } else {
      Append(bytes, TakeCodePoint(text));
    }
  }
  return bytes;
}

std::size_t Utf8Length(std::string_view bytes, std::size_t units) {
  std::size_t length = 0;
  for (std::string_view rest = bytes; !rest.empty(); length = bytes.size() - rest.size()) {
    const std::size_t width = TakeCodePoint(rest) < 0x10000 ? 1 : 2;
    // Leaving here skips the update of length, so a character that doesn't fit is not counted.
    // With 2 units left for "a" and a four-byte character, the result is 1.
    if (width > units) break;
    units -= width;
  }
  return length;
}

}  // namespace Platform
