#include "expert/UsesClauses.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/runtime/Text.h"
#include "syntax/tree/TreeBuilder.h"

namespace DelphiTavrel {
namespace {

using namespace Platform;
using namespace Syntax;

// Whether the junk between a clause's last item and its ";" stays with the item: a form's name
// does, and so does the end of a conditional block. But not a block with a ";" of its own, for with
// that active the later ";" ends something else.
bool StaysWithItem(std::u16string_view junk) {
  bool semicolon = false;
  TkvBasePasLex lexer;
  for (lexer.SetOrigin(std::u16string(junk)); lexer.TokenID() != ptNull; lexer.Next()) {
    semicolon |= lexer.TokenID() == ptSemiColon;
    if (semicolon && (lexer.TokenID() == ptEndIfDirect || lexer.TokenID() == ptIfEndDirect)) {
      return false;
    }
  }
  return !TrimLeft(junk).empty();
}

// The tree of a source, whole or partial, and the places in the text that its nodes don't tell.
class TParsedSource : private TPasSyntaxTreeBuilder {
 public:
  explicit TParsedSource(std::u16string_view source) : FSource(source), FEnd(source.size()) {
    SetOnComment({});
    InitDefinesDefinedByCompiler();
    try {
      FRoot = BuildTree(std::u16string(source));
      // The grammar lets a lone "." end a unit too.
      if (FTakenBefore == ptEnd) FEnd = FTakenEnd;
    } catch (ESyntaxTreeException& error) {
      FRoot = error.TakeSyntaxTree();
    }
  }

  std::u16string_view OwnName() const { return FRoot->GetAttribute(anName); }

  std::vector<std::u16string> UnitsUsedIn(TSection section) const {
    std::vector<std::u16string> names;
    if (const TSyntaxNode* clause = ClauseOf(section)) {
      for (const TNodePtr& item : clause->ChildNodes()) {
        names.emplace_back(item->GetAttribute(anName));
      }
    }
    return names;
  }

  // The section whose clause gets a unit: that of a program counts as an implementation's.
  TSection Target(TSection chosen) const {
    return FRoot->FindNode(ntUses) ? TSection::Implementation : chosen;
  }

  std::optional<TInsertion> Add(std::u16string_view unitName, TSection section) const {
    // A zero ends the text for the lexer, but need not for a compiler.
    if (FSource.find(u'\0') < FEnd) return std::nullopt;
    if (const TSyntaxNode* clause = ClauseOf(section)) {
      const auto place = FItemEnds.find(clause->ChildNodes().Last());
      if (place == FItemEnds.end()) return std::nullopt;
      return TInsertion{place->second, Concat(u",\r\n  ", unitName)};
    }
    const auto keyword = FKeywords.find(section);
    if (keyword == FKeywords.end() || HasUnparsedUses(section, keyword->second)) {
      return std::nullopt;
    }
    return TInsertion{NewClausePlace(keyword->second),
                      Concat(u"\r\nuses\r\n  ", unitName, u";\r\n")};
  }

 private:
  struct TKeyword {
    std::size_t End;
    bool InFirstColumn;
  };

  void NextToken() override {
    if (!RawLexer().IsJunk()) {
      FTakenBefore = std::exchange(FTaken, TokenID());
      FTakenEnd = RawLexer().RunPos();
    }
    TPasSyntaxTreeBuilder::NextToken();
  }

  void InterfaceSection() override {
    if (TokenID() == ptInterface) NoteKeyword(TSection::Interface);
    TPasSyntaxTreeBuilder::InterfaceSection();
  }

  // A failing parse comes here with whatever token it has stopped on.
  void ImplementationSection() override {
    if (TokenID() == ptImplementation) NoteKeyword(TSection::Implementation);
    TPasSyntaxTreeBuilder::ImplementationSection();
  }

  void UsedUnitName() override {
    TPasSyntaxTreeBuilder::UsedUnitName();
    // Before a path the item is not over, even in a unit, where the grammar has none.
    if (FStack.Peek().Typ() == ntUses && TokenID() != ptIn) NoteItemEnd();
  }

  void UsesItem() override {
    TPasSyntaxTreeBuilder::UsesItem();
    if (FTaken != ptIn) NoteItemEnd();
  }

  void NoteKeyword(TSection section) {
    FKeywords[section] = {static_cast<std::size_t>(RawLexer().RunPos()), Lexer().PosXY().X == 1};
  }

