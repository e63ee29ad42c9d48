/*
 * Checks the lexer by feeding it short texts and comparing what comes out with expected strings.
 * Many tests flatten the token stream into one line of kinds, token texts and messages, so an
 * expected string also fixes where a message falls between tokens. Handlers and modes are set
 * before SetOrigin, because SetOrigin already scans the first token and may report on it. Later
 * tests question the lexer about single words and tokens, and the last one runs it over random
 * texts.
 */
#include <gtest/gtest.h>

#include <random>

#include "syntax/Sources.h"
#include "syntax/lexer/Lexer.h"

namespace Syntax {
namespace {

// Every token but blanks, as Kind<text>, each after the messages it caused.
std::string Tokens(const std::u16string& text, bool asmCode = false) {
  std::string result;
  TkvBasePasLex lexer;
  lexer.SetAsmCode(asmCode);
  // The lexer reports while it scans, and the loop below appends a token only after its scan, so
  // the message comes out first. The handler gets the column before the line, hence the swap in
  // LineAndColumn.
  lexer.OnMessage = [&](const void*, TMessageEventType, std::u16string_view msg, int x, int y) {
    Append(result, "[" + ToUtf8(msg) + " " + LineAndColumn(y, x) + "]");
  };
  for (lexer.SetOrigin(text); lexer.TokenID() != ptNull; lexer.Next()) {
    if (lexer.TokenID() == ptSpace) continue;
    Append(result, ToUtf8(TokenKindName(lexer.TokenID())) + "<" + ToUtf8(lexer.Token()) + ">");
  }
  return result;
}

void ExpectTokens(std::initializer_list<TCase> cases) {
  for (const TCase& c : cases) EXPECT_EQ(Tokens(FromUtf8(c.Source)), c.Result) << c.Source;
}

// Inserting or removing a kind shifts the numbers behind it and fails here. A kind added behind
// ptXor would escape both this test and Words.EachIsSpelledLikeItsKind, which stops at ptXor.
TEST(TokenKinds, KeepTheirOrderAndNames) {
  EXPECT_EQ(ptCRLFCo, 43);
  EXPECT_EQ(ptDelayed, 75);
  EXPECT_EQ(ptNull, 126);
  EXPECT_EQ(ptXor, 218);
  EXPECT_EQ(TokenKindName(ptCRLFCo), u"CRLFCo");
  EXPECT_EQ(TokenKindFullName(ptBegin), u"ptBegin");
}

// The longest match wins: "::=..." splits into ":", ":=", ".." and ".". A character outside the
// basic plane is two UTF-16 units, so the emoji gives two Unknown tokens in columns 1 and 2, each
// turned into U+FFFD by the conversion to UTF-8.
TEST(Scanners, Punctuation) {
  ExpectTokens({
      {"", ""},
      {"()[](. .)",
       "RoundOpen<(> RoundClose<)> SquareOpen<[> SquareClose<]> SquareOpen<(.> SquareClose<.)>"},
      {"+-*/,;=", "Plus<+> Minus<-> Star<*> Slash</> Comma<,> SemiColon<;> Equal<=>"},
      {"::=...@@@", "Colon<:> Assign<:=> DotDot<..> Point<.> DoubleAddressOp<@@> AddressOp<@>"},
      {"<<=<>>>=", "Lower<<> LowerEqual<<=> NotEqual<<>> Greater<>> GreaterEqual<>=>"},
      {"!?\\`~\"", "Symbol<!> Symbol<?> Symbol<\\> Symbol<`> Symbol<~> Symbol<\">"},
      {"} |", "[Illegal character 1:1] Error<}> [Unknown Character 1:3] Unknown<|>"},
      {"😀", "[Unknown Character 1:1] Unknown<\uFFFD> [Unknown Character 1:2] Unknown<\uFFFD>"},
      {"^Integer ^M; ^[",
       "PointerSymbol<^> Identifier<Integer> AsciiChar<^M> SemiColon<;> PointerSymbol<^> "
       "SquareOpen<[>"},
      {"&begin &&a_1 größe€ _x",
       "Identifier<&begin> Identifier<&&a_1> Identifier<größe€> Identifier<_x>"},
  });
}

// A sign joins a number only as part of an exponent with a digit behind it, and it makes the
// number a Float: "1E+5" is one token, "1E+x" is three. In "$FE+1" the E is a hex digit, so the
// plus stays an operator.
TEST(Scanners, Numbers) {
  ExpectTokens({
      {"1..2", "IntegerConst<1> DotDot<..> IntegerConst<2>"},
      {"1.5 1.2.3 1e5 1_000", "Float<1.5> Float<1.2.3> IntegerConst<1e5> IntegerConst<1_000>"},
      {"$Ff_0g %10_12", "IntegerConst<$Ff_0> Identifier<g> IntegerConst<%10_1> IntegerConst<2>"},
      {"#13#$0Dx#", "AsciiChar<#13> AsciiChar<#$0D> Identifier<x> AsciiChar<#>"},
      {"1E+5 2.5e-10", "Float<1E+5> Float<2.5e-10>"},
      {"1E+x", "IntegerConst<1E> Plus<+> Identifier<x>"},
      {"$FE+1", "IntegerConst<$FE> Plus<+> IntegerConst<1>"},
  });
}

// One plain character in quotes is an AsciiChar, anything else a StringConst. Three quotes open a
// multi-line string only when a line break follows. It closes at three quotes with nothing but
// blanks before them, so the line of four quotes in the fourth case is still content.
TEST(Scanners, Strings) {
  ExpectTokens({
      {"'' '''' 'a' 'it''s' '''x'''",
       "StringConst<''> StringConst<''''> AsciiChar<'a'> StringConst<'it''s'> "
       "StringConst<'''x'''>"},
      {"'", "[Unterminated string 1:1] StringConst<'>"},
      {"'a''\nb", "[Unterminated string 1:1] StringConst<'a''> CRLF<\n> Identifier<b>"},
      {"'''\n''\n''''\n\n \t'''|",
       "StringConst<'''\n''\n''''\n\n \t'''> [Unknown Character 5:6] Unknown<|>"},
      {"'''\r\na'''b",
       "[Non-whitespace characters before closing quotes 1:1] StringConst<'''\r\na'''> "
       "Identifier<b>"},
      {"'''\na", "[Unterminated string 1:1] StringConst<'''\na>"},
  });
  // Only asm mode knows double-quoted strings; elsewhere the quote is a Symbol. A backslash
  // escapes the next quote but not a line break, so the second string ends unterminated at the end
  // of its line.
  EXPECT_EQ(Tokens(u"\"a\\\";\" \"b\\\n", true),
            "StringDQConst<\"a\\\";\"> [Unterminated string 1:8] StringDQConst<\"b\\> CRLF<\n>");
}

// Comment kinds don't nest: each ends at its own closing mark, whatever openers it holds. In
// "(*)a" the star can't serve both marks, so the comment runs to the end of the text, and the
// message follows at column 5.
TEST(Scanners, Comments) {
  ExpectTokens({
      {"{a (* b}(*{**)//c}\r\n",
       "BorComment<{a (* b}> AnsiComment<(*{**)> SlashesComment<//c}> CRLF<\r\n>"},
      {"(*)a", "AnsiComment<(*)a> [Unexpected file end 1:5]"},
      {"{a\nb", "BorComment<{a\nb> [Unexpected file end 2:2]"},
      {"{$H+", "CompDirect<{$H+>"},
  });

  std::string texts;
  TkvBasePasLex lexer;
  lexer.OnComment = [&](const void*, std::u16string_view text) {
    Append(texts, ToUtf8(text), "|");
  };
  // SetOrigin reports {a}, and the one NextNoJunk passes all the rest. X is not defined, so the
  // comment in the skipped branch is not reported.
  lexer.SetOrigin(u"{a}(* b *){$IFDEF X}{hidden}{$ENDIF}//c\n");
  lexer.NextNoJunk();
  EXPECT_EQ(texts, "a| b |c");
}

TEST(Scanners, CountLinesAndColumns) {
  std::string places;
  TkvBasePasLex lexer;
  lexer.SetOrigin(u"a\tb\r\n c\rd\n\n{\r\n} e {$IFDEF\nX}{$ENDIF}f");
  for (int i = 0; i < 8; ++i, lexer.NextNoJunk()) {
    Append(places, LineAndColumn(lexer.PosXY().Y, lexer.PosXY().X));
    if (lexer.FirstInLine()) places += "^";
  }
  EXPECT_EQ(places, "1:1^ 1:3 2:2^ 3:1^ 6:3 7:11 7:12 7:12");
}

TEST(Words, EachIsSpelledLikeItsKind) {
  int reserved = 0;
  int directives = 0;
  TkvBasePasLex lexer;
  for (int i = 0; i <= ptXor; ++i) {
    const auto kind = static_cast<TptTokenKind>(i);
    // These two would be counted by accident: the text "Identifier" is itself a ptIdentifier, and
    // "Unknown" is an identifier whose ExID is ptUnknown.
    if (kind == ptIdentifier || kind == ptUnknown) continue;
    lexer.SetOrigin(std::u16string(TokenKindName(kind)));
    if (lexer.TokenID() == kind) ++reserved;
    if (lexer.TokenID() == ptIdentifier && lexer.ExID() == kind) ++directives;
  }
  EXPECT_EQ(reserved, 65);
  EXPECT_EQ(directives, 94);
}

// A digit must be there but may be a different one, so "Int65" gives ptInt64 while "begin1" is no
// keyword. The reversed "nigeb" shows that the same letters in another order don't match.
TEST(Words, IgnoreCaseAndWhichDigit) {
  const struct {
    std::u16string Text;
    TptTokenKind TokenID;
    TptTokenKind ExID;
  } cases[] = {
      {u"bEGIN", ptBegin, ptUnknown},          {u"sealed", ptSealed, ptUnknown},
      {u"READONLY", ptIdentifier, ptReadonly}, {u"inline", ptInline, ptInline},
      {u"Int65", ptIdentifier, ptInt64},       {u"begin1", ptIdentifier, ptUnknown},
      {u"nigeb", ptIdentifier, ptUnknown},     {u"\xBF", ptIdentifier, ptUnknown},
  };
  TkvBasePasLex lexer;
  for (const auto& c : cases) {
    lexer.SetOrigin(c.Text);
    EXPECT_EQ(lexer.TokenID(), c.TokenID) << ToUtf8(c.Text);
    EXPECT_EQ(lexer.ExID(), c.ExID) << ToUtf8(c.Text);
  }
}

TEST(Lexer, DescribesItsToken) {
  const TCase cases[] = {
      {"Word", "OrdIdent Ordinal"},
      {"Cardinal", ""},
      {"#1", "Ordinal"},
      {"Real48", "Real"},
      {"WideString", "String"},
      {"ShortString", ""},
      {"'it''s'", "String it''s"},
      {"OleVariant", "Variant"},
      {"xor", "Add"},
      {"as", "Mul Relative"},
      {"{$h+}", "Directive $H+"},
      {"(*$h-*)", "Directive $H-"},
      {"{$IFDEF A}", "Directive"},
      {"{$IF A}", ""},
  };
  for (const TCase& c : cases) {
    TkvBasePasLex lexer;
    lexer.SetOrigin(FromUtf8(c.Source));
    // Facts are joined in the order of the queries below, so an expected string must keep that
    // order. A doubled quote stays doubled in StringContent, and CompilerDirective comes back in
    // upper case without its brackets.
    std::string facts;
    if (lexer.IsOrdIdent()) Append(facts, "OrdIdent");
    if (lexer.IsOrdinalType()) Append(facts, "Ordinal");
    if (lexer.IsRealType()) Append(facts, "Real");
    if (lexer.IsStringType()) Append(facts, "String");
    if (lexer.IsVariantType()) Append(facts, "Variant");
    if (lexer.IsAddOperator()) Append(facts, "Add");
    if (lexer.IsMulOperator()) Append(facts, "Mul");
    if (lexer.IsRelativeOperator()) Append(facts, "Relative");
    if (lexer.IsCompilerDirective()) Append(facts, "Directive");
    const std::string content = ToUtf8(lexer.StringContent()) + ToUtf8(lexer.CompilerDirective());
    if (!content.empty()) Append(facts, content);
    EXPECT_EQ(facts, c.Result) << c.Source;
  }
}

// Each text has a heap block of exactly its size, so AddressSanitizer sees any read past its end.
TEST(Lexer, AnyTextEndsInNullWithAllItsCharactersInTokens) {
  const std::u16string_view pieces[] = {
      u"'",  u"'''", u"\"", u"\\",   u"{",   u"}",      u"(*",       u"*)",         u"(",
      u"*",  u"$",   u"{$", u"(*$",  u"IF ", u"ELSE",   u"DEFINED(", u"RTLVERSION", u"//",
      u"\r", u"\n",  u" ",  u"^",    u"#",   u"&",      u"%",        u"1",          u"E",
      u"+",  u".",   u"<",  u"\x7F", u"é",   u"\xD800", u"\xDC00"};
  // The standard fixes this generator's sequence, so the fixed seed gives the same texts in every
  // run.
  std::mt19937 random(1);
  for (int i = 0; i < 50'000; ++i) {
    // Even a text without pieces is thus longer than the seven char16_t that libstdc++ keeps
    // inside the string object.
    std::u16string text(8, u' ');
    for (auto count = random() % 9; count > 0; --count) {
      text += pieces[random() % std::size(pieces)];
    }

    TkvBasePasLex lexer;
    lexer.SetAsmCode(i % 2 == 0);
    std::u16string seen;
    for (lexer.SetOrigin(text); lexer.TokenID() != ptNull; lexer.Next()) {
      // An empty token would leave the lexer where it is and the loop without an end.
      ASSERT_GT(lexer.TokenLen(), 0) << ToUtf8(text);
      seen += lexer.Token();
    }
    // Reading on after the end must stay at ptNull.
    lexer.Next();
    ASSERT_EQ(lexer.TokenID(), ptNull) << ToUtf8(text);
    ASSERT_EQ(seen, text);
  }
}

}  // namespace
}  // namespace Syntax
