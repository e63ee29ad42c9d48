#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/lexer/Builds.h"
#include "syntax/lexer/Defines.h"
#include "syntax/lexer/TokenKind.h"
#include "syntax/lexer/Types.h"

namespace Syntax {

class TkvBasePasLex;

using TDirectiveEvent = std::function<void(TkvBasePasLex& sender)>;
using TCommentEvent = std::function<void(const void* sender, std::u16string_view text)>;

// One text being read. Look-ahead lexers share the text, never the place in it.
struct TBufferRec {
  std::shared_ptr<const std::u16string> Text;
  const char16_t* Buf = u"";  // Text's characters; the first zero ends them
  int Run = 0;                // the next character to scan
  int LineNumber = 0;         // the line that holds Run, from 0
  int LinePos = 0;            // where that line starts
  TFileName FileName;
};

// Cuts Delphi source into tokens, one per call of Next. Any text lexes to ptNull; problems become
// tokens and messages, never exceptions. A view of a token's text is valid until the lexer moves.
// One lexer belongs to one thread.
class TkvBasePasLex {
 public:
  explicit TkvBasePasLex(TBuild build = ThisBuild()) : FBuild(build) {}
  TkvBasePasLex(const TkvBasePasLex&) = delete;
  TkvBasePasLex& operator=(const TkvBasePasLex&) = delete;
  virtual ~TkvBasePasLex() = default;

  // Takes a new main text and scans its first token.
  virtual void SetOrigin(std::u16string text);
  std::u16string_view Origin() const { return FBuffer.Buf; }
  void Init();

  // Goes on in the other lexer's current text, right after its current token and with its defines.
  // Until the next Next, the token here has the other's kinds and is empty.
  void InitFrom(const TkvBasePasLex& other);

  // Called by the handler of a directive event, these two take effect when the handler returns, so
  // that a run of directives needs no stack.
  void Next() { Advance(false); }
  void NextNoJunk() { Advance(true); }
  void NextNoSpace();

  // The first character from RunPos on that is no blank or line break.
  char16_t CharAhead() const;
  int RunPos() const { return FBuffer.Run; }
  // Scans the token that starts there.
  void SetRunPos(int position);

  const TBufferRec& Buffer() const { return FBuffer; }
  TFileName FileName() const { return FBuffer.FileName; }
  // Positions then count in that text, not in the main one.
  bool InIncludedText() const { return !FIncludingBuffers.empty(); }
  TBuild Build() const { return FBuild; }
  // Grows with every token, so it tells whether the lexer has moved.
  std::size_t TokensScanned() const { return FTokensScanned; }

  TptTokenKind TokenID() const { return FTokenID; }
  // What directive word or predefined type an identifier is; ptUnknown for other tokens.
  TptTokenKind ExID() const { return FExID; }
  TptTokenKind GenID() const { return FExID == ptUnknown ? FTokenID : FExID; }
  int TokenPos() const { return FTokenPos; }
  int TokenLen() const { return FBuffer.Run - FTokenPos; }
  std::u16string_view Token() const { return {FBuffer.Buf + FTokenPos, FBuffer.Buf + FBuffer.Run}; }
  TTokenPoint PosXY() const { return {FTokenPos - FTokenLinePos + 1, FTokenLine + 1}; }
  bool FirstInLine() const;
  // A switch without its delimiters, upper-cased; empty for other tokens.
  std::u16string CompilerDirective() const;
  // A string without its outer quotes; empty for other tokens.
  std::u16string_view StringContent() const;

  // In an inactive conditional region everything but the end of the text is junk.
  bool IsJunk() const { return IsJunkTokenKind(FTokenID) || (IsInactive() && FTokenID != ptNull); }
  bool IsSpace() const { return FTokenID == ptCRLF || FTokenID == ptSpace; }
  bool IsOrdIdent() const;
  bool IsOrdinalType() const;
  bool IsRealType() const;
  bool IsStringType() const;
  bool IsVariantType() const;
  bool IsAddOperator() const;
  bool IsMulOperator() const;
  bool IsRelativeOperator() const;
  bool IsCompilerDirective() const;

