/*
 * Parses deeply nested but valid texts and a sample unit at the same time, each on its own thread,
 * to show that the limits leave room for them and that the parsers don't disturb each other.
 */
#include <gtest/gtest.h>

#include <future>
#include <vector>

#include "syntax/Sources.h"
#include "syntax/tree/TreeBuilder.h"

namespace Syntax {
namespace {

TEST(TreeThreads, DeepButSoundTextsParseSideBySideInTheBackground) {
  const std::string sources[] = {
      "x := " + Repeat("(", 256) + "1" + Repeat(")", 256) + ";",
      "x := " + Repeat("f(", 256) + "1" + Repeat(")", 256) + ";",
      "x; " + Repeat("if a then begin ", 256) + Repeat("end;", 256),
      "x; " + Repeat("if a then b else ", 1000) + "c;",
      Repeat("f(procedure begin ", 256) + Repeat("end) ", 256) + ";",
      ReadSample("Harbour.pas"),
  };
  std::vector<std::future<TNodePtr>> trees;
  for (const std::string& source : sources) {
    trees.push_back(std::async(std::launch::async, [&source] {
      return TPasSyntaxTreeBuilder().Run(Platform::TStringStream(source));
    }));
  }
  // get() rethrows a parser's exception here, so a text refused as too deep fails the test.
  for (auto& tree : trees) EXPECT_TRUE(tree.get()->HasChildren());
}

}  // namespace
}  // namespace Syntax
