// Classes, records and interfaces, with their members.

#include "syntax/tree/TreeBuilder.h"

namespace Syntax {
namespace {

// Moves each member under the nearest visibility section before it.
void GroupMembersByVisibility(TSyntaxNode& type) {
  // Members in front of the first visibility section stay directly under the type.
  TSyntaxNode* section = &type;
  // The children are taken out first, because the loop fills the same node again.
  TNodeList members = type.ExtractChildren();
  while (TNodePtr child = members.PopFront()) {
    if (child->HasAttribute(anVisibility)) {
      // Later members go into the section just added: "A, private, B, C, public, D" becomes A,
      // private with B and C, and public with D.
      section = &type.AddChild(std::move(child));
    } else {
      section->AddChild(std::move(child));
    }
  }
}

}  // namespace

void TPasSyntaxTreeBuilder::ClassForward() {
  // Marks the node that is already open and opens none for the type, so a forward declaration has
  // no type node from here.
  FStack.Peek().SetAttribute(anForwarded, atTrue);
  Inherited::ClassForward();
}

void TPasSyntaxTreeBuilder::InterfaceForward() {
  FStack.Peek().SetAttribute(anForwarded, atTrue);
  Inherited::InterfaceForward();
}

void TPasSyntaxTreeBuilder::DispInterfaceForward() {
  FStack.Peek().SetAttribute(anForwarded, atTrue);
  Inherited::DispInterfaceForward();
}

void TPasSyntaxTreeBuilder::ClassType() {
  const auto node = OpenWith(ntType, anType, atClass);
  try {
    Inherited::ClassType();
  } catch (...) {
    // A syntax error can leave the rule by an exception. Grouping here gives the partly built
    // class the same shape as a complete one before the error goes on.
    GroupMembersByVisibility(*node);
    throw;
  }
  GroupMembersByVisibility(*node);
}

// The open node is the one that StructuredType has made.
void TPasSyntaxTreeBuilder::RecordType() {
  Inherited::RecordType();
  GroupMembersByVisibility(FStack.Peek());
}

void TPasSyntaxTreeBuilder::RecordAlignValue() {
  // Reads the number while it is still the current token; the inherited call takes it.
  FStack.Peek().SetAttribute(anAlign, Lexer().Token());
  Inherited::RecordAlignValue();
}

void TPasSyntaxTreeBuilder::InterfaceType() {
  // Both kinds of interface come through this rule, so the keyword has to be looked at before the
  // inherited call takes it.
  const auto node =
      OpenWith(ntType, anType, TokenID() == ptDispinterface ? atDispInterface : atInterface);
  Inherited::InterfaceType();
}

void TPasSyntaxTreeBuilder::InterfaceGUID() {
  const auto node = FStack.Open(ntGuid);
  Inherited::InterfaceGUID();
}

void TPasSyntaxTreeBuilder::ClassHelper() {
  const auto node = FStack.Open(ntHelper);
  Inherited::ClassHelper();
}

void TPasSyntaxTreeBuilder::ClassField() {
  // "A, B: Integer" is one group in the grammar. It is collected aside and split, so the type gets
  // a field node for each name, each with the type.
  TSyntaxNode group(ntFields);
  Collect(group, [this] { Inherited::ClassField(); });
  FStack.Peek().AddChildren(SplitGroup(group, ntField, {ntType}));
}

void TPasSyntaxTreeBuilder::FieldName() {
  AddNameLeaf();
  Inherited::FieldName();
}

void TPasSyntaxTreeBuilder::ClassMethodHeading() {
  const auto node = FStack.OpenCompound(ntMethod);
  Inherited::ClassMethodHeading();
  // The end is known only after the inherited rule has run, and has to be set while the method
  // node is still open.
  SetCompoundEndPosition();
}

void TPasSyntaxTreeBuilder::ClassFunctionHeading() {
  // The heading gets no node of its own; its kind becomes an attribute of the open node.
  FStack.Peek().SetAttribute(anKind, atFunction);
  Inherited::ClassFunctionHeading();
}

void TPasSyntaxTreeBuilder::ClassProcedureHeading() {
  FStack.Peek().SetAttribute(anKind, atProcedure);
  Inherited::ClassProcedureHeading();
}

void TPasSyntaxTreeBuilder::ClassMemberModifier() {
  FStack.Peek().SetAttribute(anClass, atTrue);
  Inherited::ClassMemberModifier();
}

void TPasSyntaxTreeBuilder::VisibilityStrictPrivate() {
  // The section node gets no members while parsing, since they are added beside it.
  // GroupMembersByVisibility finds it by this attribute and moves them in. A new kind of section
  // has to set the attribute too, or its members end up in the section before it.
  const auto node = OpenWith(ntStrictPrivate, anVisibility, atTrue);
  Inherited::VisibilityStrictPrivate();
}

void TPasSyntaxTreeBuilder::VisibilityPrivate() {
  const auto node = OpenWith(ntPrivate, anVisibility, atTrue);
  Inherited::VisibilityPrivate();
}

void TPasSyntaxTreeBuilder::VisibilityStrictProtected() {
  const auto node = OpenWith(ntStrictProtected, anVisibility, atTrue);
  Inherited::VisibilityStrictProtected();
}

void TPasSyntaxTreeBuilder::VisibilityProtected() {
  const auto node = OpenWith(ntProtected, anVisibility, atTrue);
  Inherited::VisibilityProtected();
}

void TPasSyntaxTreeBuilder::VisibilityPublic() {
  const auto node = OpenWith(ntPublic, anVisibility, atTrue);
  Inherited::VisibilityPublic();
}

void TPasSyntaxTreeBuilder::VisibilityPublished() {
  const auto node = OpenWith(ntPublished, anVisibility, atTrue);
  Inherited::VisibilityPublished();
}

void TPasSyntaxTreeBuilder::ClassProperty() {
  const auto node = FStack.Open(ntProperty);
  Inherited::ClassProperty();
}

void TPasSyntaxTreeBuilder::PropertyName() {
  SetMemberName();
  Inherited::PropertyName();
}

void TPasSyntaxTreeBuilder::AccessSpecifier() {
  // Any other specifier still gets a node, so that its content stays apart from the property's own
  // children. The word is tested before the inherited call takes it.
  const auto node = FStack.Open(ExID() == ptRead    ? ntRead
                                : ExID() == ptWrite ? ntWrite
                                                    : ntUnknown);
  Inherited::AccessSpecifier();
}

void TPasSyntaxTreeBuilder::IndexSpecifier() {
  const auto node = FStack.Open(ntIndex);
  Inherited::IndexSpecifier();
}

void TPasSyntaxTreeBuilder::StorageDefault() {
  const auto node = FStack.Open(ntDefault);
  Inherited::StorageDefault();
}

void TPasSyntaxTreeBuilder::ImplementsSpecifier() {
  const auto node = FStack.Open(ntImplements);
  Inherited::ImplementsSpecifier();
}

}  // namespace Syntax
