/*
 * Checks how expressions become trees: priorities, brackets, calls, literals and typed constants.
 * Each case is the value of a constant, so it runs through the whole parser before its tree is
 * compared. The last tests cover the places of operators that have no token of their own and lists
 * that can't be turned into a tree.
 */
#include <gmock/gmock.h>

#include "syntax/tree/TreeText.h"

namespace Syntax {
namespace {

// The path of node kinds leads down to the expression, so an expected text starts with its topmost
// operator.
void ExpectExpressions(std::initializer_list<TCase> cases, TDetail detail = Shape) {
  ExpectTrees("const C =", ";", {ntConstants, ntConstant, ntValue, ntExpression}, cases, detail);
}

// Operators of equal priority group to the left, so "a - b - c" subtracts b first. A unary plus
// leaves no node.
TEST(ExpressionTrees, FollowThePrioritiesAndGroupToTheLeft) {
  ExpectExpressions({
      {"a + b * c", "Add(a, Mul(b, c))"},
      {"a - b - c", "Sub(Sub(a, b), c)"},
      {"a * b / c div d mod e and f shl g shr h",
       "Shr(Shl(And(Mod(Div(FDiv(Mul(a, b), c), d), e), f), g), h)"},
      {"a or b xor c + d = e", "Equal(Add(Xor(Or(a, b), c), d), e)"},
      {"a = b <> c > d <= e >= f in g is h < i",
       "Lower(Is(In(GreaterEqual(LowerEqual(Greater(NotEqual(Equal(a, b), c), d), e), f), g), h), "
       "i)"},
      {"-a * +b", "Mul(UnaryMinus(a), b)"},
      {"not a.b and not -c", "And(Not(Dot(a, b)), Not(UnaryMinus(c)))"},
      {"a as B as C", "As(As(a, B), C)"},
      {"(a) as B", "As(Expressions({a}), Type[B])"},
  });
}

// In "a + (b) * c" the bracket must not turn what stands before it into a call; in "f(a).b" it
// must, so that the dot applies to the result.
TEST(ExpressionTrees, AClosingBracketCompletesOnlyACall) {
  ExpectExpressions({
      {"a + (b) * c", "Add(a, Mul(Expressions({b}), c))"},
      {"not (x as T).Ok", "Not(Dot(Expressions({As(x, T)}), Ok))"},
      {"f(a).b", "Dot(Call(f, Expressions({a})), b)"},
      {"f()[1]", "Indexed({1}, Call(f, Expressions))"},
  });
}

// Indexed holds its indexes first and the indexed part last, while Call starts with what is
// called. A named argument gives two children, so "c := 1, d:10:2" shows three for two arguments.
TEST(ExpressionTrees, Designators) {
  ExpectExpressions({
      {"a.b.end", "Dot(a, Dot(b, end))"},
      {"p^.x[i, j]", "Dot(Deref(p), Indexed({i}, {j}, x))"},
      {"a.b(c := 1, d:10:2)", "Call(Dot(a, b), Expressions({c}, {1}, {d}))"},
      {"p^(a)(b)", "Call(Call(Deref(p), Expressions({a})), Expressions({b}))"},
      {"@a = @@b", "Equal(Addr(a), b)"},
      {"L<Integer>.Create", "Dot(Generic(L, TypeArgs(Type[Integer])), Create)"},
      {"String(p)", "Call(Type[String], Expressions({p}))"},
      {"inherited F(a)", "Inherited(F, RoundOpen, Expressions({a}), RoundClose)"},
  });
}

// Adjoining string parts and character codes merge into one literal, and doubled quotes become
// single. A multi-line string keeps its doubled quotes.
TEST(ExpressionTrees, Literals) {
  ExpectExpressions({
      {"[$FF, 1E+5..nil, []]", "Set(Element({$FF}), Element({1E+5}, {nil}), Element({Set}))"},
      {"'it''s'#13^M'x'", "'it's#13^Mx'"},
      {"'' + ''''", "Add('', ''')"},
      {"'''x'''", "''x''"},
      {"'''abcdef'", "''abcdef'"},
      {"'''\n a''b\n '''", "'\n a''b\n '"},
      {"function(A: T): R stdcall begin end",
       "AnonymousMethod[convention=stdcall](Parameters(Parameter(Name:A, Type[T])), "
       "ReturnType(Type[R]), Statements)"},
  });
}

// Bounds of a range and fields of inner records are added flat: "(2..3, 4)" gives three children,
// and two records in a list give two fields side by side.
TEST(ExpressionTrees, TypedConstants) {
  ExpectTrees(
      "const C: T =", ";", {ntConstants, ntConstant, ntValue},
      {
          {"(1, (2..3, 4))", "Expressions({1}, Expressions({2}, {3}, {4}))"},
          {"(X: 1; Y: (Z: 2))",
           "Field:X[type=name]({1}), Field:Y[type=name](Field:Z[type=name]({2}))"},
          {"((X: 1), (X: 2))", "Expressions(Field:X[type=name]({1}), Field:X[type=name]({2}))"},
          {"(1 + 2) * 3", "{Mul(Expressions({Add(1, 2)}), 3)}"},
      });
}

// An inserted operator stands where its expression starts, and a string at the token after it.
TEST(ExpressionTrees, Places) {
  // The call has no token of its own, so it gets 2:1, the start of the expression, though f stands
  // at 2:5. The string gets 2:11, the place of the closing bracket.
  ExpectExpressions(
      {{"1 + f('s' )", "Add@2:3(1@2:1, Call@2:1(f@2:5, Expressions@2:7(@2:7{'s'@2:11})))"}},
      WithPlaces);
}

// Both lists start in column 7: one lacks an operand, the other an operator. The finished call of
// x stays in the tree. The assertion text holds a source line number, so only its beginning is
// compared.
TEST(ExpressionTrees, AListThatIsNoExpressionFailsAtItsStart) {
  EXPECT_EQ(TreeOf("x; if a + then"), "Unit(Call(x), If({})) ! 1:7 Incomplete expression");
  EXPECT_THAT(TreeOf("x; if 'a' b then"),
              testing::StartsWith("Unit(Call(x), If({b})) ! 1:7 Assertion failure "
                                  "(src/syntax/tree/ExpressionTools.cpp, line "));
}

}  // namespace
}  // namespace Syntax
