/*
 * Builds the nodes for generic parameters, their constraints and type arguments. Most rules here
 * open a node, run the inherited rule and close the node, so that nested rules add their nodes
 * beneath it. TypeParam also rearranges what it has collected, because one rule covers several
 * names.
 */
#include "syntax/tree/TreeBuilder.h"

namespace Syntax {

void TPasSyntaxTreeBuilder::TypeParams() {
  const auto node = FStack.Open(ntTypeParams);
  Inherited::TypeParams();
}

// In "T, U: class" each name after the first gets a node of its own, with a copy of the
// constraints.
void TPasSyntaxTreeBuilder::TypeParam() {
  TSyntaxNode& first = FStack.AddChild(ntTypeParam);
  Collect(first, [this] { Inherited::TypeParam(); });

  // Both pointers stay valid below: taking the children out and adding them again moves their
  // ownership, not the nodes.
  const TSyntaxNode* firstName = first.FindNode(ntType);
  const TSyntaxNode* constraints = first.FindNode(ntConstraints);
  TNodeList furtherNames;
  TNodeList children = first.ExtractChildren();
  while (TNodePtr child = children.PopFront()) {
    if (child->Typ() == ntType && child.get() != firstName) {
      furtherNames.PushBack(std::move(child));
    } else {
      first.AddChild(std::move(child));
    }
  }
  while (TNodePtr name = furtherNames.PopFront()) {
    TSyntaxNode& parameter = FStack.AddChild(ntTypeParam);
    parameter.AddChild(std::move(name));
    // The first parameter keeps the original constraints. For "K, V: class" K has them and V gets
    // the copy.
    if (constraints) parameter.AddChild(Copy(*constraints));
  }
}

void TPasSyntaxTreeBuilder::ConstraintList() {
  const auto node = FStack.Open(ntConstraints);
  Inherited::ConstraintList();
}

void TPasSyntaxTreeBuilder::ClassConstraint() {
  const auto node = FStack.Open(ntClassConstraint);
  Inherited::ClassConstraint();
}

void TPasSyntaxTreeBuilder::ConstructorConstraint() {
  const auto node = FStack.Open(ntConstructorConstraint);
  Inherited::ConstructorConstraint();
}

void TPasSyntaxTreeBuilder::RecordConstraint() {
  const auto node = FStack.Open(ntRecordConstraint);
  Inherited::RecordConstraint();
}

void TPasSyntaxTreeBuilder::TypeArgs() {
  const auto node = FStack.Open(ntTypeArgs);
  Inherited::TypeArgs();
}

}  // namespace Syntax
