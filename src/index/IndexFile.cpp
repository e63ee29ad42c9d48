#include "index/IndexFile.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/runtime/Encoding.h"
#include "platform/runtime/Text.h"

namespace DelphiTavrel {
namespace {

using namespace Platform;

constexpr std::size_t WriteSize = 32768;

void AppendLine(std::u16string& text, const TSymbolTable::TEntry& entry) {
  text.append(entry.Key).push_back(u'=');
  text.append(entry.UnitName).push_back(u'|');
  for (const char digit : std::to_string(entry.Position)) text.push_back(digit);
}

// Sorts the table's lines by their lower-cased text. Keys share long beginnings and lie scattered,
// so it packs eight characters at a time into a number, sorts those, and goes on where they tie.
class TLineOrder {
 public:
  struct TLine {
    std::uint64_t Piece;
    std::uint32_t Number;  // in the table
  };

  explicit TLineOrder(const TSymbolTable& table) : FTable(table) {
    FLines.reserve(table.Count());
    for (std::uint32_t i = 0; i < table.Count(); ++i) FLines.push_back({0, i});
    Sort(FLines.begin(), FLines.end(), 0);
  }

  const std::vector<TLine>& Lines() const { return FLines; }

 private:
  using TIterator = std::vector<TLine>::iterator;
  static constexpr std::size_t PieceSize = sizeof(TLine::Piece);
  static constexpr std::size_t LongestPackedKey = 64;

  // A piece ends with the "=" or a character past ASCII; only the full texts tell what follows.
  static bool EndsPiece(std::uint8_t byte) { return byte == '=' || byte == 0x80 || byte == 0; }

  static std::uint64_t PieceOf(std::u16string_view key, std::size_t start) {
    std::uint64_t piece = 0;
    for (std::size_t i = 0; i < PieceSize; ++i) {
      const char16_t c = start + i < key.size() ? LowerCase(key[start + i]) : u'=';
      const std::uint8_t byte = std::min<char16_t>(c, 0x80);
      piece |= std::uint64_t{byte} << 8 * (PieceSize - 1 - i);
      if (EndsPiece(byte)) break;
    }
    return piece;
  }

  // The lines agree before that place in their keys.
  void Sort(TIterator first, TIterator last, std::size_t start) {
    for (auto line = first; line != last; ++line) {
      line->Piece = PieceOf(FTable[line->Number].Key, start);
    }
    std::sort(first, last, [](const TLine& a, const TLine& b) { return a.Piece < b.Piece; });
    for (TIterator end; first != last; first = end) {
      end = std::find_if(first, last,
                         [first](const TLine& line) { return line.Piece != first->Piece; });
      if (end - first == 1) continue;
      if (EndsPiece(first->Piece & 0xFF) || start >= LongestPackedKey) {
        std::sort(first, end,
                  [this](const TLine& a, const TLine& b) { return Precedes(a.Number, b.Number); });
      } else {
        Sort(first, end, start + PieceSize);
      }
    }
  }

  bool Precedes(std::uint32_t a, std::uint32_t b) {
    FText.clear();
    AppendLine(FText, FTable[a]);
    const std::size_t split = FText.size();
    AppendLine(FText, FTable[b]);
    const std::u16string_view both = FText;
    const int order = CompareText(both.substr(0, split), both.substr(split));
    return order != 0 ? order < 0 : a < b;
  }

  const TSymbolTable& FTable;
  std::vector<TLine> FLines;
  std::u16string FText;
};

TEncoding EncodingFor(const TSymbolTable& table, const TLineOrder& order) {
  for (std::uint32_t i = 0; i < table.Count(); ++i) {
    if (!FitsAnsi(table[i].Key) || !FitsAnsi(table[i].UnitName)) return TEncoding::Utf8;
  }
  // A first line that starts like a byte-order mark can't be written in the code page either.
  const std::u16string_view first =
      table.Count() == 0 ? u"" : table[order.Lines().front().Number].Key;
  return DetectEncoding(*Encode(first, TEncoding::Ansi)) == TEncoding::Ansi ? TEncoding::Ansi
                                                                            : TEncoding::Utf8;
}

// What stands before the first separator and what after it; without one, nothing stands after.
std::pair<std::u16string_view, std::u16string_view> CutAt(std::u16string_view text,
                                                          char16_t separator) {
  const std::size_t at = std::min(text.find(separator), text.size());
  return {text.substr(0, at), text.substr(std::min(at + 1, text.size()))};
}

}  // namespace

void FormatIndexFile(const TSymbolTable& table, const TByteSink& write) {
  const TLineOrder order(table);
  const TEncoding encoding = EncodingFor(table, order);
  write(ByteOrderMark(encoding));
  std::u16string piece;
  for (const auto& line : order.Lines()) {
    AppendLine(piece, table[line.Number]);
    piece += u"\r\n";
    if (piece.size() >= WriteSize || &line == &order.Lines().back()) {
      write(*Encode(piece, encoding));
      piece.clear();
    }
  }
}

void ParseIndexLines(std::u16string_view text, TSymbolTable& table) {
  while (!text.empty()) {
    const std::u16string_view line = TakeLine(text);
    const auto [name, value] = CutAt(line, u'=');
    const auto [unitName, position] = CutAt(value, u'|');
    table.AddSymbol(name.size() < line.size() ? name : u"", unitName,
                    TryStrToInt(position).value_or(0));
  }
}

}  // namespace DelphiTavrel
