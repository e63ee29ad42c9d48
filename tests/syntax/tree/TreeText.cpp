/*
 * Turns syntax trees into one line of text, so that tests can compare whole trees as strings.
 * Print and Children call each other down the tree, with Head giving a node's label and Place its
 * position. TreeOf parses a source and prints the wanted part, also after a syntax error.
 * ExpectTrees runs a table of cases through it.
 */
#include "syntax/tree/TreeText.h"

#include <gtest/gtest.h>

#include "syntax/tree/TreeBuilder.h"

namespace Syntax {
namespace {

// Indexed directly by the node type, so the entries must stand in the order of the enumeration.
constexpr const char* TypeNames[] = {
#define NODE_TYPE(Name) #Name,
#include "syntax/tree/NodeTypes.def"
};

// Indexed by the attribute key. A new key needs its prefix at the same position, or later ones
// print wrongly or are read past the end. The name has an empty prefix and prints bare.
constexpr const char* AttributePrefixes[] = {
    "type=", "class=",   "forwarded=",   "kind=",     "",          "visibility=", "convention=",
    "path=", "binding=", "reintroduce=", "overload=", "abstract=", "inline=",     "align="};

std::string Head(const TSyntaxNode& node) {
  const auto* valued = dynamic_cast<const TValuedSyntaxNode*>(&node);
  const std::u16string_view type = node.GetAttribute(anType);
  if (node.Typ() == ntIdentifier) return ToUtf8(node.GetAttribute(anName));
  // A literal whose class and type attribute don't agree falls through to the general form, so the
  // mismatch shows in the text.
  if (node.Typ() == ntLiteral && valued && type == u"numeric") return ToUtf8(valued->Value);
  if (node.Typ() == ntLiteral && valued && type == u"string") {
    return "'" + ToUtf8(valued->Value) + "'";
  }
  if (node.Typ() == ntLiteral && !valued && type == u"nil") return "nil";

  std::string attributes;
  for (const auto& [key, value] : node.Attributes()) {
    Append(attributes, AttributePrefixes[key] + ToUtf8(value));
  }
  std::string head = TypeNames[node.Typ()];
  if (valued) head += ":" + ToUtf8(valued->Value);
  // Asks the node and not the text, since a lone empty name gives an empty text but still prints
  // as [].
  if (node.HasAttributes()) head += "[" + attributes + "]";
  return head;
}

std::string Place(const TSyntaxNode& node) {
  std::string place = "@" + ToUtf8(node.FileName.View()) + LineAndColumn(node.Line, node.Col);
  if (const auto* compound = dynamic_cast<const TCompoundSyntaxNode*>(&node)) {
    place += "-" + LineAndColumn(compound->EndLine, compound->EndCol);
  }
  return place;
}

std::string Children(const TSyntaxNode& node, TDetail detail) {
  std::string list;
  for (const TNodePtr& child : node.ChildNodes()) Append(list, Print(*child, detail), ", ");
  return list;
}

}  // namespace

// Recurses once per level, so a very deep tree costs stack here.
std::string Print(const TSyntaxNode& node, TDetail detail) {
  const std::string place = detail == WithPlaces ? Place(node) : "";
  // Attributes of an expression node are not printed, so no expected text can check them.
  if (node.Typ() == ntExpression) return place + "{" + Children(node, detail) + "}";
  return Head(node) + place + (node.HasChildren() ? "(" + Children(node, detail) + ")" : "");
}

std::string TreeOf(const std::string& source, std::initializer_list<TSyntaxNodeType> path,
                   TDetail detail) {
  TNodePtr root;
  std::string failure;
  try {
    root = TPasSyntaxTreeBuilder().Run(Platform::TStringStream(source));
  } catch (ESyntaxTreeException& error) {
    // Takes the partial tree out of the error, which is destroyed when this block ends.
    root = error.TakeSyntaxTree();
    failure = " ! " + LineAndColumn(error.Line(), error.Col()) + " " + error.what();
  }
  if (path.size() == 0) return Print(*root, detail) + failure;
  const TSyntaxNode* node = root->FindNode(path);
  // Keeps a path that leads nowhere apart from a node without children, which gives an empty text.
  return (node ? Children(*node, detail) : "no such node") + failure;
}

void ExpectTrees(const std::string& before, const std::string& after,
                 std::initializer_list<TSyntaxNodeType> path, std::initializer_list<TCase> cases,
                 TDetail detail) {
  for (const TCase& c : cases) {
    std::string source = before;
    // The line break makes columns count from the start of the case. The closing text follows
    // directly, so it needs its own leading blank where a case may end in a word.
    source.append("\n").append(c.Source).append(after);
    EXPECT_EQ(TreeOf(source, path, detail), c.Result) << c.Source;
  }
}

}  // namespace Syntax
