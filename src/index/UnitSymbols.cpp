#include "index/UnitSymbols.h"

#include "index/IncludeHandler.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Text.h"
#include "syntax/tree/TreeBuilder.h"

namespace DelphiTavrel {

using namespace Platform;
using namespace Syntax;

TUnitSymbols::TUnitSymbols(std::u16string_view fileName) {
  if (!FileExists(fileName)) return;
  try {
    AddUnit(
        *TPasSyntaxTreeBuilder::Run(fileName, /*interfaceOnly=*/true,
                                    std::make_shared<TIncludeHandler>(ExtractFilePath(fileName))));
  } catch (const ESyntaxTreeException& error) {
    FParseError =
        Concat(u"Error while parsing file \"", fileName, u"\" at line ", IntToStr(error.Line()),
               u" col ", IntToStr(error.Col()), u" - \"", error.Message(), u"\"");
    AddUnit(*error.SyntaxTree());
  }
}

void TUnitSymbols::AddUnit(const TSyntaxNode& root) {
  const auto* section = static_cast<const TCompoundSyntaxNode*>(root.FindNode(ntInterface));
  // A section has an end only if all of it has parsed.
  if (!section || section->EndLine == 0) return;

  FUnitName = root.GetAttribute(anName);
  for (const TNodePtr& child : section->ChildNodes()) {
    if (child->Typ() == ntMethod) {
      AddNamed(*child);
    } else {
      for (const TNodePtr& declaration : child->ChildNodes()) AddDeclaration(*declaration);
    }
  }
  FNames = LowerCase(FNames);
}

void TUnitSymbols::AddDeclaration(const TSyntaxNode& declaration) {
  const TSyntaxNodeType typ = declaration.Typ();
  if (typ == ntConstant || typ == ntResourceString || typ == ntVariable) {
    if (const TSyntaxNode* name = declaration.FindNode(ntName)) {
      Add(ValueOf(*name), name->Line, declaration.Col);
    }
  } else if (typ == ntTypeDecl && !declaration.HasAttribute(anForwarded)) {
    AddNamed(declaration);
    AddEnumValues(declaration);
  }
}

void TUnitSymbols::AddEnumValues(const TSyntaxNode& owner) {
  for (const TNodePtr& type : owner.ChildNodes()) {
    if (type->Typ() != ntType) continue;
    if (type->GetAttribute(anName) == AttributeValueStrings[atEnum]) {
      for (const TNodePtr& value : type->ChildNodes()) {
        if (value->Typ() == ntIdentifier) AddNamed(*value);
      }
    } else if (SameText(type->GetAttribute(anType), u"set")) {
      AddEnumValues(*type);
    }
  }
}

void TUnitSymbols::AddNamed(const TSyntaxNode& node) {
  Add(node.GetAttribute(anName), node.Line, node.Col);
}

void TUnitSymbols::Add(std::u16string_view name, int line, int col) {
  FNames += name;
  FSymbols.push_back({static_cast<std::uint32_t>(name.size()), PackPosition(line, col)});
}

void TUnitSymbols::AddTo(TSymbolTable& table) const {
  const char16_t* name = FNames.data();
  for (const TSymbol& symbol : FSymbols) {
    table.AddSymbol({name, symbol.Length}, FUnitName, symbol.Position);
    name += symbol.Length;
  }
}

}  // namespace DelphiTavrel
