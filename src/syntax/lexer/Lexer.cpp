/*
 * Places the lexer on a text or at another lexer's position, and answers questions about the
 * current token. That token lies between FTokenPos and FBuffer.Run, and the type and operator
 * queries look up its kinds in token sets. SetOrigin keeps the defines, so symbols may be added
 * before it, and blocks left open stay open until ClearDefines.
 */
#include "syntax/lexer/Lexer.h"

#include <algorithm>
#include <utility>

#include "syntax/lexer/Characters.h"

namespace Syntax {

void TkvBasePasLex::SetOrigin(std::u16string text) {
  FIncludingBuffers.clear();
  FNestedIncludes = 0;
  FBuffer = {};
  FBuffer.Text = std::make_shared<const std::u16string>(std::move(text));
  FBuffer.Buf = FBuffer.Text->c_str();
  Init();
  Next();
}

void TkvBasePasLex::Init() {
  FCommentState = csNo;
  FBuffer.Run = FBuffer.LineNumber = FBuffer.LinePos = 0;
  FTokenPos = FTokenLine = FTokenLinePos = 0;
}

// Copies the place but shares the text. With no including buffers, reading ends with this text,
// and since the include handler is not copied, ScanDirective opens no file unless this lexer has
// its own.
void TkvBasePasLex::InitFrom(const TkvBasePasLex& other) {
  FIncludingBuffers.clear();
  FBuffer = other.FBuffer;
  FBuffer.FileName = {};
  BeginToken();
  FCommentState = other.FCommentState;
  FScopedEnums = other.FScopedEnums;
  FTokenID = other.FTokenID;
  FExID = other.FExID;
  FDefines = other.FDefines;
}

void TkvBasePasLex::NextNoSpace() {
  do {
    // During a directive event this call is put off and the token stays the same, so looping on it
    // would never end.
    Next();
  } while (IsSpace() && !FInDirectiveEvent);
}

char16_t TkvBasePasLex::CharAhead() const {
  // Zero is tested for separately because it is also below a space; without that the loop would
  // leave the text. At the end the result is 0.
  int offset = 0;
  while (Peek(offset) != 0 && Peek(offset) <= u' ') ++offset;
  return Peek(offset);
}

void TkvBasePasLex::SetRunPos(int position) {
  // LineNumber and LinePos stay as they are, so positions remain right for a jump within the same
  // line.
  FBuffer.Run = position;
  Next();
}

bool TkvBasePasLex::FirstInLine() const {
  return std::all_of(FBuffer.Buf + FTokenLinePos, FBuffer.Buf + FTokenPos, IsBlank);
}

std::u16string TkvBasePasLex::CompilerDirective() const {
  // The "$" is kept: "{$r+}" gives "$R+".
  return FTokenID == ptCompDirect ? UpperCaseAscii(DirectiveBody()) : std::u16string();
}

std::u16string_view TkvBasePasLex::StringContent() const {
  // After InitFrom the token can be a string by kind and yet empty, and substr(1) would then
  // throw.
  if (FTokenID != ptStringConst || TokenLen() == 0) return {};
  std::u16string_view content = Token().substr(1);
  // An unfinished string has no closing quote. Doubled quotes inside stay doubled.
  if (content.ends_with(u'\'')) content.remove_suffix(1);
  return content;
}

bool TkvBasePasLex::IsOrdIdent() const { return OrdIdentNames.Contains(FExID); }

bool TkvBasePasLex::IsOrdinalType() const {
  return IsOrdIdent() || FTokenID == ptAsciiChar || FTokenID == ptIntegerConst;
}

bool TkvBasePasLex::IsRealType() const { return RealTypeNames.Contains(FExID); }

bool TkvBasePasLex::IsStringType() const {
  static constexpr TTokenSet kinds{ptString, ptStringConst, ptAnsiString, ptWideString};
  return kinds.Contains(GenID());
}

bool TkvBasePasLex::IsVariantType() const { return VariantTypeNames.Contains(FExID); }

bool TkvBasePasLex::IsAddOperator() const { return AdditiveOperators.Contains(FTokenID); }

bool TkvBasePasLex::IsMulOperator() const {
  return FTokenID == ptAs || MultiplicativeOperators.Contains(FTokenID);
}

bool TkvBasePasLex::IsRelativeOperator() const {
  return FTokenID == ptAs || RelationalOperators.Contains(FTokenID);
}

bool TkvBasePasLex::IsCompilerDirective() const {
  static constexpr TTokenSet kinds{ptCompDirect,        ptDefineDirect,  ptElseDirect,
                                   ptEndIfDirect,       ptIfDefDirect,   ptIfNDefDirect,
                                   ptIfOptDirect,       ptIncludeDirect, ptResourceDirect,
                                   ptScopedEnumsDirect, ptUndefDirect};
  return kinds.Contains(FTokenID);
}

void TkvBasePasLex::SetIncludeHandler(std::shared_ptr<IIncludeHandler> handler) {
  FIncludeHandler = std::move(handler);
}

void TkvBasePasLex::InitDefinesDefinedByCompiler() {
  for (const std::u16string& name : PredefinedSymbols(FBuild)) AddDefine(name);
}

void TkvBasePasLex::Report(std::u16string_view message) const {
  if (OnMessage) OnMessage(this, meError, message, PosXY().X, PosXY().Y);
}

}  // namespace Syntax
