/*
 * Checks the trees that statements give, as tables of source text and printed tree. Each text is
 * set into the body of a small program, parsed, and compared with the printed children of the
 * Statements node. The later tables add places and the partial trees that remain after a syntax
 * error. An expected text in braces is an expression node.
 */
#include <gtest/gtest.h>

#include "syntax/tree/TreeText.h"

namespace Syntax {
namespace {

void ExpectStatements(std::initializer_list<TCase> cases, TDetail detail = Shape) {
  ExpectTrees("program P; begin", " end.", {ntStatements}, cases, detail);
}

// G, with no semicolon before the closing end, stays a bare expression, while F(a); becomes a
// Call. The label 10 and the inline code leave no node. In the var statement a and b each get the
// type, but share one Assign behind them.
TEST(StatementTrees, SimpleStatements) {
  ExpectStatements({
      {"a.b := c", "Assign(LHS(Dot(a, b)), RHS({c}))"},
      {"F(a);; G", "Call(Call(F, Expressions({a}))), EmptyStatement, {G}"},
      {"(a as T).F;", "Call(Dot({As(a, T)}, F))"},
      {"F(procedure begin a := 1 end);",
       "Call(Call(F, Expressions({AnonymousMethod(Statements(Assign(LHS(a), RHS({1}))))})))"},
      {"10: goto L; inline(1/2)", "Call(Goto(Label:L))"},
      {"inherited; inherited F;", "Inherited, Inherited(Call(F))"},
      {"asm mov a, b end", "Statements[type=asm]"},
      {"var a, b: T := 1; const c = 2",
       "Variables(Variable(Name:a, Type[T]), Variable(Name:b, Type[T]), Assign({1})), "
       "Constant(Name:c, Value({2}))"},
  });
}

// A qualified loop variable gives the flat siblings a, Dot, i, unlike the nested Dot(a, b) of an
// assignment. An inline loop variable puts Name and Type straight under Variables, with no
// Variable between.
TEST(StatementTrees, ConditionsAndLoops) {
  ExpectStatements({
      {"if a then b else begin end", "If({a}, Then(Call(b)), Else(Statements))"},
      {"case a of 1, 2..3: b; 4: ; else c; end",
       "Case({a}, CaseSelector(CaseLabels(CaseLabel({1}), CaseLabel({2}, {3})), Call(b)), "
       "CaseSelector(CaseLabels(CaseLabel({4})), EmptyStatement), CaseElse(Statements(Call(c))))"},
      {"for a.i := 1 to 2 do b;", "For(a, Dot, i, From({1}), To({2}), Call(b))"},
      {"for var i: T := 2 downto 1 do;",
       "For(Variables(Name:i, Type[T]), From({2}), DownTo({1}), EmptyStatement)"},
      {"for i in a do b;", "For(i, In({a}), Call(b))"},
      {"while a do b;", "While({a}, Call(b))"},
      {"repeat a; until b", "Repeat(Statements(Call(a)), {b})"},
      {"with a, b do c;", "With(Expressions({a}, {b}), Call(c))"},
  });
}

TEST(StatementTrees, Exceptions) {
  ExpectStatements({
      {"try raise a at b finally end", "Try(Statements(Raise({a}, At({b}))), Finally(Statements))"},
      {"try except a; end", "Try(Statements, Except(Statements(Call(a))))"},
      {"try except on E: T do raise; on U do; else end",
       "Try(Statements, Except(ExceptionHandler(Variable(Name:E, Type[T]), Raise), "
       "ExceptionHandler(Type[U], EmptyStatement), Else(Statements)))"},
  });
}

// A compound node ends where the token after it starts: "begin end ;" ends at 2:20, the semicolon,
// not at its end keyword. An empty block therefore starts and ends at the same place. The Assign
// made for an inline variable has no place and prints 0:0.
TEST(StatementTrees, Places) {
  ExpectStatements(
      {
          {"a := b; F;", "Assign@2:1(LHS@2:1(a@2:1), RHS@2:6(@2:6{b@2:6})), Call@2:9(F@2:9)"},
          {"var a := 1", "Variables@2:1(Variable@2:5(Name:a@2:5), Assign@0:0(@2:10{1@2:10}))"},
          {"try finally end", "Try@2:1(Statements@2:5-2:5, Finally@2:13(Statements@2:13-2:13))"},
          {"asm end; begin end ;", "Statements[type=asm]@2:1-2:8, Statements@2:10-2:20"},
      },
      WithPlaces);
}

// What was finished before the error stays. "Illegal expression" gives the start of the failing
// statement, 2:4, while a missing token is reported where another was found, as with the semicolon
// at 2:11.
TEST(StatementTrees, WhatAFailureLeaves) {
  ExpectStatements({
      {"a; b := ;", "Call(a), Assign(LHS(b)) ! 2:4 Illegal expression"},
      {"a; b := (c;", "Call(a) ! 2:11 'RoundClose' expected found ';'"},
      {"var a: ;", "Variables ! 2:8 InvalidTypeKind found ;"},
      {"if a do", "If({a}, Then) ! 2:6 'Then' expected found 'do'"},
  });
}

}  // namespace
}  // namespace Syntax
