// The frame that all rules share: running, taking tokens, reporting and reading ahead.

#include "syntax/parser/Parser.h"

#include <istream>
#include <iterator>

#include "platform/runtime/Text.h"

namespace Syntax {
namespace {

using Platform::Concat;

// Carries a parse from bytes to rules: the source is decoded, the memo emptied, the text handed to
// the lexer, and ParseFile started. Rules then take tokens through the Expected family and
// Require. A token that does not fit stays current and is reported to OnMessage, but Expected
// raises at the end of the text. Directives met by the lexer come back through its events to
// virtual handlers. To look further ahead, a second parser copies the lexer's state, runs a rule
// there and returns the token it stopped on, so this parser does not move.
std::u16string ExpectedMessage(std::u16string_view expected, std::u16string_view found) {
  return Concat(u"'", expected, u"' expected found '", found, u"'");
}

}  // namespace

std::u16string StreamToString(const Platform::TStringStream& stream) {
  return stream.Encoding() == Platform::TEncoding::Ansi
             ? Platform::DecodeTextFile(stream.Bytes())
             : Platform::Decode(stream.Bytes(), stream.Encoding());
}

// Each lambda holds this parser's address, which stays valid because the class can't be copied.
// The handlers are virtual, so an override in a subclass is reached.
TkvSimplePasPar::TkvSimplePasPar(TBuild build) : FLexer(build) {
  FLexer.OnCompDirect = [this](auto& sender) { HandleCompDirect(sender); };
  FLexer.OnDefineDirect = [this](auto& sender) { HandleDefineDirect(sender); };
  FLexer.OnElseDirect = [this](auto& sender) { HandleElseDirect(sender); };
  FLexer.OnElseIfDirect = [this](auto& sender) { HandleElseIfDirect(sender); };
  FLexer.OnEndIfDirect = [this](auto& sender) { HandleEndIfDirect(sender); };
  FLexer.OnIfDefDirect = [this](auto& sender) { HandleIfDefDirect(sender); };
  FLexer.OnIfDirect = [this](auto& sender) { HandleIfDirect(sender); };
  FLexer.OnIfEndDirect = [this](auto& sender) { HandleIfEndDirect(sender); };
  FLexer.OnIfNDefDirect = [this](auto& sender) { HandleIfNDefDirect(sender); };
  FLexer.OnIfOptDirect = [this](auto& sender) { HandleIfOptDirect(sender); };
  FLexer.OnResourceDirect = [this](auto& sender) { HandleResourceDirect(sender); };
  FLexer.OnUnDefDirect = [this](auto& sender) { HandleUnDefDirect(sender); };
}

void TkvSimplePasPar::Run(std::u16string_view /*unitName*/, const Platform::TStringStream& source) {
  ParseText(StreamToString(source));
}

void TkvSimplePasPar::ParseText(std::u16string text) {
  // Answers are keyed by the lexer's state and a rule, so those of an earlier text must go before
  // a new one is set.
  FMemo->Clear();
  FLexer.SetOrigin(std::move(text));
  ParseFile();
}

void TkvSimplePasPar::Run(std::u16string_view unitName, std::istream& source) {
  // A stream that was read to its end may carry failbit, and seekg does nothing while that is set.
  source.clear();
  source.seekg(0);
  Run(unitName, Platform::TStringStream(std::string(std::istreambuf_iterator<char>(source), {})));
}

void TkvSimplePasPar::SetIncludeHandler(std::shared_ptr<IIncludeHandler> handler) {
  FLexer.SetIncludeHandler(std::move(handler));
}

void TkvSimplePasPar::NextToken() { FLexer.NextNoJunk(); }

void TkvSimplePasPar::Expected(TptTokenKind sym) {
  if (!Accept(sym)) ReportExpected(u"", sym);
}

void TkvSimplePasPar::ExpectedEx(TptTokenKind sym) {
  if (!AcceptEx(sym)) ReportExpected(u"EX:", sym);
}

void TkvSimplePasPar::ExpectedFatal(TptTokenKind sym) {
  if (Accept(sym)) return;
  // At the end there is no token to quote, so the message names the end of the file instead.
  const std::u16string_view found = TokenID() == ptNull ? u"end of file" : FLexer.Token();
  throw ESyntaxError(ExpectedMessage(TokenKindName(sym), found), FLexer.PosXY());
}

void TkvSimplePasPar::ReportExpected(std::u16string_view prefix, TptTokenKind sym) {
  if (TokenID() == ptNull) {
    // Raises even without a handler, so a rule that still expects a token can't go on past the end
    // of the text.
    ExpectedFatal(sym);
  } else if (OnMessage) {
    Report(meError, ExpectedMessage(Concat(prefix, TokenKindName(sym)), FLexer.Token()));
  }
}

// Unlike Expected, this does not raise at the end of the text.
void TkvSimplePasPar::SynError(TkvParseError error) {
  if (OnMessage) Report(meError, Concat(ParseErrorName(error), u" found ", FLexer.Token()));
}

void TkvSimplePasPar::Require(bool fits, TkvParseError error) {
  if (!AcceptIf(fits)) SynError(error);
}

void TkvSimplePasPar::Report(TMessageEventType type, std::u16string_view text) {
  // Callers test OnMessage first, which also spares them building a text nobody reads.
  OnMessage(this, type, text, FLexer.PosXY().X, FLexer.PosXY().Y);
}

void TkvSimplePasPar::RaiseTooDeep() const {
  throw ESyntaxError(std::u16string(NestingTooDeep), FLexer.PosXY());
}

void TkvSimplePasPar::SemiColon() {
  // Before these tokens the semicolon may be left out, as after the last statement before "end".
  static constexpr TTokenSet needNone{ptElse,    ptEnd,        ptExcept, ptFinalization,
                                      ptFinally, ptRoundClose, ptUntil};
  if (!needNone.Contains(TokenID())) Expected(ptSemiColon);
}

void TkvSimplePasPar::OptionalSemiColon() {
  if (TokenID() == ptSemiColon) SemiColon();
}

void TkvSimplePasPar::SkipJunk() {
  if (FLexer.IsJunk()) {
    switch (TokenID()) {
      case ptAnsiComment: SkipAnsiComment(); break;
      case ptBorComment: SkipBorComment(); break;
      case ptSlashesComment: SkipSlashesComment(); break;
      case ptSpace: SkipSpace(); break;
      case ptCRLFCo: SkipCRLFco(); break;
      case ptCRLF: SkipCRLF(); break;
      default: NextToken();
    }
  }
  // Recorded on every call, also when there was no junk to pass.
  FLastNoJunkPos = FLexer.TokenPos();
  FLastNoJunkLen = FLexer.TokenLen();
}

void TkvSimplePasPar::SkipAnsiComment() { SkipAll(ptAnsiComment); }
void TkvSimplePasPar::SkipBorComment() { SkipAll(ptBorComment); }
void TkvSimplePasPar::SkipSlashesComment() { Expected(ptSlashesComment); }
void TkvSimplePasPar::SkipSpace() { SkipAll(ptSpace); }
void TkvSimplePasPar::SkipCRLFco() { SkipAll(ptCRLFCo); }
void TkvSimplePasPar::SkipCRLF() { SkipAll(ptCRLF); }

void TkvSimplePasPar::SkipAll(TptTokenKind kind) {
  Expected(kind);
  while (TokenID() == kind) FLexer.Next();
}

void TkvSimplePasPar::PassUnsupported(TkvBasePasLex& sender) {
  if (OnMessage) Report(meNotSupported, Concat(u"Currently not supported ", FLexer.Token()));
  sender.Next();
}

void TkvSimplePasPar::PassConditional(TkvBasePasLex& sender) {
  // The parser's own lexer goes on to the next token that is not junk; any other sender is moved
  // by a single step.
  if (&sender == &FLexer) {
    NextToken();
  } else {
    sender.Next();
  }
}

TptTokenKind TkvSimplePasPar::LookAhead() {
  FLexer.InitAhead();
  return FLexer.AheadTokenID();
}

void TkvSimplePasPar::InitAheadParse() {
  if (!AheadParse) {
    // Made on first use and then kept. It is a plain TkvSimplePasPar without OnMessage, so no
    // override of a subclass runs and nothing is reported.
    AheadParse = std::make_unique<TkvSimplePasPar>(FLexer.Build());
    AheadParse->FMemo = FMemo;
  }
  AheadParse->FLexer.InitFrom(FLexer);
  // Depth carries over, so reading ahead can't get round the limit: from depth 40, the ahead
  // parser has 1460 levels left of 1500.
  AheadParse->FNesting = FNesting;
}

TptTokenKind TkvSimplePasPar::ParseAheadOneToken() {
  InitAheadParse();
  AheadParse->NextToken();
  return AheadParse->TokenID();
}

TptTokenKind TkvSimplePasPar::ParseAhead(TAheadRule rule) {
  if (const auto known = FMemo->Find(FLexer, rule)) return *known;

  InitAheadParse();
  TkvSimplePasPar& ahead = *AheadParse;
  // A designator begins on the current token, the other rules on the one after it.
  if (rule != TAheadRule::Designator) ahead.NextToken();
  switch (rule) {
    case TAheadRule::Designator: ahead.Designator(); break;
    case TAheadRule::MethodName: ahead.FunctionProcedureName(); break;
    case TAheadRule::Bound: ahead.SimpleExpression(); break;
    case TAheadRule::TypeArgs: ahead.TypeArgs(); break;
    default:
      // For "X<T> =" with X current, TypeParams takes "<T>" and the answer is "="; without "<" the
      // answer is simply the token after X.
      if (ahead.TokenID() == ptLower) ahead.TypeParams();
  }

  // The first parser comes by each place once, and last; only what its ahead parsers meet recurs.
  if (FMemo != &FOwnMemo) FMemo->Add({FLexer, rule}, ahead.TokenID());
  return ahead.TokenID();
}

}  // namespace Syntax
