#include "expert/UsesClauses.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include "platform/runtime/Text.h"
#include "syntax/tree/TreeBuilder.h"

namespace DelphiTavrel {
namespace {

using namespace Platform;
using namespace Syntax;

// An offset in the source itself. What lies in included text has none.
using TPlace = std::optional<std::size_t>;

// Shows each text of another handler to a function, and serves those that it accepts.
class TFilteredIncludes : public IIncludeHandler {
 public:
  using TFilter = std::function<bool(const std::u16string& fileName, std::u16string_view content)>;

  TFilteredIncludes(TIncludes includes, TFilter accepts)
      : FIncludes(std::move(includes)), FAccepts(std::move(accepts)) {}

  bool GetIncludeText(std::u16string_view parentFileName, std::u16string_view includeName,
                      std::u16string& content, std::u16string& fileName) override {
    return FIncludes->GetIncludeText(parentFileName, includeName, content, fileName) &&
           FAccepts(fileName, content);
  }

 private:
  TIncludes FIncludes;
  TFilter FAccepts;
};

// Whether a "uses", active or not, comes between the lexer's place and the end of the section.
bool MeetsUses(TkvBasePasLex& lexer, TSection section) {
  for (; lexer.TokenID() != ptNull; lexer.Next()) {
    if (lexer.TokenID() == ptUses) return true;
    if (section == TSection::Interface && lexer.TokenID() == ptImplementation && !lexer.IsJunk()) {
      break;
    }
  }
  return false;
}

// The tree of a source, whole or partial, and the places in the text that its nodes don't tell.
class TParsedSource : private TPasSyntaxTreeBuilder {
 public:
  TParsedSource(std::u16string_view source, TIncludes includes)
      : FSource(source), FIncludes(std::move(includes)), FEnd(source.size()) {
    SetOnComment({});
    InitDefinesDefinedByCompiler();
    SetIncludeHandler(std::make_shared<TFilteredIncludes>(FIncludes, [this](auto&, auto content) {
      FIncludesZero |= content.find(u'\0') != std::u16string_view::npos;
      return true;
    }));
    try {
      FRoot = BuildTree(std::u16string(source));
      // The grammar lets a lone "." end a unit too.
      if (FTakenBefore == ptEnd) FEnd = FTakenEnd.value_or(FEnd);
    } catch (ESyntaxTreeException& error) {
      FRoot = error.TakeSyntaxTree();
      FBrokenInclude = error.FileName();
    }
  }

