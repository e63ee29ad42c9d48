/*
 * Records the tokens of names while the parser runs and rebuilds the names from the source text.
 * NextToken offers the token being left to the lists with an open name, and a name is later cut
 * out of the source token by token, so that skipped junk does not show up in it.
 */
#include "syntax/tree/NameTracking.h"

#include "platform/runtime/Text.h"

namespace Syntax {

std::u16string TPasLexer::Token() const {
  std::u16string text(FLexer.Token());
  if (FOnHandleString) FOnHandleString(text);
  return text;
}

void TkvSimplePasParEx::TNameItem::AddToken(const TkvBasePasLex& lexer) {
  if (IsJunkTokenKind(lexer.TokenID())) return;
  // BeginName and the next NextToken both offer the same token; this check keeps it from being
  // recorded twice.
  if (!FTokenList.empty() && LastNameItemToken().TokenPos >= lexer.TokenPos()) return;
  FTokenList.push_back(
      {lexer.FileName(), lexer.PosXY(), lexer.TokenPos(), lexer.TokenLen(), lexer.Buffer().Text});
}

std::u16string TkvSimplePasParEx::TNameList::GetOriginalNames(std::size_t index) const {
  std::u16string name;
  for (const TNameItemToken& token : GetItems(index).TokenList()) {
    name.append(*token.Source, token.TokenPos, token.TokenLen);
  }
  return FParser.ApplyHandleString(std::move(name));
}

std::u16string TkvSimplePasParEx::TNameList::GetNames(std::size_t index) const {
  std::u16string name = GetOriginalNames(index);
  // The callback sees the name a second time here, now in lower case.
  return FParser.LowerCaseNames ? FParser.ApplyHandleString(Platform::LowerCase(name)) : name;
}

void TkvSimplePasParEx::TNameListStack::PushNames(bool autoCreated) {
  FLists.push_back(std::make_unique<TNameList>(FParser, autoCreated));
}

std::unique_ptr<TkvSimplePasParEx::TNameList> TkvSimplePasParEx::TNameListStack::ExtractNames() {
  std::unique_ptr<TNameList> list = std::move(FLists.back());
  PopNames();
  return list;
}

// The lambda reads OnHandleString at each call, so a handler set after construction still takes
// effect.
TkvSimplePasParEx::TkvSimplePasParEx(TBuild build)
    : TkvSimplePasPar(build), FLexerWrapper(TkvSimplePasPar::Lexer(), [this](std::u16string& text) {
        if (OnHandleString) OnHandleString(text);
      }) {
  FNameListStack.PushNames(true);
}

void TkvSimplePasParEx::NextToken() {
  // Lists below the top one record too, so an outer name goes on growing during an inner one.
  for (const auto& list : FNameListStack.ToArray()) {
    if (list->Count() > 0 && !list->LastItem().EndNameCalled) list->AddToken();
  }
  TkvSimplePasPar::NextToken();
}

std::u16string TkvSimplePasParEx::ApplyHandleString(std::u16string text) const {
  if (OnHandleString) OnHandleString(text);
  return text;
}

}  // namespace Syntax
