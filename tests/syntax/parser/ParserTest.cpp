/*
 * Checks how the parser behaves around the grammar: going on after an error, looking ahead,
 * stopping after the interface, and reading its input. Most tests compare the complete list of
 * messages, so a message too many fails as well as a missing one.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "syntax/parser/Messages.h"

namespace Syntax {
namespace {

using Platform::TEncoding;
using Platform::TStringStream;

// The unexpected b is reported and then parsed as the next statement, which is why c gets its own
// message. At the end of the text there is nothing to go on with, so the parser raises.
TEST(Parser, GoesOnFromAWrongTokenWithoutTakingIt) {
  EXPECT_EQ(Messages("program P; begin a := 1\nb := 2\nc end"),
            "2:1 'SemiColon' expected found 'b'\n"
            "3:1 'SemiColon' expected found 'c'\n"
            "fatal 3:6 'Point' expected found 'end of file'");
}

TEST(Parser, MarksAnExpectedDirectiveWordExceptAtTheEnd) {
  struct TPackageParser : TkvSimplePasPar {
    void ParseFile() override { ExpectedEx(ptPackage); }
  };
  EXPECT_EQ(Messages("unit", TPackageParser()), "1:1 'EX:Package' expected found 'unit'");
  EXPECT_EQ(Messages("", TPackageParser()), "fatal 1:1 'Package' expected found 'end of file'");
}

TEST(Parser, AnAheadParseIsSilentButRaisesAtTheEnd) {
  EXPECT_EQ(Messages("a\n(b;"), "2:3 'RoundClose' expected found ';'");
  EXPECT_EQ(Messages("a\n(b"), "fatal 2:3 'RoundClose' expected found 'end of file'");
}

// Nothing follows "unit", so Run throws, and the last token that is no junk is still the heading.
// Its offset counts from 0 and equals the length of the junk.
TEST(Parser, FindsTheHeadingBehindAnyJunk) {
  for (const std::string junk :
       {"", " ", "\r\n", "{a}{b} ", "(*a*)", "//a\n", "{$SCOPEDENUMS ON}\n", "{$DEFINE A} ",
        "{$IFDEF A}program{$ENDIF}"}) {
    TkvSimplePasPar parser;
    EXPECT_THROW(parser.Run(u"", TStringStream(junk + "unit")), ESyntaxError) << junk;
    EXPECT_EQ(parser.LastNoJunkPos(), junk.size()) << junk;
    EXPECT_EQ(parser.LastNoJunkLen(), 4) << junk;
  }
}

TEST(Parser, InterfaceOnlyStopsEarlyButNotAtAStrayToken) {
  const TCase cases[] = {
      {"unit U; interface var A: T; implementation ) (", ""},
      {"unit U; interface", ""},
      {"program P(A, B) ) (", ""},
      {"library L; begin", "fatal 1:17 'End' expected found 'end of file'"},
      {"unit U; interface type TA = Byte; TB clas; implementation",
       "1:35 'Implementation' expected found 'TB'"},
  };
  for (const TCase& c : cases) {
    TkvSimplePasPar parser;
    parser.SetInterfaceOnly(true);
    EXPECT_EQ(Messages(c.Source, std::move(parser)), c.Result) << c.Source;
  }
}

// The s suffix keeps the zero bytes inside the strings. Bytes without a mark that are no UTF-8 are
// read as Windows-1252, where 80 is the euro sign. With an explicit encoding the mark stays in the
// text as U+FEFF.
TEST(Parser, DecodesByTheMarkOnlyInTheDefaultEncoding) {
  using namespace std::string_literals;
  EXPECT_EQ(StreamToString(TStringStream("\xEF\xBB\xBF\xC3\xA4"s)), u"ä");
  EXPECT_EQ(StreamToString(TStringStream("\xFF\xFE\xE4\0"s)), u"ä");
  EXPECT_EQ(StreamToString(TStringStream("\xFE\xFF\0\xE4"s)), u"ä");
  EXPECT_EQ(StreamToString(TStringStream("\xE4\x80"s)), u"ä€");
  EXPECT_EQ(StreamToString(TStringStream("\xFF\xFE\xE4\0"s, TEncoding::Utf16LE)), u"\uFEFFä");
}

TEST(Parser, ReadsAnyOtherStreamFromItsFirstByte) {
  std::istringstream stream("{$DEFINE A}{$DEFINE B}");
  // Moves behind the first directive, which is 11 characters long; A is defined only if Run goes
  // back to the start.
  stream.seekg(11);
  TkvSimplePasPar parser;
  parser.Run(u"", stream);
  EXPECT_TRUE(parser.IsDefined(u"A"));
}

}  // namespace
}  // namespace Syntax
