// Constants, variables, labels and exports.

#include "syntax/tree/TreeBuilder.h"

namespace Syntax {

// Keeps the declarations and drops the attributes between them.
void TPasSyntaxTreeBuilder::ConstSection() {
  const auto node = FStack.Open(ntConstants);
  TSyntaxNode content(ntUnknown);
  Collect(content, [this] { Inherited::ConstSection(); });
  TNodeList children = content.ExtractChildren();
  while (TNodePtr child = children.PopFront()) {
    // Only direct children are tested, so an attribute node deeper inside a declaration would
    // stay.
    if (child->Typ() != ntAttributes) node->AddChild(std::move(child));
  }
}

void TPasSyntaxTreeBuilder::ConstantDeclaration() {
  const auto node = FStack.Open(ntConstant);
  Inherited::ConstantDeclaration();
}

void TPasSyntaxTreeBuilder::ConstantName() {
  AddNameLeaf();
  Inherited::ConstantName();
}

void TPasSyntaxTreeBuilder::ConstantValue() {
  const auto node = FStack.Open(ntValue);
  Inherited::ConstantValue();
}

void TPasSyntaxTreeBuilder::ResourceDeclaration() {
  const auto node = FStack.Open(ntResourceString);
  Inherited::ResourceDeclaration();
}

void TPasSyntaxTreeBuilder::ResourceValue() {
  const auto node = FStack.Open(ntValue);
  Inherited::ResourceValue();
}

void TPasSyntaxTreeBuilder::VarSection() {
  const auto node = FStack.Open(ntVariables);
  // VarDeclaration adds one node for each group such as "A, B: Integer". They are gathered aside,
  // so that the section itself receives only the single variables.
  TSyntaxNode groups(ntUnknown);
  Collect(groups, [this] { Inherited::VarSection(); });
  SplitVariableGroups(groups);
}

// Of "absolute" only a target that is a single name is kept.
void TPasSyntaxTreeBuilder::SplitVariableGroups(TSyntaxNode& groups) {
  for (const TNodePtr& group : groups.ChildNodes()) {
    // Null when the group has no absolute clause or its target is more than a name, and then no
    // node is added for it below.
    const TSyntaxNode* target = group->FindNode({ntAbsolute, ntValue, ntExpression, ntIdentifier});
    TNodeList variables = SplitGroup(*group, ntVariable, {ntType, ntValue});
    for (const TNodePtr& variable : variables) {
      // Each variable gets its own copy, because a node belongs to one parent.
      if (target) FStack.PlaceAtToken(variable->AddChild(ntAbsolute)).AddChild(Copy(*target));
    }
    FStack.Peek().AddChildren(std::move(variables));
  }
}

void TPasSyntaxTreeBuilder::VarDeclaration() {
  const auto node = FStack.Open(ntVariables);
  Inherited::VarDeclaration();
}

void TPasSyntaxTreeBuilder::VarName() {
  AddNameLeaf();
  Inherited::VarName();
}

void TPasSyntaxTreeBuilder::VarAbsolute() {
  const auto node = FStack.Open(ntAbsolute);
  Inherited::VarAbsolute();
}

void TPasSyntaxTreeBuilder::LabelId() {
  // The label's text is read before the inherited call takes it. GotoStatement also calls this
  // rule, so the target of a goto becomes the same kind of node as a declared label.
  FStack.AddValuedChild(ntLabel, Lexer().Token());
  Inherited::LabelId();
}

void TPasSyntaxTreeBuilder::ExportsClause() {
  const auto node = FStack.Open(ntExports);
  Inherited::ExportsClause();
}

void TPasSyntaxTreeBuilder::ExportsElement() {
  const auto node = FStack.Open(ntElement);
  Inherited::ExportsElement();
}

void TPasSyntaxTreeBuilder::ExportsName() {
  // Holds the parts only until they are joined. For "Unit1.Foo" ExportsNameId adds two leaves, and
  // the open node gets the single name "Unit1.Foo".
  TSyntaxNode parts(ntUnknown);
  Collect(parts, [this] { Inherited::ExportsName(); });
  FStack.Peek().SetAttribute(anName, JoinChildNamesDotted(parts));
}

void TPasSyntaxTreeBuilder::ExportsNameId() {
  AddNamedLeaf(ntUnknown);
  Inherited::ExportsNameId();
}

void TPasSyntaxTreeBuilder::Identifier() {
  // Adds the leaf first, while the identifier is still the current token.
  AddNamedLeaf(ntIdentifier);
  Inherited::Identifier();
}

}  // namespace Syntax
