#include "index/UnitSymbols.h"

#include "index/IncludeHandler.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Text.h"
#include "syntax/tree/TreeBuilder.h"

namespace DelphiTavrel {

using namespace Platform;
using namespace Syntax;

// Walks and frees each piece of the interface section as soon as it is built. Whole trees would
// cost more in fresh memory than the parse costs in all.
class TUnitSymbols::TReader : private TPasSyntaxTreeBuilder {
 public:
  explicit TReader(TUnitSymbols& unit) : FUnit(unit) { SetOnComment({}); }

  void Read(std::u16string_view fileName) {
    RunOnFile(fileName, /*interfaceOnly=*/true,
              std::make_shared<TIncludeHandler>(ExtractFilePath(fileName)));
  }

 private:
  // The unit gets its symbols only when all of the section has parsed.
  void InterfaceSection() override {
    TPasSyntaxTreeBuilder::InterfaceSection();
    FUnit.FUnitName = FStack.Peek().GetAttribute(anName);
    for (char16_t& c : FNames) c = LowerCase(c);
    FUnit.FNames = std::move(FNames);
    FUnit.FSymbols = std::move(FSymbols);
  }

  void InterfaceDeclaration() override {
    TPasSyntaxTreeBuilder::InterfaceDeclaration();
    for (const TNodePtr& child : FStack.Peek().ExtractChildren()) {
      if (child->Typ() == ntMethod) {
        AddNamed(*child);
      } else {
        AddDeclarations(child->ChildNodes());
      }
    }
  }

  // NOLINTBEGIN(bugprone-parent-virtual-call): passing over the builder is the point.

  // One const section may hold thousands, so those of the interface don't wait for its end.
  void ConstSection() override {
    if (FStack.Peek().Typ() != ntInterface) return TPasSyntaxTreeBuilder::ConstSection();
    const auto section = FStack.Open(ntConstants);
    TkvSimplePasPar::ConstSection();
  }
  void ConstantDeclaration() override {
    TPasSyntaxTreeBuilder::ConstantDeclaration();
    if (FStack.Peek().Typ() == ntConstants) AddDeclarations(FStack.Peek().ExtractChildren());
  }

  // Parameters and fields are not indexed, so these rules only recognise.
  void ConstParameter() override { TkvSimplePasPar::ConstParameter(); }
  void OutParameter() override { TkvSimplePasPar::OutParameter(); }
  void ValueParameter() override { TkvSimplePasPar::ValueParameter(); }
  void VarParameter() override { TkvSimplePasPar::VarParameter(); }
  void ParameterName() override { TkvSimplePasPar::ParameterName(); }
  void FieldName() override { TkvSimplePasPar::FieldName(); }

  // NOLINTEND(bugprone-parent-virtual-call)

  // Headers have a directive for each symbol, and nobody reads that it is not supported.
  void HandleCompDirect(TkvBasePasLex& sender) override { sender.Next(); }

  void AddDeclarations(const TNodeList& nodes) {
    for (const TNodePtr& node : nodes) AddDeclaration(*node);
  }

  void AddDeclaration(const TSyntaxNode& declaration) {
    const TSyntaxNodeType typ = declaration.Typ();
    if (typ == ntConstant || typ == ntResourceString || typ == ntVariable) {
      const TSyntaxNode& name = *declaration.FindNode(ntName);
      Add(ValueOf(name), name.Line, declaration.Col);
    } else if (typ == ntTypeDecl && !declaration.HasAttribute(anForwarded)) {
      AddNamed(declaration);
      AddEnumValues(declaration);
    }
  }

  void AddEnumValues(const TSyntaxNode& owner) {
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

  void AddNamed(const TSyntaxNode& node) { Add(node.GetAttribute(anName), node.Line, node.Col); }

  void Add(std::u16string_view name, int line, int col) {
    FNames += name;
    FSymbols.push_back({static_cast<std::uint32_t>(name.size()), PackPosition(line, col)});
  }

  TUnitSymbols& FUnit;
  std::u16string FNames;
  std::vector<TSymbol> FSymbols;
};

TUnitSymbols::TUnitSymbols(std::u16string_view fileName) {
  if (!FileExists(fileName)) return;
  try {
    TReader(*this).Read(fileName);
  } catch (const EParserException& error) {
    FParseError =
        Concat(u"Error while parsing file \"", fileName, u"\" at line ", IntToStr(error.Line()),
               u" col ", IntToStr(error.Col()), u" - \"", error.Message(), u"\"");
  }
}

void TUnitSymbols::AddTo(TSymbolTable& table) const {
  const char16_t* name = FNames.data();
  for (const TSymbol& symbol : FSymbols) {
    table.AddSymbol({name, symbol.Length}, FUnitName, symbol.Position);
    name += symbol.Length;
  }
}

}  // namespace DelphiTavrel
