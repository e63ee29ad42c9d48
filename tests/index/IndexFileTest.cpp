/*
 * Covers the symbol table, the packed position stored with each symbol, and the text file that
 * holds a table. Tables are turned into bytes and back in memory, so no file is written. Each line
 * of the format reads key=unit|position, and the tests fix its encoding, its order and how
 * malformed lines are read.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "index/IndexFile.h"
#include "index/MurmurHash.h"
#include "platform/runtime/Encoding.h"
#include "platform/runtime/Text.h"
#include "support/IndexBytes.h"

namespace DelphiTavrel {
namespace {

using namespace Platform;
using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// The hash runs over the bytes of the UTF-16 text, low byte first: U+4321 U+8765 stands for 21 43
// 65 87. The single zero needs its sv suffix, or it would be an empty text.
TEST(MurmurHash, GivesThePublishedValues) {
  const struct {
    std::u16string_view Text;
    std::uint32_t Seed, Hash;
  } cases[] = {
      {u"", 0, 0},
      {u"", 1, 0x514E28B7},
      {u"", 0xFFFFFFFF, 0x81F16F39},
      {u"\0"sv, 0, 0x30F4C306},
      {u"\x4321", 0, 0xA0F7B07A},
      {u"\xFFFF\xFFFF", 0, 0x76293B50},
      {u"\x4321\x8765", 0, 0xF55B516B},
      {u"\x4321\x8765", 0x5082EDEE, 0x2362F9DE},
  };
  for (const auto& c : cases) EXPECT_EQ(MurmurHash3(c.Text, c.Seed), c.Hash);
}

// The fourth call repeats a key and unit already present, so position 4 is dropped. "LISTS" counts
// as another unit, and keys are compared exactly as well.
TEST(SymbolTable, KeepsTheFirstPositionOfEachExactUnitName) {
  TSymbolTable table;
  table.AddSymbol(u"tlist", u"Lists", 1);
  table.AddSymbol(u"other", u"Lists", 2);
  table.AddSymbol(u"tlist", u"LISTS", 3);
  table.AddSymbol(u"tlist", u"Lists", 4);
  EXPECT_THAT(table.GetSymbols(u"tlist"),
              ElementsAre(TSymbolInfo{u"Lists", 1}, TSymbolInfo{u"LISTS", 3}));
  EXPECT_THAT(table.GetSymbols(u"TList"), IsEmpty());
  table.Clear();
  EXPECT_THAT(table.GetSymbols(u"tlist"), IsEmpty());
}

// The line fills the low 24 bits and the column the 8 above them: 5 * 16777216 + 10 = 83886090.
// Column 256 is shifted out entirely, and a column from 128 on makes the number negative, yet 200
// is still read back.
TEST(SymbolInfo, APositionWrapsAround) {
  EXPECT_EQ(PackPosition(10, 5), 83886090);
  EXPECT_EQ(PackPosition(10, 256), 10);
  EXPECT_EQ(PackPosition(0xFFFFFF, 255), -1);
  EXPECT_EQ(ColOf(PackPosition(7, 200)), 200);
  EXPECT_EQ(LineOf(PackPosition(7, 200)), 7);
}

// The letters ÿþ do exist in ANSI, but their bytes FF FE at the start would be read as a UTF-16
// mark, so this table is written as UTF-8. An empty table gives an empty file without a mark.
TEST(IndexFile, IsAnsiUnlessALineCannotBeWrittenSo) {
  const struct {
    std::u16string_view Key;
    std::string_view File;
  } cases[] = {
      {u"größe€",
       "gr\xF6\xDF"
       "e\x80=A.B|-5\r\n"},
      {u"жук", "\xEF\xBB\xBFжук=A.B|-5\r\n"},
      {u"ÿþ", "\xEF\xBB\xBFÿþ=A.B|-5\r\n"},
  };
  for (const auto& c : cases) {
    TSymbolTable table;
    table.AddSymbol(c.Key, u"A.B", -5);
    EXPECT_EQ(ToIndexBytes(table), c.File);
    EXPECT_THAT(FromIndexBytes(c.File).GetSymbols(c.Key), ElementsAre(TSymbolInfo{u"A.B", -5}));
  }
  EXPECT_EQ(ToIndexBytes({}), "");
}

// A small alphabet gives many equal prefixes, and many keys that start other keys.
TEST(IndexFile, ALargeTableIsSortedByItsLowerCasedLinesAndRoundTrips) {
  // The generator keeps its default seed, so every run builds the same table.
  std::minstd_rand random;
  const auto word = [&random](std::u16string_view letters, unsigned longest) {
    std::u16string text(1 + random() % longest, u' ');
    for (char16_t& c : text) c = letters[random() % letters.size()];
    return text;
  };
  TSymbolTable table;
  for (int i = 0; i < 20000; ++i) {
    table.AddSymbol(word(u"aaaaaaaA_1äЖ", 12), word(u"bB.", 3), i - 9);
  }

  const std::string file = ToIndexBytes(table);
  std::vector<std::u16string> lines = Split(LowerCase(DecodeTextFile(file)), u'\n');
  // The file ends with a line break, which leaves an empty last piece after splitting.
  lines.pop_back();
  EXPECT_EQ(lines.size(), table.Count());
  EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));

  const TSymbolTable loaded = FromIndexBytes(file);
  for (std::uint32_t i = 0; i < table.Count(); ++i) {
    // Several units may share a key, so the entry only has to be among those found.
    ASSERT_THAT(
        loaded.GetSymbols(table[i].Key),
        testing::Contains(TSymbolInfo{std::u16string(table[i].UnitName), table[i].Position}));
  }
}

// Lines may end in CR, LF or both, and the last one needs no end. The first equals sign ends the
// key and the first bar ends the unit. Whatever follows must be a plain number, so "1x" and "4|5"
// both give 0. A line without an equals sign becomes an entry with empty key and unit.
TEST(IndexFile, TheReaderRejectsNothing) {
  const std::u16string text =
      u"a=NoPosition\ra=Bad|1x\nUpper=U|2\r\nno equals|3\r\nb=X=Y|4|5\r\nc=Last|6";
  for (const TEncoding encoding : {TEncoding::Ansi, TEncoding::Utf16BE}) {
    const TSymbolTable table =
        FromIndexBytes(std::string(ByteOrderMark(encoding)) + *Encode(text, encoding));
    EXPECT_THAT(table.GetSymbols(u"a"),
                ElementsAre(TSymbolInfo{u"NoPosition", 0}, TSymbolInfo{u"Bad", 0}));
    EXPECT_THAT(table.GetSymbols(u"Upper"), ElementsAre(TSymbolInfo{u"U", 2}));
    EXPECT_THAT(table.GetSymbols(u""), ElementsAre(TSymbolInfo{u"", 0}));
    EXPECT_THAT(table.GetSymbols(u"b"), ElementsAre(TSymbolInfo{u"X=Y", 0}));
    EXPECT_THAT(table.GetSymbols(u"c"), ElementsAre(TSymbolInfo{u"Last", 6}));
    EXPECT_EQ(table.Count(), 6);
  }
}

}  // namespace
}  // namespace DelphiTavrel
