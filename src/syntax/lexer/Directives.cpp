// Compiler directives: {$...} is the brace form (csBor), (*$...*) the parenthesis form (csAnsi).

#include <algorithm>
#include <utility>

#include "platform/runtime/Paths.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/Text.h"
#include "syntax/lexer/Characters.h"
#include "syntax/lexer/Conditions.h"
#include "syntax/lexer/Keywords.h"
#include "syntax/lexer/Lexer.h"

namespace Syntax {
namespace {

// Backs up the check for cycles, which a file can slip past under ever new names.
constexpr std::size_t MaxIncludeDepth = 32;
// A few files that each include the next one twice would be read billions of times.
constexpr int MaxNestedIncludes = 100'000;

constexpr bool IsSwitchSeparator(char16_t c) { return c == u'+' || c == u',' || c == u'-'; }

}  // namespace

// Takes the directive as one token and then acts on its kind. The closing delimiter must be passed
// before anything else happens, because DirectiveParam and IncludeName read the finished token.
void TkvBasePasLex::ScanDirective(TCommentState form) {
  FDirectiveParamOrigin = FBuffer.Buf + FTokenPos;
  // Skips the opening, which is two characters in the brace form and three in the parenthesis
  // form.
  const char16_t* const word = FDirectiveParamOrigin + (form == csBor ? 2 : 3);
  const char16_t* wordEnd = word;
  while (IsIdentifierChar(*wordEnd)) ++wordEnd;
  Take(ClassifyDirective({word, wordEnd}, *wordEnd),
       static_cast<int>(wordEnd - FDirectiveParamOrigin));
  TakeThrough(ClosingDelimiter(form));

  if (FTokenID == ptScopedEnumsDirect) {
    FScopedEnums = DirectiveParam() == u"ON";
  } else if (FTokenID == ptIncludeDirect) {
    // Without a handler the parenthesis form stays as a token.
    FScanAgain = FIncludeHandler || form == csBor;
    if (FIncludeHandler && (form == csAnsi || FDefines.IsActive())) OpenInclude();
  } else {
    // The state changes before the event fires, so a handler already sees the block opened or
    // closed.
    if (form == csBor && FUseDefines) ApplyConditionalDirective();
    const TDirectiveEvent* event = DirectiveEvent(form);
    if (event && *event) Fire(*event);
  }
}

void TkvBasePasLex::ApplyConditionalDirective() {
  // A lambda, so that the parameter is evaluated as a condition for IF and ELSEIF alone.
  const auto condition = [this] {
    return EvaluateCondition(DirectiveParam(), FDefines, FBuild.CompilerVersion);
  };
  switch (FTokenID) {
    case ptDefineDirect:
      // Symbols change only in active text, whereas blocks are opened and closed in inactive text
      // too, or an inner ENDIF would close the outer block.
      if (FDefines.IsActive()) AddDefine(DirectiveParam());
      break;
    case ptUndefDirect:
      if (FDefines.IsActive()) RemoveDefine(DirectiveParam());
      break;
    case ptIfDefDirect: FDefines.OpenBlock(IsDefined(DirectiveParam())); break;
    case ptIfNDefDirect: FDefines.OpenBlock(!IsDefined(DirectiveParam())); break;
    // The option is not looked up: the block counts as false, and its ELSE branch is the one that
    // can be active.
    case ptIfOptDirect: FDefines.OpenBlock(false); break;
    case ptIfDirect: FDefines.OpenBlock(condition()); break;
    case ptElseIfDirect: FDefines.ElseIf(condition()); break;
    case ptElseDirect: FDefines.Else(); break;
    case ptEndIfDirect:
    case ptIfEndDirect: FDefines.CloseBlock(); break;
    default: break;
  }
}

const TDirectiveEvent* TkvBasePasLex::DirectiveEvent(TCommentState form) const {
  switch (FTokenID) {
    case ptDefineDirect: return &OnDefineDirect;
    case ptUndefDirect: return &OnUnDefDirect;
    case ptIfDefDirect: return &OnIfDefDirect;
    case ptIfNDefDirect: return &OnIfNDefDirect;
    case ptIfOptDirect: return &OnIfOptDirect;
    case ptElseDirect: return &OnElseDirect;
    case ptEndIfDirect: return &OnEndIfDirect;
    case ptResourceDirect: return &OnResourceDirect;
    case ptIfDirect: return form == csBor ? &OnIfDirect : nullptr;
    case ptElseIfDirect: return form == csBor ? &OnElseIfDirect : nullptr;
    case ptIfEndDirect: return form == csBor ? &OnIfEndDirect : nullptr;
    // ScanDirective deals with includes and SCOPEDENUMS before it asks for an event, so what
    // arrives here is ptCompDirect.
    default: return &OnCompDirect;
  }
}

void TkvBasePasLex::Fire(const TDirectiveEvent& event) {
  // While this is set, a Next called by the handler waits until the handler has returned.
  FInDirectiveEvent = true;
  const Platform::TScopeExit leave([this] { FInDirectiveEvent = false; });
  event(*this);
}

// The current directive from its "$" on, without the closing delimiter if it has one.
std::u16string_view TkvBasePasLex::DirectiveBody() const {
  std::u16string_view body = Token();
  const std::u16string_view closing = ClosingDelimiter(body.starts_with(u'{') ? csBor : csAnsi);
  // Without a "$" the find gives npos, and the min turns that into an empty body.
  body.remove_prefix(std::min(body.find(u'$'), body.size()));
  if (body.ends_with(closing)) body.remove_suffix(closing.size());
  return body;
}

// Works on the body from "$" on: it passes the directive word, then any joined switches, and trims
// the rest. "{$IFDEF Foo }" gives "FOO", and "{$A+,B-}" gives an empty text.
std::u16string TkvBasePasLex::DirectiveParam() const {
  const std::u16string_view body = DirectiveBody();
  if (body.empty()) return {};
  auto end = body.end();
  // The body is not empty here and starts with "$", so stepping over one character stays inside
  // it.
  auto start = std::find_if_not(body.begin() + 1, end, IsIdentifierChar);
  // Further switches, as in {$A+,B-, C+}.
  while (start != end && IsSwitchSeparator(*start)) {
    start = std::find_if_not(start + 1, end, IsIdentifierChar);
    if (start != end && *start == u' ' && IsSwitchSeparator(start[-1])) ++start;
  }
  start = std::find_if_not(start, end, IsBlankOrBreak);
  while (end != start && IsBlankOrBreak(end[-1])) --end;
  return UpperCaseAscii({start, end});
}

std::u16string_view TkvBasePasLex::IncludeName() const {
  const std::u16string_view body = DirectiveBody();
  std::u16string_view name =
      Platform::TrimLeft({std::find_if(body.begin(), body.end(), IsBlankOrBreak), body.end()});
  const bool quoted = name.starts_with(u'\'');
  if (quoted) name.remove_prefix(1);
  return {name.begin(), std::find_if(name.begin(), name.end(), [quoted](char16_t c) {
            return c == u'}' || c == u'\'' || (!quoted && IsBlankOrBreak(c));
          })};
}

// Makes the included file the current text. Each early return leaves FBuffer as it was, so reading
// goes on after the directive.
void TkvBasePasLex::OpenInclude() {
  // Includes in the main text are not counted. The count runs on over all nested ones until
  // SetOrigin resets it, so the 100,001st is refused.
  if (InIncludedText() && ++FNestedIncludes > MaxNestedIncludes) return;
  std::u16string content;
  std::u16string fileName;
  if (FIncludingBuffers.size() >= MaxIncludeDepth ||
      !FIncludeHandler->GetIncludeText(FileName().View(), IncludeName(), content, fileName)) {
    return;
  }

  const auto isThatFile = [&fileName](const TBufferRec& buffer) {
    // A text without a file name matches nothing, so for such texts the depth limit is what ends a
    // cycle.
    return !fileName.empty() && Platform::SameFileName(buffer.FileName.View(), fileName);
  };
  if (isThatFile(FBuffer) ||
      std::any_of(FIncludingBuffers.begin(), FIncludingBuffers.end(), isThatFile)) {
    return;
  }

  FIncludingBuffers.push_back(std::exchange(FBuffer, {}));
  FBuffer.Text = std::make_shared<const std::u16string>(std::move(content) + u"\r\n");
  // Taken from the string in its final, shared place, since moving a short string would move its
  // characters.
  FBuffer.Buf = FBuffer.Text->c_str();
  FBuffer.FileName = TFileName(std::move(fileName));
}

}  // namespace Syntax