  // In assembler code double quotes enclose strings.
  bool AsmCode() const { return FAsmCode; }
  void SetAsmCode(bool value) { FAsmCode = value; }
  // Whether conditional compilation is on.
  bool UseDefines() const { return FUseDefines; }
  void SetUseDefines(bool value) { FUseDefines = value; }
  bool ScopedEnums() const { return FScopedEnums; }
  const std::shared_ptr<IIncludeHandler>& IncludeHandler() const { return FIncludeHandler; }
  void SetIncludeHandler(std::shared_ptr<IIncludeHandler> handler);

  const TDefines& Defines() const { return FDefines; }
  void AddDefine(std::u16string_view name) { FDefines.Add(name); }
  void RemoveDefine(std::u16string_view name) { FDefines.Remove(name); }
  bool IsDefined(std::u16string_view name) const { return FDefines.IsDefined(name); }
  // Closes the open conditional blocks too.
  void ClearDefines() { FDefines = {}; }
  void InitDefinesDefinedByCompiler();

  // What follows the word of the current directive token, trimmed and upper-cased.
  std::u16string DirectiveParam() const;
  const char16_t* DirectiveParamOrigin() const { return FDirectiveParamOrigin; }

  TMessageEvent OnMessage;
  // Not called for comments in inactive regions.
  TCommentEvent OnComment;
  // Called in active and inactive regions alike. Includes are followed without an event, so
  // OnIncludeDirect never is.
  TDirectiveEvent OnCompDirect, OnDefineDirect, OnElseDirect, OnElseIfDirect, OnEndIfDirect,
      OnIfDefDirect, OnIfDirect, OnIfEndDirect, OnIfNDefDirect, OnIfOptDirect, OnIncludeDirect,
      OnResourceDirect, OnUnDefDirect;

 private:
  bool IsInactive() const { return FUseDefines && !FDefines.IsActive(); }
  void Advance(bool skipJunk);
  void BeginToken();
  void Report(std::u16string_view message) const;

  // Scanners.cpp
  static std::u16string_view ClosingDelimiter(TCommentState form) {
    return form == csBor ? u"}" : u"*)";
  }
  char16_t Peek(int offset = 0) const { return FBuffer.Buf[FBuffer.Run + offset]; }
  void Take(TptTokenKind kind, int length) {
    FTokenID = kind;
    FBuffer.Run += length;
  }
  template <class Predicate>
  void TakeWhile(Predicate predicate);
  void TakeLineBreak();
  void TakeBlanks();
  void PassPlainJunk();
  int TakeQuotes();
  bool TakeThrough(std::u16string_view delimiter);
  void ScanToken();
  void ScanEndOfText();
  void ScanIdentifier();
  void ScanNumber();
  void ScanCharacterCode();
  void ScanCaret();
  void ScanString();
  void ScanMultiLineString(int quotes);
  void ScanDoubleQuotedString();
  void ScanComment(TCommentState state, int openingLength);
  void ScanLineComment();
  void RelayComment(int start, int end) const;

  // Directives.cpp
  void ScanDirective(TCommentState form);
  void ApplyConditionalDirective();
  const TDirectiveEvent* DirectiveEvent(TCommentState form) const;
  void Fire(const TDirectiveEvent& event);
  std::u16string_view DirectiveBody() const;
  std::u16string_view IncludeName() const;
  void OpenInclude();

  TBuild FBuild;
  TBufferRec FBuffer;
  std::vector<TBufferRec> FIncludingBuffers;  // the main text first
  int FNestedIncludes = 0;                    // those that included texts have asked for
  TCommentState FCommentState = csNo;

  TptTokenKind FTokenID = ptNull;
  TptTokenKind FExID = ptUnknown;
  int FTokenPos = 0;
  int FTokenLine = 0;
  int FTokenLinePos = 0;
  std::size_t FTokensScanned = 0;

  bool FInDirectiveEvent = false;
  bool FScanAgain = false;  // the current token is to give way to the next
  bool FSkipJunk = false;

  bool FAsmCode = false;
  bool FUseDefines = true;
  bool FScopedEnums = false;
  TDefines FDefines;
  std::shared_ptr<IIncludeHandler> FIncludeHandler;
  const char16_t* FDirectiveParamOrigin = nullptr;
};

}  // namespace Syntax
