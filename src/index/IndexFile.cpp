#include "index/IndexFile.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/runtime/Encoding.h"
#include "platform/runtime/Text.h"

namespace DelphiTavrel {
namespace {

using namespace Platform;

// What stands before the first separator and what after it; without one, nothing stands after.
std::pair<std::u16string_view, std::u16string_view> CutAt(std::u16string_view text,
                                                          char16_t separator) {
  const std::size_t at = std::min(text.find(separator), text.size());
  return {text.substr(0, at), text.substr(std::min(at + 1, text.size()))};
}

std::string EncodeIndex(std::u16string_view text) {
  // A first line that starts like a byte-order mark can't be written in the code page either.
  std::optional<std::string> ansi = Encode(text, TEncoding::Ansi);
  if (ansi && DetectEncoding(*ansi) == TEncoding::Ansi) return std::move(*ansi);
  return std::string(ByteOrderMark(TEncoding::Utf8)) + ToUtf8(text);
}

}  // namespace

std::string FormatIndexFile(const TSymbolTable& table) {
  struct TLine {
    std::size_t Start, Length;
  };
  std::u16string text;
  std::vector<TLine> lines;
  table.Enumerate(
      [&](std::u16string_view key, std::u16string_view unitName, std::int32_t position) {
        const std::size_t start = text.size();
        text.append(key).append(u"=").append(unitName).append(u"|").append(IntToStr(position));
        lines.push_back({start, text.size() - start});
      });
  const std::u16string lower = LowerCase(text);
  const std::u16string_view view = lower;
  std::sort(lines.begin(), lines.end(), [&](TLine a, TLine b) {
    return view.substr(a.Start, a.Length) < view.substr(b.Start, b.Length);
  });
  std::u16string sorted;
  sorted.reserve(text.size() + 2 * lines.size());
  for (const TLine line : lines) sorted.append(text, line.Start, line.Length).append(u"\r\n");
  return EncodeIndex(sorted);
}

TSymbolTable ParseIndexFile(std::string_view bytes) {
  TSymbolTable table;
  const std::u16string text = DecodeTextFile(bytes);
  for (std::u16string_view rest = text; !rest.empty();) {
    const std::u16string_view line = TakeLine(rest);
    const auto [name, value] = CutAt(line, u'=');
    const auto [unitName, position] = CutAt(value, u'|');
    table.AddSymbol(name.size() == line.size() ? u"" : name, unitName,
                    TryStrToInt(position).value_or(0));
  }
  return table;
}

}  // namespace DelphiTavrel
