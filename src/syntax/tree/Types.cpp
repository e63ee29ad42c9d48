// Type declarations, type names, and the types that have no members.

#include "syntax/tree/TreeBuilder.h"

namespace Syntax {

void TPasSyntaxTreeBuilder::TypeSection() {
  const auto node = FStack.Open(ntTypeSection);
  Inherited::TypeSection();
}

void TPasSyntaxTreeBuilder::TypeDeclaration() {
  const auto node = FStack.OpenCompound(ntTypeDecl);
  node->SetAttribute(anName, Lexer().Token());
  Inherited::TypeDeclaration();
  SetCompoundEndPosition();
}

// Folds the parts of a dotted name into the first. Only its own children are kept, and a type among
// them, as in "array of T", counts as a further part.
void TPasSyntaxTreeBuilder::TypeId() {
  TSyntaxNode parts(ntType);
  try {
    Collect(parts, [this] { Inherited::TypeId(); });
  } catch (...) {
    // The partial tree keeps the parts as they are, under a type without a name.
    TSyntaxNode& unfinished = FStack.AddChild(ntType);
    unfinished.AssignPositionFrom(parts);
    unfinished.AddChildren(parts.ExtractChildren());
    throw;
  }

  TSyntaxNode& type = FStack.AddChild(parts.ExtractChild(parts.FindNode(ntType)));
  parts.AddChildren(type.ExtractChildren());
  // Nearly every name is one word, and its node is right as it is.
  if (!parts.HasChildren() && !OnHandleString) return;

  std::u16string name(type.GetAttribute(anName));
  TNodeList children = parts.ExtractChildren();
  while (TNodePtr child = children.PopFront()) {
    if (child->Typ() == ntType) {
      name.append(u".").append(child->GetAttribute(anName));
    } else {
      type.AddChild(std::move(child));
    }
  }
  type.SetAttribute(anName, ApplyHandleString(std::move(name)));
}

void TPasSyntaxTreeBuilder::TypeIdPart() {
  const auto node = OpenWithToken(ntType, anName);
  Inherited::TypeIdPart();
}

void TPasSyntaxTreeBuilder::SimpleType() {
  const auto node = OpenWithToken(ntType, anName);
  Inherited::SimpleType();
}

void TPasSyntaxTreeBuilder::StructuredType() {
  const auto node = OpenWithToken(ntType, anType);
  Inherited::StructuredType();
}

void TPasSyntaxTreeBuilder::ProceduralType() {
  const auto node = OpenWithToken(ntType, anName);
  Inherited::ProceduralType();
}

void TPasSyntaxTreeBuilder::SubrangeType() {
  const auto node = OpenWith(ntType, anName, atSubRange);
  Inherited::SubrangeType();
}

void TPasSyntaxTreeBuilder::EnumeratedType() {
  const auto node = OpenWith(ntType, anName, atEnum);
  if (ScopedEnums()) node->SetAttribute(anVisibility, u"scoped");
  Inherited::EnumeratedType();
}

void TPasSyntaxTreeBuilder::PointerType() {
  const auto node = OpenWith(ntType, anType, atPointer);
  Inherited::PointerType();
}

void TPasSyntaxTreeBuilder::ClassReferenceType() {
  const auto node = OpenWith(ntType, anType, atClassOf);
  Inherited::ClassReferenceType();
}

void TPasSyntaxTreeBuilder::ArrayBounds() {
  const auto node = FStack.Open(ntBounds);
  Inherited::ArrayBounds();
}

void TPasSyntaxTreeBuilder::ArrayDimension() {
  const auto node = FStack.Open(ntDimension);
  Inherited::ArrayDimension();
}

}  // namespace Syntax
