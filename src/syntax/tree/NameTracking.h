#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "syntax/parser/Parser.h"

namespace Syntax {

// May rewrite the text in place.
using TStringEvent = std::function<void(std::u16string& text)>;

// What the tree builder reads of the lexer. Every token text passes through the callback.
class TPasLexer {
 public:
  TPasLexer(TkvPasLex& lexer, TStringEvent onHandleString)
      : FLexer(lexer), FOnHandleString(std::move(onHandleString)) {}

  TkvPasLex& Lexer() const { return FLexer; }
  TFileName FileName() const { return FLexer.FileName(); }
  TTokenPoint PosXY() const { return FLexer.PosXY(); }
  std::u16string Token() const;

 private:
  TkvPasLex& FLexer;
  TStringEvent FOnHandleString;
};

// A parser whose rules can record the tokens of a name while it moves over them.
class TkvSimplePasParEx : public TkvSimplePasPar {
 public:
  struct TNameItemToken {
    TFileName TokenFileName;
    TTokenPoint TokenPoint;
    int TokenPos;
    int TokenLen;
    std::shared_ptr<const std::u16string> Source;  // outlives the lexer's stay in an included text
  };

  class TNameItem {
   public:
    explicit TNameItem(const TkvBasePasLex& lexer) { AddToken(lexer); }

    // Records the current token, unless it is junk or does not stand after the last one.
    void AddToken(const TkvBasePasLex& lexer);
    const std::vector<TNameItemToken>& TokenList() const { return FTokenList; }
    const TNameItemToken& LastNameItemToken() const { return FTokenList.back(); }

    bool EndNameCalled = false;

   private:
    std::vector<TNameItemToken> FTokenList;
  };

  class TNameList {
   public:
    TNameList(const TkvSimplePasParEx& parser, bool autoCreated)
        : FParser(parser), FAutoCreated(autoCreated) {}

    // Starts a name with the current token. Every token that the parser takes joins it until
    // EndName.
    void BeginName() { FItems.emplace_back(FParser.Lexer().Lexer()); }
    void EndName() { FItems.back().EndNameCalled = true; }
    void AddToken() { FItems.back().AddToken(FParser.Lexer().Lexer()); }

    bool AutoCreated() const { return FAutoCreated; }
    std::size_t Count() const { return FItems.size(); }
    const TNameItem& GetItems(std::size_t index) const { return FItems.at(index); }
    std::u16string GetOriginalNames(std::size_t index) const;
    // Lower-cased when the parser has LowerCaseNames.
    std::u16string GetNames(std::size_t index) const;
    const TNameItem& LastItem() const { return GetItems(Count() - 1); }
    std::u16string LastOriginalName() const { return GetOriginalNames(Count() - 1); }
    std::u16string LastName() const { return GetNames(Count() - 1); }

   private:
    const TkvSimplePasParEx& FParser;
    std::vector<TNameItem> FItems;
    bool FAutoCreated;
  };

  class TNameListStack {
   public:
    explicit TNameListStack(const TkvSimplePasParEx& parser) : FParser(parser) {}

    void PushNames(bool autoCreated);
    void PopNames() { FLists.pop_back(); }
    std::unique_ptr<TNameList> ExtractNames();
    TNameList& PeekNames() const { return *FLists.back(); }
    const std::vector<std::unique_ptr<TNameList>>& ToArray() const { return FLists; }
    std::size_t Count() const { return FLists.size(); }

   private:
    const TkvSimplePasParEx& FParser;
    std::vector<std::unique_ptr<TNameList>> FLists;
  };

  explicit TkvSimplePasParEx(TBuild build = ThisBuild());

  const TPasLexer& Lexer() const { return FLexerWrapper; }

  bool LowerCaseNames = true;
  // Sees every token text that a rule reads, and every name that one joins.
  TStringEvent OnHandleString;

 protected:
  void NextToken() override;
  std::u16string ApplyHandleString(std::u16string text) const;

  TNameListStack FNameListStack{*this};

 private:
  TPasLexer FLexerWrapper;
};

}  // namespace Syntax
