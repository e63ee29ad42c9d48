/*
 * Checks the look-ahead of TkvPasLex, and how one lexer takes over from another with InitFrom.
 * InitAhead starts looking after the current token and AheadNext moves on past junk, while the
 * lexer's own token, symbols and position stay as they were. InitAhead has to be called again once
 * the lexer has moved.
 */
#include <gtest/gtest.h>

#include "syntax/Sources.h"
#include "syntax/lexer/AheadLexer.h"

namespace Syntax {
namespace {

TEST(AheadLexer, SkipsJunkWithoutMovingTheLexer) {
  TkvPasLex lexer;
  lexer.SetOrigin(u"E {c} : {$IFDEF A}x{$ENDIF} read");
  lexer.InitAhead();
  EXPECT_EQ(lexer.AheadTokenID(), ptColon);
  lexer.AheadNext();
  EXPECT_EQ(lexer.AheadGenID(), ptRead);
  lexer.AheadNext();
  // The first of these two calls reaches the end, and the second has to stay there.
  lexer.AheadNext();
  EXPECT_EQ(lexer.AheadTokenID(), ptNull);
  EXPECT_EQ(lexer.Token(), u"E");
  EXPECT_EQ(lexer.CharAhead(), u'{');
  lexer.NextNoSpace();
  EXPECT_EQ(lexer.Token(), u"{c}");
}

TEST(AheadLexer, WorksOnItsOwnCopyOfTheDefines) {
  TkvPasLex lexer;
  lexer.SetOrigin(u"{$DEFINE A}{$IFDEF A}a{$UNDEF A}{$DEFINE B}{$ELSE}b{$ENDIF}{$IFDEF B}c");
  lexer.NextNoJunk();
  lexer.InitAhead();
  // Ahead of the lexer A is undefined and B defined, so b is skipped and c is found. The lexer
  // itself still stands at a, where A is defined and B is not.
  EXPECT_EQ(lexer.AheadToken(), u"c");
  EXPECT_TRUE(lexer.IsDefined(u"A"));
  EXPECT_FALSE(lexer.IsDefined(u"B"));
  lexer.NextNoJunk();
  EXPECT_EQ(lexer.Token(), u"c");
}

TEST(AheadLexer, CopiesNoNamesForEachNewSymbol) {
  std::string text;
  for (int i = 0; i < 100'000; ++i) text += "a{$DEFINE S" + std::to_string(i) + "}";
  TkvPasLex lexer;
  for (lexer.SetOrigin(FromUtf8(text)); lexer.TokenID() != ptNull; lexer.NextNoJunk()) {
    // Copying all names here would add up to about 100,000 * 100,000 / 2, or five billion copies.
    lexer.InitAhead();
  }
  EXPECT_TRUE(lexer.IsDefined(u"S99999"));
}

TEST(AheadLexer, NeitherEntersNorLeavesAnIncludedText) {
  TkvPasLex lexer;
  lexer.SetIncludeHandler(IncludeFiles({{"f", "b"}}));
  lexer.SetOrigin(u"a{$I f}c");
  lexer.InitAhead();
  // From a, the look-ahead passes over the include and finds c. From b, inside the included text,
  // it stops at that text's end and doesn't go on to c.
  EXPECT_EQ(lexer.AheadToken(), u"c");
  lexer.NextNoJunk();
  lexer.InitAhead();
  EXPECT_EQ(lexer.Token(), u"b");
  EXPECT_EQ(lexer.AheadTokenID(), ptNull);
}

TEST(InitFrom, GoesOnAfterTheOtherLexersTokenAndCountsItsLineBreakOnce) {
  TkvBasePasLex first;
  first.SetOrigin(u"\nread\n  b");
  first.NextNoJunk();

  TkvBasePasLex second;
  second.InitFrom(first);
  EXPECT_EQ(second.TokenID(), ptIdentifier);
  EXPECT_EQ(second.ExID(), ptRead);
  // The new lexer takes over the kind of the token but not its text, and the next step goes on
  // behind it.
  EXPECT_EQ(second.TokenLen(), 0);
  second.NextNoJunk();
  EXPECT_EQ(second.Token(), u"b");
  EXPECT_EQ(second.PosXY(), (TTokenPoint{3, 3}));
}

}  // namespace
}  // namespace Syntax
