/*
 * Checks the syntax tree's nodes by themselves: attributes, lookup by path, extraction and
 * cloning. Most tests build a tiny tree by hand, while the clone is taken from a parsed sample
 * unit. Results are mostly compared as printed text.
 */
#include <gtest/gtest.h>

#include "syntax/tree/TreeBuilder.h"
#include "syntax/tree/TreeText.h"

namespace Syntax {
namespace {

TEST(Nodes, AnAttributeKeepsItsFirstPlaceAndMayBeEmpty) {
  TSyntaxNode node(ntMethod);
  node.SetAttribute(anKind, atProcedure);
  node.SetAttribute(anPath, u"");
  // Setting a key again replaces its value in place, so kind still prints before path.
  node.SetAttribute(anKind, atFunction);
  EXPECT_EQ(Print(node), "Method[kind=function path=]");
  EXPECT_TRUE(node.HasAttribute(anPath));
  EXPECT_FALSE(node.HasAttribute(anName));
}

TEST(Nodes, APathBacktracksAndHasWildcardsExceptAtItsEnd) {
  TSyntaxNode root(ntUnit);
  root.AddChild(ntType).AddChild(ntBounds).AddChild(ntName);
  const TSyntaxNode& wanted = root.AddChild(ntType).AddChild(ntValue).AddChild(ntIdentifier);
  // The first Type leads through Bounds to a Name, a dead end, so the search has to return and try
  // the second Type.
  EXPECT_EQ(root.FindNode({ntType, ntUnknown, ntIdentifier}), &wanted);
  EXPECT_EQ(root.FindNode({ntType, ntUnknown}), nullptr);
  EXPECT_EQ(root.FindNode(ntBounds), nullptr);
}

TEST(Nodes, ChildrenKeepTheirOrderWhenOneIsExtracted) {
  TSyntaxNode root(ntUnit);
  root.AddChild(ntIf);
  const TSyntaxNode& middle = root.AddChild(ntThen);
  root.AddChild(ntElse);
  root.AddChild(ntFor);
  const TNodePtr extracted = root.ExtractChild(&middle);
  // Extraction leaves the parent pointer as it was, so that pointer doesn't prove that a node is
  // still among the children.
  EXPECT_EQ(extracted->ParentNode(), &root);
  EXPECT_EQ(root.ExtractChild(&middle), nullptr);
  EXPECT_THROW(root.AddChild(nullptr), Platform::EAssertionFailed);
  EXPECT_EQ(Print(root), "Unit(If, Else, For)");
}

TEST(Nodes, ACloneOfASubtreeIsCompleteAndStandsAlone) {
  TNodePtr root = TPasSyntaxTreeBuilder().Run(Platform::TStringStream(ReadSample("Harbour.pas")));
  const TSyntaxNode& section = *root->FindNode(ntImplementation);
  const std::string text = Print(section, WithPlaces);
  const TNodePtr clone = section.Clone();
  // The original goes before the clone is printed, so a pointer still shared between them would
  // dangle.
  root.reset();
  EXPECT_EQ(Print(*clone, WithPlaces), text);
  EXPECT_EQ(clone->ParentNode(), nullptr);
  EXPECT_EQ(clone->FindNode(ntUses)->ParentNode(), clone.get());
}

}  // namespace
}  // namespace Syntax
