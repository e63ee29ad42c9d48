/*
 * Builds the tree nodes for attributes: each override opens a node or adds a name leaf, then runs
 * the inherited rule, so that what it parses lands under the open node.
 */
#include "syntax/tree/TreeBuilder.h"

namespace Syntax {

void TPasSyntaxTreeBuilder::Attributes() {
  const auto node = FStack.Open(ntAttributes);
  Inherited::Attributes();
}

void TPasSyntaxTreeBuilder::Attribute() {
  const auto node = FStack.Open(ntAttribute);
  Inherited::Attribute();
}

void TPasSyntaxTreeBuilder::AttributeName() {
  // Comes before the inherited call, which takes the name and moves the lexer on.
  AddNameLeaf();
  Inherited::AttributeName();
}

void TPasSyntaxTreeBuilder::AttributeArguments() {
  const auto node = FStack.Open(ntArguments);
  Inherited::AttributeArguments();
}

void TPasSyntaxTreeBuilder::PositionalArgument() {
  const auto node = FStack.Open(ntPositionalArgument);
  Inherited::PositionalArgument();
}

void TPasSyntaxTreeBuilder::NamedArgument() {
  const auto node = FStack.Open(ntNamedArgument);
  Inherited::NamedArgument();
}

void TPasSyntaxTreeBuilder::ArgumentName() {
  AddNameLeaf();
  Inherited::ArgumentName();
}

void TPasSyntaxTreeBuilder::ArgumentExpression() {
  const auto node = FStack.Open(ntValue);
  Inherited::ArgumentExpression();
}

}  // namespace Syntax
