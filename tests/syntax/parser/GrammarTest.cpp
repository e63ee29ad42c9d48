/*
 * Checks which texts the parser accepts and where it first complains about the others. Each case
 * is a fragment put between a fixed beginning and end, parsed as a whole file, and compared with
 * the first message only, since later ones are often mere consequences. An empty expectation means
 * that nothing was reported or raised. Messages marked "fatal" were raised as an exception and
 * ended the parse.
 */
#include <gtest/gtest.h>

#include "syntax/parser/Messages.h"

namespace Syntax {
namespace {

// The cases stand on line 2.
void ExpectFirstMessages(const std::string& before, const std::string& after,
                         std::initializer_list<TCase> cases) {
  // The line break after the beginning makes a column count from the first character of the case
  // itself, so "2:8" is its eighth character. The beginning must therefore hold no line break of
  // its own.
  for (const TCase& c : cases) {
    std::string source = before;
    source.append("\n").append(c.Source).append(" ").append(after);
    EXPECT_EQ(FirstMessage(source), c.Result) << c.Source;
  }
}

// Compares the whole list of messages, not just the first. A sample without an entry in the map
// must give none, not even a note.
TEST(Grammar, TheSamplesParseWithoutAnError) {
  const std::map<std::string_view, std::string> notes{
      {"Harbour.pas",
       "note 4:1 Currently not supported {$R *.res}\n"
       "note 5:1 Currently not supported {$H+,B-}\n"
       "note 167:16 Currently not supported {$IFOPT R+}"},
      {"Port.dpk", "note 4:1 Currently not supported {$DESCRIPTION 'A package'}"}};
  for (const std::string_view name : Samples) {
    EXPECT_EQ(Messages(ReadSample(name)), notes.contains(name) ? notes.at(name) : "") << name;
  }
}

// At the end of the text the place is one past the last character: "unit U; interface" has 17, so
// the message stands at 1:18. The form "in 'a'" is refused in the uses clause of a unit, though
// programs may have it.
TEST(Grammar, Files) {
  const TCase cases[] = {
      {"", ""},
      {"unit U; interface implementation end.", ""},
      {"unit U deprecated 'use V'; interface implementation begin X; end.", ""},
      {"library L; exports F; end.", ""},
      {"package P; end.", ""},
      {"program P; asm end.", ""},
      {"program P; end.", "1:12 'Begin' expected found 'end'"},
      {"unit U; interface", "fatal 1:18 'Implementation' expected found 'end of file'"},
      {"unit U; interface uses A in 'a';", "1:26 'SemiColon' expected found 'in'"},
      {"unit U; interface implementation finalization end.",
       "1:34 'Point' expected found 'finalization'"},
  };
  for (const TCase& c : cases) EXPECT_EQ(FirstMessage(c.Source), c.Result) << c.Source;
}

// Order and context matter in several cases: index must come before name in exports, a parameter
// without a type needs a modifier such as var, and a var parameter takes no default value.
TEST(Grammar, Declarations) {
  ExpectFirstMessages(
      "program P;", "begin end.",
      {
          {"procedure P stdcall overload begin end;", ""},
          {"resourcestring S = 'a'; [A] var V: T;", ""},
          {"const A;", "2:8 InvalidConstantDeclaration found ;"},
          {"resourcestring S = 1;", "2:20 InvalidCharString found 1"},
          {"label 'a';", "2:7 InvalidLabelId found 'a'"},
          {"class var A: T;", "2:7 InvalidProcedureDeclarationSection found var"},
          {"procedure P(A);", "2:14 'Colon' expected found ')'"},
          {"procedure P(var A: T = 1);", "2:22 'RoundClose' expected found '='"},
          {"procedure P; library;", "2:14 'Begin' expected found 'library'"},
          {"exports F name 'f' index 1;", "2:20 'SemiColon' expected found 'index'"},
      });
}

// A subrange may start with 'a', which the lexer delivers as AsciiChar, but not with 'aa', a
// StringConst. With the wrong type parameter 5, "T<A: class, 5>" is not taken for a declaration at
// all, so the message stands at the T in 2:1 and not at the 5.
TEST(Grammar, Types) {
  ExpectFirstMessages(
      "program P; type", "begin end.",
      {
          {"T = 'a'..'z'; U = #0..#31; V = A.B..C;", ""},
          {"T = record; U = record(V); W = object(X);", ""},
          {"T = ;", "2:5 InvalidTypeKind found ;"},
          {"T = packed Byte;", "2:12 InvalidStructuredType found Byte"},
          {"T = 'aa'..'zz';", "2:9 'SemiColon' expected found '..'"},
          {"T = record Public: Boolean; end;", "2:18 'End' expected found ':'"},
          {"T = record F: procedure; Message: Byte; end;", "2:33 'SemiColon' expected found ':'"},
          {"T = class class Foo; end;", "2:17 InvalidProcedureMethodDeclaration found Foo"},
          {"T = class class 1; end;", "2:17 InvalidClassMethodHeading found 1"},
          {"T = class function F; end;", "2:21 'Colon' expected found ';'"},
          {"T = interface [A(1)][B] end;", "2:25 InvalidClassMethodHeading found end"},
          {"T<A: class, 5> = class end;", "2:1 'Begin' expected found 'T'"},
          {"procedure P<A: class,,record>;", "2:22 'Greater' expected found ','"},
          {"[A, type: B]", "2:5 'Identifier' expected found 'type'"},
          {"[A(B = 1, 2)]", "2:11 'Identifier' expected found '2'"},
      });
}

// A width such as ":10" is accepted in call arguments, not in an assignment, and not after the
// comparison "A = B". In the last case the word after "@" doesn't close the asm block: "asm jmp @
// end." has 14 characters, and the text runs out at 2:15.
TEST(Grammar, Statements) {
  ExpectFirstMessages("program P; begin", "end.",
                      {
                          {"; ; if a then ; if a then else c; const c = 1; d = 2;", ""},
                          {"x := a as TFoo as TBar; x := a < b > c; x := a = b = c;", ""},
                          {"10 x;", "2:1 InvalidLabeledStatement found 10"},
                          {"for i := 1 until 2 do;", "2:12 InvalidForStatement found until"},
                          {"try A; end;", "2:8 InvalidTryStatement found end"},
                          {"case x of 1: a 2: b end;", "2:16 'End' expected found '2'"},
                          {"x := y:10;", "2:7 'SemiColon' expected found ':'"},
                          {"Write(A = B:5);", "2:12 'RoundClose' expected found ':'"},
                          {"asm jmp @", "fatal 2:15 'End' expected found 'end of file'"},
                      });
}

// An opening bracket may start a list, a record or a plain expression. Without a closing bracket
// "(1, 2" is not entered, so the message stands at the bracket in 2:1 and not at the end of the
// text.
TEST(Grammar, TypedConstants) {
  ExpectFirstMessages("const C: T =", "",
                      {
                          {"(a div b);", ""},
                          {"((1 + 2), (X: 1), ((Y: 2; Z: (3, 4))));", ""},
                          {"(1) shl 2;", ""},
                          {"(a = b);", "2:4 'RoundClose' expected found '='"},
                          {"(1) div 2;", "2:5 'SemiColon' expected found 'div'"},
                          {"(1, 2", "2:1 'SemiColon' expected found '('"},
                      });
}

}  // namespace
}  // namespace Syntax
