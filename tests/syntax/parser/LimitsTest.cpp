// Without their guards these texts overflow the stack, or take from minutes to for ever.

#include <gmock/gmock.h>

#include <algorithm>

#include "syntax/parser/Messages.h"

namespace Syntax {
namespace {

TEST(ParserLimits, ARepetitionThatTakesNoTokenEnds) {
  const TCase cases[] = {
      {"begin ^ := 1; end", "2:7 'SemiColon' expected found '^'"},
      {"type T = class constructor A = B; end; begin end",
       "2:16 'Identifier' expected found 'constructor'"},
      {"procedure P<T: ,>; begin end; begin end", "2:16 'Greater' expected found ','"},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(FirstMessage("program P;\n" + c.Source + "."), c.Result);
    // The ahead parser has no handler that could end it.
    EXPECT_EQ(FirstMessage("F(procedure\n" + c.Source + ");"), c.Result);
  }
}

TEST(ParserLimits, DirectivesInARowNeedNoStack) {
  EXPECT_EQ(
      Messages("a" + Repeat("{$DEFINE A}{$IFDEF A}{$UNDEF A}{$ELSE}{$ENDIF}", 40'000) + "\nb;"),
      "2:1 'SemiColon' expected found 'b'");

  const std::string messages = Messages("a" + Repeat("{$H+}", 200'000) + ";");
  EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n') + 1, 200'000);
  EXPECT_THAT(messages, testing::EndsWith("note 1:999997 Currently not supported {$H+}"));
}

TEST(ParserLimits, NestedAheadParsesDoNotMultiply) {
  EXPECT_EQ(Messages(Repeat("F(procedure begin ", 40) + Repeat("end);", 40)), "");
  EXPECT_EQ(Messages(Repeat("F(procedure begin {$DEFINE A}{$IFDEF A}{$UNDEF A}", 40) +
                     Repeat("{$ENDIF} end);", 40)),
            "");
  EXPECT_EQ(Messages("x := " + Repeat("a < a(", 40) + "1" + Repeat(")", 40) + ";"), "");
}

// The outer ahead-parse doesn't follow the include, so it sees "a < b ;" where the parser later
// meets "a < b > ;".
TEST(ParserLimits, AnAheadParseIsRememberedOnlyForTheSameDefines) {
  struct TCounter : TkvSimplePasPar {
    void TypeArgs() override {
      ++Lists;
      TkvSimplePasPar::TypeArgs();
    }
    int Lists = 0;
  } parser;
  parser.SetIncludeHandler(IncludeFiles({{"f", "{$DEFINE G}"}}));
  parser.Run(u"", Platform::TStringStream(
                      u"F(procedure begin {$I f} x := a < b {$IFDEF G}>{$ENDIF}; end);"));
  EXPECT_EQ(parser.Lists, 1);
}

TEST(ParserLimits, ATableOfConstantsTakesLinearTime) {
  EXPECT_EQ(Messages("const C: T = (" + Repeat("(1,2),", 100'000) + "(1,2));"), "");
}

TEST(ParserLimits, NestingTooDeepIsFatalAtTheCurrentToken) {
  EXPECT_THAT(Messages("const C =" + Repeat("\n (", 100'000)),
              testing::MatchesRegex("fatal [0-9]{3,4}:2 Nesting too deep"));
}

}  // namespace
}  // namespace Syntax
