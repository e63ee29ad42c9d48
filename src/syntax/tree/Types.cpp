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

// Folds the parts of a dotted name into one node. Only the first part's children are kept, and a
// type among them, as in "array of T", counts as a further part.
void TPasSyntaxTreeBuilder::TypeId() {
  const auto node = FStack.Open(ntType);
  Inherited::TypeId();

  std::u16string name;
  if (const TNodePtr first = node->ExtractChild(node->FindNode(ntType))) {
    name = first->GetAttribute(anName);
    for (TNodePtr& child : first->ExtractChildren()) node->AddChild(std::move(child));
  }
  for (TNodePtr& child : node->ExtractChildren()) {
    if (child->Typ() == ntType) {
      name.append(u".").append(child->GetAttribute(anName));
    } else {
      node->AddChild(std::move(child));
    }
  }
  node->SetAttribute(anName, ApplyHandleString(std::move(name)));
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
