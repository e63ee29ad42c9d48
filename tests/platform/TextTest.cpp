/*
 * Checks the text helpers of the runtime: conversion between bytes and UTF-16, comparison and
 * classes of letters, reading of integers, and the message of a failed assertion. The cases sit at
 * the edges, such as malformed bytes or numbers one past the range, and the tests share no state.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "platform/runtime/Encoding.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Text.h"

namespace Platform {
namespace {

using namespace std::string_view_literals;

TEST(Encoding, AllAnsiBytesRoundTrip) {
  std::string bytes(256, '\0');
  std::iota(bytes.begin(), bytes.end(), '\0');
  // Every byte has to give a character of its own, even one the code page leaves undefined, or the
  // way back would lose it.
  const std::u16string text = Decode(bytes, TEncoding::Ansi);
  EXPECT_EQ(text[0x80], u'€');
  EXPECT_EQ(text[0x9F], u'Ÿ');
  EXPECT_EQ(Encode(text, TEncoding::Ansi), bytes);
  EXPECT_EQ(Encode(u"Ж", TEncoding::Ansi), std::nullopt);
  // U+0080 has no byte, since byte 0x80 already stands for the euro sign.
  EXPECT_EQ(Encode(u"\x80", TEncoding::Ansi), std::nullopt);
}

TEST(Encoding, AMarkChoosesTheEncodingOfAFile) {
  for (const TEncoding encoding : {TEncoding::Utf8, TEncoding::Utf16LE, TEncoding::Utf16BE}) {
    const std::string file = std::string(ByteOrderMark(encoding)) + *Encode(u"aäЖ€😀", encoding);
    EXPECT_EQ(DecodeTextFile(file), u"aäЖ€😀");
  }
  EXPECT_EQ(ToUtf8(u"aäЖ€😀"), "aäЖ€😀");
  EXPECT_EQ(DecodeTextFile("\xFE\xFF\0a"sv), u"a");
  // Without a mark the bytes are read as Ansi, so the two bytes that would be one letter in UTF-8
  // become two characters.
  EXPECT_EQ(DecodeTextFile("\xC3\xA4"), u"Ã¤");
}

TEST(Encoding, MalformedTextDecodesToReplacementCharacters) {
  const struct {
    std::string_view Bytes;
    TEncoding Encoding;
    std::u16string_view Text;
  } cases[] = {
      {"a\x80z", TEncoding::Utf8, u"a\uFFFDz"},
      {"\xE2\x82z\xF0\x9F", TEncoding::Utf8, u"\uFFFDz\uFFFD"},
      {"\xC0\xAF", TEncoding::Utf8, u"\uFFFD\uFFFD"},
      {"\xED\xA0\x80", TEncoding::Utf8, u"\uFFFD\uFFFD\uFFFD"},
      {"\xF4\x90\x80\x80", TEncoding::Utf8, u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\x3D\xD8z\0z"sv, TEncoding::Utf16LE, u"\uFFFDz\uFFFD"},
  };
  // A sequence that is cut short gives one replacement: E2 82 before a z. Bytes that can never
  // start a valid one give one each: two for the overlong C0 AF, four for F4 90 80 80, which lies
  // above U+10FFFF. In UTF-16 a lone surrogate and an odd last byte give one each.
  for (const auto& c : cases) EXPECT_EQ(Decode(c.Bytes, c.Encoding), c.Text);
}

TEST(Text, LetterCaseAndClassesFollowUnicodeInTheCLocale) {
  EXPECT_EQ(LowerCase(u"ÄЖΩ_Z9"), u"äжω_z9");
  EXPECT_TRUE(SameText(u"Größe", u"GRÖßE"));
  // By character code a (0x61) would come after B (0x42), so this holds only if letter case is
  // ignored.
  EXPECT_LT(CompareText(u"a", u"B"), 0);
  EXPECT_LT(CompareText(u"A", u"ab"), 0);
  EXPECT_TRUE(IsLetterOrDigit(u'ж'));
  EXPECT_FALSE(IsLetterOrDigit(u'€'));
}

TEST(Text, ReadsOnlyWholeIntegersThatFit) {
  const std::pair<std::u16string_view, std::optional<std::int32_t>> cases[] = {
      {u" 42", 42},       {u"-2147483648", INT32_MIN},
      {u"$FFFFFFFF", -1}, {u"2147483648", {}},
      {u"", {}},          {u"-", {}},
      {u"12a", {}},       {u"1 ", {}},
  };
  // Hexadecimal may fill all 32 bits, so $FFFFFFFF wraps to -1, while decimal 2147483648 is one
  // too many. A blank is accepted before the number but not after it.
  for (const auto& [text, value] : cases) EXPECT_EQ(TryStrToInt(text), value) << ToUtf8(text);
}

TEST(Errors, AnAssertionNamesItsPlaceInTheProject) {
  EXPECT_THAT([] { Assert(false); }, testing::ThrowsMessage<EAssertionFailed>(testing::StartsWith(
                                         "Assertion failure (tests/platform/TextTest.cpp, line ")));
}

}  // namespace
}  // namespace Platform
