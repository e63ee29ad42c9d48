// File headings, the sections of a unit, and the clauses that name other units.

#include "syntax/tree/TreeBuilder.h"

namespace Syntax {

// Opens no node: the one already on top stands for the file, and only its position is set here, at
// the token where the file begins.
void TPasSyntaxTreeBuilder::UnitFile() {
  FStack.PlaceAtToken(FStack.Peek());
  Inherited::UnitFile();
}

void TPasSyntaxTreeBuilder::DeclaredUnitName() {
  // The parts of the name are gathered aside and joined with dots into one attribute of the node
  // on top, so a heading with A.B yields the single name "A.B".
  TSyntaxNode parts(ntUnknown);
  Collect(parts, [this] { Inherited::DeclaredUnitName(); });
  FStack.Peek().SetAttribute(anName, JoinChildNamesDotted(parts));
}

// These leaves only carry a part of a name to the rule that joins them, so their type does not
// matter.
void TPasSyntaxTreeBuilder::UnitId() {
  AddNamedLeaf(ntUnknown);
  Inherited::UnitId();
}

void TPasSyntaxTreeBuilder::InterfaceSection() {
  const auto node = FStack.OpenCompound(ntInterface);
  Inherited::InterfaceSection();
  // Called before the scope ends, while the section is still the top of the stack. A rule that
  // throws skips this call, but the node is popped all the same.
  SetCompoundEndPosition();
}

void TPasSyntaxTreeBuilder::ImplementationSection() {
  const auto node = FStack.OpenCompound(ntImplementation);
  Inherited::ImplementationSection();
  SetCompoundEndPosition();
}

void TPasSyntaxTreeBuilder::InitializationSection() {
  const auto node = FStack.OpenCompound(ntInitialization);
  Inherited::InitializationSection();
  SetCompoundEndPosition();
}

void TPasSyntaxTreeBuilder::FinalizationSection() {
  const auto node = FStack.OpenCompound(ntFinalization);
  Inherited::FinalizationSection();
  SetCompoundEndPosition();
}

void TPasSyntaxTreeBuilder::UsesClause() {
  const auto node = FStack.OpenCompound(ntUses);
  Inherited::UsesClause();
  SetCompoundEndPosition();
}

void TPasSyntaxTreeBuilder::ProgramUsesClause() {
  const auto node = FStack.OpenCompound(ntUses);
  Inherited::ProgramUsesClause();
  SetCompoundEndPosition();
}

void TPasSyntaxTreeBuilder::UsedUnitName() {
  TSyntaxNode parts(ntUnknown);
  Collect(parts, [this] { Inherited::UsedUnitName(); });
  TSyntaxNode& unit = FStack.AddChild(ntUnit);
  // By now the lexer stands behind the name, so the position that AddChild gave is replaced with
  // that of the scratch node.
  unit.AssignPositionFrom(parts);
  unit.SetAttribute(anName, JoinChildNamesDotted(parts));
}

// Name and path become attributes. An item that fails stays without a name.
void TPasSyntaxTreeBuilder::UsesItem() {
  const auto item = FStack.Open(ntUnit);
  Inherited::UsesItem();
  // UsedUnitName has put a unit node of its own inside this one. It is taken out again and its
  // name moved up, so that units do not nest. The string is copied because the attribute belongs
  // to the node that goes away.
  if (const TNodePtr name = item->ExtractChild(item->FindNode(ntUnit))) {
    item->SetAttribute(anName, std::u16string(name->GetAttribute(anName)));
  }
  if (const TNodePtr path = item->ExtractChild(item->FindNode(ntExpression))) {
    // Only a literal directly under the expression counts as a path, so "Foo in 'Foo.pas'" gets
    // the path Foo.pas. Anything else sets no path, but the expression is removed either way.
    if (const auto* literal = dynamic_cast<const TValuedSyntaxNode*>(path->FindNode(ntLiteral))) {
      item->SetAttribute(anPath, literal->Value);
    }
  }
}

void TPasSyntaxTreeBuilder::ContainsClause() {
  const auto node = FStack.Open(ntContains);
  Inherited::ContainsClause();
}

void TPasSyntaxTreeBuilder::RequiresClause() {
  const auto node = FStack.Open(ntRequires);
  Inherited::RequiresClause();
}

void TPasSyntaxTreeBuilder::RequiresIdentifier() {
  TSyntaxNode parts(ntUnknown);
  Collect(parts, [this] { Inherited::RequiresIdentifier(); });
  FStack.AddChild(ntPackage).SetAttribute(anName, JoinChildNamesDotted(parts));
}

void TPasSyntaxTreeBuilder::RequiresIdentifierId() {
  AddNamedLeaf(ntUnknown);
  Inherited::RequiresIdentifierId();
}

}  // namespace Syntax
