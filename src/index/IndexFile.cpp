// The text is converted a slice at a time: as UTF-16 all of it would take twice the file's size in
// fresh memory, which costs more than the rest of the work.

#include "index/IndexFile.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "platform/runtime/Encoding.h"
#include "platform/runtime/Text.h"

namespace DelphiTavrel {
namespace {

using namespace Platform;

constexpr std::size_t SliceSize = 16384;
constexpr std::size_t LongestPosition = std::size("-2147483648") - 1;

void AppendLine(std::u16string& text, const TSymbolTable::TEntry& entry) {
  text.append(entry.Key).append(1, u'=').append(entry.UnitName).append(1, u'|');
  text += IntToStr(entry.Position);
}

// A line's place in the order, as far as its first eight characters tell it. Characters past ASCII,
// and what follows them, are left for a full comparison to tell apart.
std::uint64_t SortPrefix(std::u16string_view line) {
  std::uint64_t prefix = 0;
  int shift = 56;
  for (const char16_t c : line.substr(0, 8)) {
    const std::uint64_t byte = std::min<char16_t>(LowerCase(c), 0x80);
    prefix |= byte << shift;
    shift -= 8;
    if (byte == 0x80) break;
  }
  return prefix;
}

struct TLine {
  std::uint64_t Prefix;
  std::uint32_t Number;  // in the table
};

std::vector<TLine> SortedLines(const TSymbolTable& table) {
  std::u16string first;
  std::u16string second;
  const auto text = [&table](std::u16string& buffer, std::uint32_t number) -> std::u16string_view {
    buffer.clear();
    AppendLine(buffer, table[number]);
    return buffer;
  };

  std::vector<TLine> lines;
  lines.reserve(table.Count());
  for (std::uint32_t i = 0; i < table.Count(); ++i)
    lines.push_back({SortPrefix(text(first, i)), i});

  std::sort(lines.begin(), lines.end(), [&](const TLine& a, const TLine& b) {
    if (a.Prefix != b.Prefix) return a.Prefix < b.Prefix;
    const std::u16string_view keyA = table[a.Number].Key;
    const std::u16string_view keyB = table[b.Number].Key;
    int order = CompareText(keyA.substr(0, keyB.size()), keyB.substr(0, keyA.size()));
    if (order == 0) order = CompareText(text(first, a.Number), text(second, b.Number));
    return order != 0 ? order < 0 : a.Number < b.Number;
  });
  return lines;
}

// Nothing when the encoding lacks a character.
std::optional<std::string> EncodeLines(const TSymbolTable& table, const std::vector<TLine>& lines,
                                       TEncoding encoding) {
  std::size_t room = 0;
  for (std::uint32_t i = 0; i < table.Count(); ++i) {
    room += table[i].Key.size() + table[i].UnitName.size() + LongestPosition + std::size("=|\r\n");
  }
  std::string bytes(ByteOrderMark(encoding));
  bytes.reserve(room);

  std::u16string slice;
  for (const TLine& line : lines) {
    AppendLine(slice, table[line.Number]);
    slice += u"\r\n";
    if (slice.size() < SliceSize && &line != &lines.back()) continue;
    const std::optional<std::string> encoded = Encode(slice, encoding);
    if (!encoded) return std::nullopt;
    bytes += *encoded;
    slice.clear();
  }
  return bytes;
}

// What stands before the first separator and what after it; without one, nothing stands after.
std::pair<std::u16string_view, std::u16string_view> CutAt(std::u16string_view text,
                                                          char16_t separator) {
  const std::size_t at = std::min(text.find(separator), text.size());
  return {text.substr(0, at), text.substr(std::min(at + 1, text.size()))};
}

}  // namespace

std::string FormatIndexFile(const TSymbolTable& table) {
  const std::vector<TLine> lines = SortedLines(table);
  // A first line that starts like a byte-order mark can't be written in the code page either.
  std::optional<std::string> ansi = EncodeLines(table, lines, TEncoding::Ansi);
  if (ansi && DetectEncoding(*ansi) == TEncoding::Ansi) return std::move(*ansi);
  return *EncodeLines(table, lines, TEncoding::Utf8);
}

TSymbolTable ParseIndexFile(std::string_view bytes) {
  TSymbolTable table;
  DecodeLines(bytes, [&table](std::u16string_view line) {
    const auto [name, value] = CutAt(line, u'=');
    const auto [unitName, position] = CutAt(value, u'|');
    table.AddSymbol(name.size() < line.size() ? name : u"", unitName,
                    TryStrToInt(position).value_or(0));
  });
  return table;
}

}  // namespace DelphiTavrel
