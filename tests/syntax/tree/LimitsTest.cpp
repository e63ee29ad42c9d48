// Without their guards these texts overflow the stack or exhaust the memory.

#include <gtest/gtest.h>

#include <future>

#include "syntax/Sources.h"
#include "syntax/tree/TreeBuilder.h"

namespace Syntax {
namespace {

// Parses on a new thread, so the recursion runs on that thread's stack. get() waits for the end,
// which keeps the captured reference to the source valid, and rethrows in the caller whatever the
// parser threw.
TNodePtr ParseInBackground(const std::string& source) {
  return std::async(
             std::launch::async,
             [&source] { return TPasSyntaxTreeBuilder().Run(Platform::TStringStream(source)); })
      .get();
}

// Turns a syntax error into its message and success into "none". Another kind of exception passes
// through and fails the test.
std::string Failure(const std::string& source) {
  try {
    ParseInBackground(source);
    return "none";
  } catch (const ESyntaxTreeException& error) {
    return error.what();
  }
}

TEST(TreeLimits, EveryKindOfNestingIsBounded) {
  const struct {
    std::string Start;
    std::string Level;
  } cases[] = {
      {"x := ", "("},
      {"x := ", "["},
      {"x := ", "f("},
      {"x := ", "not "},
      {"x := ", "@ "},
      {"x := a", "^ "},
      {"x := a", ".b()"},
      {"x := a", " as a"},
      {"x := ", "1 ."},
      {"x := ", "'ab' string "},
      {"x := ", "a < "},
      {"x := ", "a < a("},
      {"x := ", "a<b>"},
      {"x; ", "begin "},
      {"x; ", "if a then b else "},
      {"x; ", "try except on e do "},
      {"x; ", "f(procedure begin "},
      {"x := ", "procedure const a = "},
      {"x := ", "procedure([a("},
      {"", "procedure p; "},
      {"procedure ", "a."},
      {"function f: ", "file of "},
      {"type ", "t = class type "},
      {"type t = ", "array of "},
      {"type t = ", "record a: "},
      {"type t = ", "procedure(a: array of "},
      {"type t = record ", "case a of 1: ("},
      {"const a: t = ", "(a: "},
  };
  // The texts break off after the last level, so the limit has to strike before the parser reaches
  // the end and complains about that instead.
  for (const auto& c : cases) {
    EXPECT_EQ(Failure(c.Start + Repeat(c.Level, 20'000)), "Nesting too deep") << c.Level;
  }
}

TEST(TreeLimits, ListsAreNoNesting) {
  // Long lists grow sideways, not down. A guard that counted elements as levels would refuse this
  // text.
  EXPECT_EQ(Failure("var [" + Repeat("A, ", 100'000) + "A] " + Repeat("v, ", 100'000) + "v: T;"),
            "none");
}

TEST(TreeLimits, AFlatExpressionIsBuiltClonedAndDestroyedWithoutStack) {
  // Enough for even the smallest frame per term to overflow 8 MB.
  constexpr int additions = 300'000;
  // Each further addition takes the sum so far as its child, so 300,000 of them give a chain of as
  // many Add nodes without one bracket. The parsed tree dies at the end of this statement and the
  // clone at the end of the test, both on the test's own thread.
  const TNodePtr clone = ParseInBackground("x := a" + Repeat(" + a", additions) + ";")->Clone();
  int depth = 0;
  const TSyntaxNode* node = clone->FindNode({ntAssign, ntRHS, ntExpression, ntAdd});
  for (; node; node = node->FindNode(ntAdd)) ++depth;
  EXPECT_EQ(depth, additions);
}

TEST(TreeLimits, CopiesForGroupsOfNamesHaveABudget) {
  const auto records = [](int depth) {
    return "var v: " + Repeat("record a, b: ", depth) + "T" + Repeat(" end", depth) + ";";
  };
  // Each of the names a and b gets its own copy of the type behind them, so the innermost type
  // doubles with each level: about a thousand copies at depth 10, about 10^12 at depth 40.
  EXPECT_EQ(Failure(records(10)), "none");
  EXPECT_EQ(Failure(records(40)), "Nesting too deep");
}

}  // namespace
}  // namespace Syntax
