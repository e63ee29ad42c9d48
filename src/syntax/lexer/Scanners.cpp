// The scanning loop and the scanner for each class of character. No scanner passes the text's
// terminating zero, and each looks at a character only when the one before it was not that zero.

#include "platform/runtime/Text.h"
#include "syntax/lexer/Characters.h"
#include "syntax/lexer/Keywords.h"
#include "syntax/lexer/Lexer.h"

namespace Syntax {
namespace {

using Platform::IsDigit;

constexpr char16_t Quote = u'\'';
constexpr std::u16string_view UnterminatedString = u"Unterminated string";

constexpr bool IsHexDigit(char16_t c) {
  return IsDigit(c) || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

// One comparison settles nearly every character.
constexpr bool EndsLine(char16_t c) { return c <= u'\r' && (c == 0 || IsLineBreak(c)); }

// What can follow "^" in a control-character literal such as ^M.
constexpr bool NamesControlCharacter(char16_t c) {
  return (c >= u'!' && c <= Quote) || (c >= u'?' && c <= u'Z') || c == u'\\' ||
         (c >= u'_' && c <= u'z') || (c >= u'|' && c <= u'~');
}

}  // namespace

void TkvBasePasLex::Advance(bool skipJunk) {
  if (FInDirectiveEvent) {
    FScanAgain = true;
    FSkipJunk |= skipJunk;
    return;
  }
  FSkipJunk = skipJunk;
  do {
    FScanAgain = false;
    if (FSkipJunk && FCommentState == csNo) PassPlainJunk();
    BeginToken();
    if (Peek() == 0) {
      ScanEndOfText();
    } else if (FCommentState != csNo) {
      ScanComment(FCommentState, 0);
    } else {
      ScanToken();
    }
  } while (FScanAgain || (FSkipJunk && IsJunk()));
}

void TkvBasePasLex::BeginToken() {
  FExID = ptUnknown;
  FTokenPos = FBuffer.Run;
  FTokenLine = FBuffer.LineNumber;
  FTokenLinePos = FBuffer.LinePos;
  ++FTokensScanned;
}

template <class Predicate>
void TkvBasePasLex::TakeWhile(Predicate predicate) {
  const char16_t* next = FBuffer.Buf + FBuffer.Run;
  while (predicate(*next)) ++next;
  FBuffer.Run = static_cast<int>(next - FBuffer.Buf);
}

void TkvBasePasLex::TakeLineBreak() {
  FBuffer.Run += Peek() == u'\r' && Peek(1) == u'\n' ? 2 : 1;
  ++FBuffer.LineNumber;
  FBuffer.LinePos = FBuffer.Run;
}

void TkvBasePasLex::TakeBlanks() {
  TakeWhile([](char16_t c) { return c == u' ' || IsBlank(c); });
}

// Passes the commonest junk without making tokens of it: white space, and in an inactive region the
// words and separators too, none of which can start a comment, a string or a directive.
void TkvBasePasLex::PassPlainJunk() {
  while (true) {
    if (IsInactive()) {
      TakeWhile(
          [](char16_t c) { return IsIdentifierChar(c) || c == u' ' || c == u';' || c == u','; });
    }
    TakeBlanks();
    if (!IsLineBreak(Peek())) return;
    TakeLineBreak();
  }
}

int TkvBasePasLex::TakeQuotes() {
  const int start = FBuffer.Run;
  TakeWhile([](char16_t c) { return c == Quote; });
  return FBuffer.Run - start;
}

// Takes everything up to and including a delimiter of one or two characters. False when the text
// ends first.
bool TkvBasePasLex::TakeThrough(std::u16string_view delimiter) {
  while (true) {
    TakeWhile([first = delimiter[0]](char16_t c) { return c != first && !EndsLine(c); });
    if (Peek() == 0) return false;
    if (IsLineBreak(Peek())) {
      TakeLineBreak();
    } else if (delimiter.size() == 1 || Peek(1) == delimiter[1]) {
      FBuffer.Run += static_cast<int>(delimiter.size());
      return true;
    } else {
      ++FBuffer.Run;
    }
  }
}

void TkvBasePasLex::ScanToken() {
  const char16_t c = Peek();
  const char16_t next = Peek(1);
  switch (c) {
    case u'\r':
    case u'\n': FTokenID = ptCRLF; return TakeLineBreak();
    case u'!':
    case u'?':
    case u'\\':
    case u'`':
    case u'~': return Take(ptSymbol, 1);
    case u'"': return FAsmCode ? ScanDoubleQuotedString() : Take(ptSymbol, 1);
    case u'#': return ScanCharacterCode();
    case u'$':
      Take(ptIntegerConst, 1);
      return TakeWhile([](char16_t d) { return IsHexDigit(d) || d == u'_'; });
    case u'%':
      Take(ptIntegerConst, 1);
      return TakeWhile([](char16_t d) { return d == u'0' || d == u'1' || d == u'_'; });
    case u'&':
      Take(ptIdentifier, 1);
      return TakeWhile([](char16_t d) { return d == u'&' || (d < 128 && IsIdentifierChar(d)); });
    case Quote: return ScanString();
    case u'(':
      if (next == u'*') return Peek(2) == u'$' ? ScanDirective(csAnsi) : ScanComment(csAnsi, 2);
      return next == u'.' ? Take(ptSquareOpen, 2) : Take(ptRoundOpen, 1);
    case u')': return Take(ptRoundClose, 1);
    case u'*': return Take(ptStar, 1);
    case u'+': return Take(ptPlus, 1);
    case u',': return Take(ptComma, 1);
    case u'-': return Take(ptMinus, 1);
    case u';': return Take(ptSemiColon, 1);
    case u'=': return Take(ptEqual, 1);
    case u'[': return Take(ptSquareOpen, 1);
    case u']': return Take(ptSquareClose, 1);
    case u'.':
      if (next == u')') return Take(ptSquareClose, 2);
      return next == u'.' ? Take(ptDotDot, 2) : Take(ptPoint, 1);
    case u'/': return next == u'/' ? ScanLineComment() : Take(ptSlash, 1);
    case u':': return next == u'=' ? Take(ptAssign, 2) : Take(ptColon, 1);
    case u'<':
      if (next == u'=') return Take(ptLowerEqual, 2);
      return next == u'>' ? Take(ptNotEqual, 2) : Take(ptLower, 1);
    case u'>': return next == u'=' ? Take(ptGreaterEqual, 2) : Take(ptGreater, 1);
    case u'@': return next == u'@' ? Take(ptDoubleAddressOp, 2) : Take(ptAddressOp, 1);
    case u'^': return ScanCaret();
    case u'{': return next == u'$' ? ScanDirective(csBor) : ScanComment(csBor, 1);
    case u'}': Take(ptError, 1); return Report(u"Illegal character");
    default: break;
  }

  if (IsBlank(c)) {
    FTokenID = ptSpace;
    TakeBlanks();
  } else if (IsDigit(c)) {
    ScanNumber();
  } else if (IsIdentifierChar(c)) {
    ScanIdentifier();
  } else {
    Take(ptUnknown, 1);
    Report(u"Unknown Character");
  }
}

// The end of an included text is no token: scanning goes on in the including one, and so does a
// comment that was left open.
void TkvBasePasLex::ScanEndOfText() {
  FTokenID = ptNull;
  if (InIncludedText()) {
    FBuffer = std::move(FIncludingBuffers.back());
    FIncludingBuffers.pop_back();
    BeginToken();
    FScanAgain = true;
  }
  if (FCommentState != csNo) Report(u"Unexpected file end");
}

void TkvBasePasLex::ScanIdentifier() {
  std::uint64_t hash = 0;
  TakeWhile([&hash](char16_t c) {
    if (!IsIdentifierChar(c)) return false;
    hash += CharacterHash(c);
    return true;
  });
  const TWordKinds kinds = ClassifyWord(Token(), hash);
  FTokenID = kinds.TokenID;
  FExID = kinds.ExID;
}

void TkvBasePasLex::ScanNumber() {
  FTokenID = ptIntegerConst;
  while (true) {
    const char16_t c = Peek();
    const bool exponent = c == u'E' || c == u'e';
    if (exponent && (Peek(1) == u'+' || Peek(1) == u'-') && IsDigit(Peek(2))) {
      Take(ptFloat, 2);
    } else if (c == u'.' && Peek(1) != u'.') {
      Take(ptFloat, 1);
    } else if (exponent || IsDigit(c) || c == u'_') {
      ++FBuffer.Run;
    } else {
      return;
    }
  }
}

void TkvBasePasLex::ScanCharacterCode() {
  const bool hex = Peek(1) == u'$';
  Take(ptAsciiChar, hex ? 2 : 1);
  TakeWhile(hex ? IsHexDigit : IsDigit);
}

void TkvBasePasLex::ScanCaret() {
  if (NamesControlCharacter(Peek(1)) && !IsIdentifierChar(Peek(2))) {
    Take(ptAsciiChar, 2);
  } else {
    Take(ptPointerSymbol, 1);
  }
}

void TkvBasePasLex::ScanString() {
  FTokenID = ptStringConst;
  const int quotes = TakeQuotes();
  if (quotes % 2 == 0) return;
  if (quotes >= 3 && IsLineBreak(Peek())) return ScanMultiLineString(quotes);

  // Quotes inside come in pairs, so the first odd run closes the string.
  do {
    TakeWhile([](char16_t c) { return c != Quote && !EndsLine(c); });
    if (Peek() != Quote) return Report(UnterminatedString);
  } while (TakeQuotes() % 2 == 0);
  if (TokenLen() == 3) FTokenID = ptAsciiChar;
}

void TkvBasePasLex::ScanMultiLineString(int quotes) {
  bool onlyBlanksSoFar = false;
  while (const char16_t c = Peek()) {
    if (IsLineBreak(c)) {
      TakeLineBreak();
      onlyBlanksSoFar = true;
      continue;
    }
    if (c != Quote) {
      ++FBuffer.Run;
    } else if (TakeQuotes() == quotes) {
      if (!onlyBlanksSoFar) Report(u"Non-whitespace characters before closing quotes");
      return;
    }
    if (c != u' ' && c != u'\t') onlyBlanksSoFar = false;
  }
  Report(UnterminatedString);
}

void TkvBasePasLex::ScanDoubleQuotedString() {
  Take(ptStringDQConst, 1);
  while (Peek() != u'"') {
    if (EndsLine(Peek())) return Report(UnterminatedString);
    const bool escape = Peek() == u'\\' && Peek(1) >= 32 && Peek(1) <= 127;
    FBuffer.Run += escape ? 2 : 1;
  }
  ++FBuffer.Run;
}

void TkvBasePasLex::ScanComment(TCommentState state, int openingLength) {
  const std::u16string_view closing = ClosingDelimiter(state);
  Take(state == csBor ? ptBorComment : ptAnsiComment, openingLength);
  const int start = FBuffer.Run;
  const bool closed = TakeThrough(closing);
  FCommentState = closed ? csNo : state;
  RelayComment(start, FBuffer.Run - (closed ? static_cast<int>(closing.size()) : 0));
}

void TkvBasePasLex::ScanLineComment() {
  Take(ptSlashesComment, 2);
  const int start = FBuffer.Run;
  TakeWhile([](char16_t c) { return !EndsLine(c); });
  RelayComment(start, FBuffer.Run);
}

void TkvBasePasLex::RelayComment(int start, int end) const {
  if (OnComment && !IsInactive()) OnComment(this, {FBuffer.Buf + start, FBuffer.Buf + end});
}

}  // namespace Syntax