  void NoteItemEnd() {
    const std::size_t next = RawLexer().TokenPos();
    const bool trailed =
        TokenID() == ptSemiColon && StaysWithItem(FSource.substr(FTakenEnd, next - FTakenEnd));
    FItemEnds[FStack.Peek().ChildNodes().Last()] = trailed ? next : FTakenEnd;
  }

  const TkvPasLex& RawLexer() const { return Lexer().Lexer(); }

  const TSyntaxNode* ClauseOf(TSection section) const {
    if (section == TSection::Interface) return FRoot->FindNode({ntInterface, ntUses});
    const TSyntaxNode* programClause = FRoot->FindNode(ntUses);
    return programClause ? programClause : FRoot->FindNode({ntImplementation, ntUses});
  }

  // In an inactive region or behind a stray token. A second clause beside it would not compile.
  bool HasUnparsedUses(TSection section, const TKeyword& keyword) const {
    TkvBasePasLex lexer;
    lexer.InitDefinesDefinedByCompiler();
    for (lexer.SetOrigin(std::u16string(FSource.substr(0, FEnd))); lexer.TokenID() != ptNull;
         lexer.Next()) {
      if (static_cast<std::size_t>(lexer.TokenPos()) < keyword.End) continue;
      if (lexer.TokenID() == ptUses) return true;
      if (section == TSection::Interface && lexer.TokenID() == ptImplementation &&
          !lexer.IsJunk()) {
        break;
      }
    }
    return false;
  }

  // The start of the next line if the keyword has its own to itself, and else right after it.
  std::size_t NewClausePlace(const TKeyword& keyword) const {
    std::u16string_view below = FSource.substr(keyword.End);
    const std::u16string_view beside = TakeLine(below);
    const bool hasNextLine = keyword.End + beside.size() < FSource.size();
    const bool alone = TrimLeft(beside).empty() || TrimLeft(beside).starts_with(u"//");
    return keyword.InFirstColumn && alone && hasNextLine ? FSource.size() - below.size()
                                                         : keyword.End;
  }

  std::u16string_view FSource;
  TNodePtr FRoot;
  std::size_t FEnd;           // of the source, without any text behind its final "end."
  std::size_t FTakenEnd = 0;  // of the last token that the parser has taken
  TptTokenKind FTaken = ptNull;
  TptTokenKind FTakenBefore = ptNull;
  std::map<TSection, TKeyword> FKeywords;
  std::map<const TSyntaxNode*, std::size_t> FItemEnds;  // where to append after a complete item
};

}  // namespace

bool TUsedUnits::Contains(std::u16string_view unitName) const {
  const auto same = [unitName](const std::u16string& name) { return SameText(name, unitName); };
  return std::any_of(Interface.begin(), Interface.end(), same) ||
         std::any_of(Implementation.begin(), Implementation.end(), same);
}

TUsedUnits GetUsedUnits(std::u16string_view source) {
  const TParsedSource parsed(source);
  return {std::u16string(parsed.OwnName()), parsed.UnitsUsedIn(TSection::Interface),
          parsed.UnitsUsedIn(TSection::Implementation)};
}

std::optional<TInsertion> PlanInsertion(std::u16string_view source, std::u16string_view unitName,
                                        TSection section) {
  const TParsedSource before(source);
  section = before.Target(section);
  std::optional<TInsertion> insertion = before.Add(unitName, section);
  if (!insertion || SameText(unitName, before.OwnName())) return std::nullopt;

  // Read the result back. An unclosed path would swallow the new name, and a damaged index can
  // offer a name that is none.
  std::vector<std::u16string> expected = before.UnitsUsedIn(section);
  expected.emplace_back(unitName);
  const std::u16string edited = std::u16string(source).insert(insertion->Offset, insertion->Text);
  if (TParsedSource(edited).UnitsUsedIn(section) != expected) return std::nullopt;
  return insertion;
}

std::u16string_view TrimUnitScopeName(std::u16string_view name, std::u16string_view scopeNames) {
  const std::size_t dot = name.rfind(u'.');
  if (dot == std::u16string_view::npos) return name;
  for (const std::u16string& scope : Split(scopeNames, u';')) {
    if (SameText(name.substr(0, dot), scope)) return name.substr(dot + 1);
  }
  return name;
}

}  // namespace DelphiTavrel