  std::u16string_view OwnName() const { return FRoot->GetAttribute(anName); }
  // The included file in which the parse has failed, or empty.
  const std::u16string& BrokenInclude() const { return FBrokenInclude; }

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
    if (FIncludesZero || FSource.find(u'\0') < FEnd) return std::nullopt;
    if (const TSyntaxNode* clause = ClauseOf(section)) {
      const auto item = FItemEnds.find(clause->ChildNodes().Last());
      const TPlace place = item == FItemEnds.end() ? std::nullopt : AppendPlace(item->second);
      if (!place) return std::nullopt;
      return TInsertion{*place, Concat(u",\r\n  ", unitName)};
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

  struct TItemEnd {
    TPlace End;
    TptTokenKind Next;
    TPlace NextStart;
  };

  void NextToken() override {
    if (!RawLexer().IsJunk()) {
      FTakenBefore = std::exchange(FTaken, TokenID());
      FTakenEnd = PlaceOf(RawLexer().RunPos());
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
    if (const TPlace end = PlaceOf(RawLexer().RunPos())) {
      FKeywords[section] = {*end, Lexer().PosXY().X == 1};
    }
  }

  void NoteItemEnd() {
    const TSyntaxNode* item = FStack.Peek().ChildNodes().Last();
    FItemEnds[item] = {FTakenEnd, TokenID(), PlaceOf(RawLexer().TokenPos())};
  }

  // Of a position in the text that the parser is reading.
  TPlace PlaceOf(int position) const {
    return RawLexer().InIncludedText() ? std::nullopt : TPlace(position);
  }

  const TkvPasLex& RawLexer() const { return Lexer().Lexer(); }

  const TSyntaxNode* ClauseOf(TSection section) const {
    if (section == TSection::Interface) return FRoot->FindNode({ntInterface, ntUses});
    const TSyntaxNode* programClause = FRoot->FindNode(ntUses);
    return programClause ? programClause : FRoot->FindNode({ntImplementation, ntUses});
  }

  // Has a lexer read the source again, up to an offset, with the parser's symbols and includes.
  void Rescan(TkvBasePasLex& lexer, std::size_t end) const {
    lexer.InitDefinesDefinedByCompiler();
    lexer.SetIncludeHandler(FIncludes);
    lexer.SetOrigin(std::u16string(FSource.substr(0, end)));
  }

  // The junk between the last item and its ";" stays with the item: a form's name, say, or the end
  // of a conditional block.
  TPlace AppendPlace(const TItemEnd& item) const {
    if (item.Next != ptSemiColon) return item.End;
    if (!item.NextStart) return std::nullopt;
    const bool adjacent =
        item.End && TrimLeft(FSource.substr(*item.End, *item.NextStart - *item.End)).empty();
    return adjacent || FollowsBlockWithSemiColon(*item.NextStart) ? item.End : item.NextStart;
  }

  // Whether the junk before a ";" holds a conditional block with a ";" of its own. With that block
  // active, the later one ends something else.
  bool FollowsBlockWithSemiColon(std::size_t offset) const {
    bool semicolon = false;
    bool closed = false;
    TkvBasePasLex lexer;
    for (Rescan(lexer, offset); lexer.TokenID() != ptNull; lexer.Next()) {
      if (!lexer.IsJunk() && !lexer.IsCompilerDirective()) {
        semicolon = closed = false;
      } else if (lexer.TokenID() == ptSemiColon) {
        semicolon = true;
      } else if (lexer.TokenID() == ptEndIfDirect || lexer.TokenID() == ptIfEndDirect) {
        closed = semicolon;
      }
    }
    return closed;
  }

  // In an inactive region or behind a stray token. A second clause beside it would not compile.
  bool HasUnparsedUses(TSection section, const TKeyword& keyword) const {
    TkvBasePasLex lexer;
    Rescan(lexer, FEnd);
    while (lexer.TokenID() != ptNull &&
           (lexer.InIncludedText() || static_cast<std::size_t>(lexer.RunPos()) < keyword.End)) {
      lexer.Next();
    }
    return MeetsUses(lexer, section) || HasUsesInAnyInclude(section, keyword);
  }

  // Also in a file that only an inactive region includes, as one for another platform is.
  bool HasUsesInAnyInclude(TSection section, const TKeyword& keyword) const {
    // Each file only once, since no condition guards it here.
    std::set<std::u16string> seen;
    TkvBasePasLex lexer;
    lexer.SetUseDefines(false);
    lexer.SetIncludeHandler(std::make_shared<TFilteredIncludes>(
        FIncludes, [&seen](auto& fileName, auto) { return seen.insert(fileName).second; }));
    lexer.SetOrigin(std::u16string(FSource.substr(keyword.End, FEnd - keyword.End)));
    return MeetsUses(lexer, section);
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
  TIncludes FIncludes;
  bool FIncludesZero = false;
  std::u16string FBrokenInclude;
  TNodePtr FRoot;
  std::size_t FEnd;  // of the source, without any text behind its final "end."
  TPlace FTakenEnd;  // of the last token that the parser has taken
  TptTokenKind FTaken = ptNull;
  TptTokenKind FTakenBefore = ptNull;
  std::map<TSection, TKeyword> FKeywords;            // those in the source itself
  std::map<const TSyntaxNode*, TItemEnd> FItemEnds;  // of the complete items
};

}  // namespace

bool TUsedUnits::Contains(std::u16string_view unitName) const {
  const auto same = [unitName](const std::u16string& name) { return SameText(name, unitName); };
  return std::any_of(Interface.begin(), Interface.end(), same) ||
         std::any_of(Implementation.begin(), Implementation.end(), same);
}

TUsedUnits GetUsedUnits(std::u16string_view source, const TIncludes& includes) {
  const TParsedSource parsed(source, includes);
  TUsedUnits used{std::u16string(parsed.OwnName()), parsed.UnitsUsedIn(TSection::Interface),
                  parsed.UnitsUsedIn(TSection::Implementation)};

  // An include that the grammar refuses must not hide the clause behind it, or its units would be
  // added a second time. So look again, with only the includes before that one.
  if (used.Implementation.empty() && !parsed.BrokenInclude().empty()) {
    bool reached = false;
    const auto earlier = std::make_shared<TFilteredIncludes>(includes, [&](auto& fileName, auto) {
      reached |= fileName == parsed.BrokenInclude();
      return !reached;
    });
    used.Implementation = TParsedSource(source, earlier).UnitsUsedIn(TSection::Implementation);
  }
  return used;
}

std::optional<TInsertion> PlanInsertion(std::u16string_view source, const TIncludes& includes,
                                        std::u16string_view unitName, TSection section) {
  const TParsedSource before(source, includes);
  section = before.Target(section);
  std::optional<TInsertion> insertion = before.Add(unitName, section);
  if (!insertion || SameText(unitName, before.OwnName())) return std::nullopt;

  // Read the result back. An unclosed path would swallow the new name, and a damaged index can
  // offer a name that is none.
  std::vector<std::u16string> expected = before.UnitsUsedIn(section);
  expected.emplace_back(unitName);
  const std::u16string edited = std::u16string(source).insert(insertion->Offset, insertion->Text);
  if (TParsedSource(edited, includes).UnitsUsedIn(section) != expected) return std::nullopt;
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
