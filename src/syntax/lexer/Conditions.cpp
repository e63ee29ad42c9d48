#include "syntax/lexer/Conditions.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/runtime/Text.h"
#include "syntax/lexer/Characters.h"

namespace Syntax {
namespace {

using Platform::SkipPrefix;
using Platform::TrimLeft;

constexpr int MaxBracketDepth = 64;
constexpr std::size_t NotFound = std::u16string_view::npos;

// Takes the text up to an index off the front.
std::u16string_view Take(std::u16string_view& text, std::size_t end) {
  const std::u16string_view taken = text.substr(0, end);
  text.remove_prefix(taken.size());
  return taken;
}

void SkipSpaces(std::u16string_view& text) { Take(text, text.find_first_not_of(u' ')); }

// Each run of blanks and line breaks becomes one space, and at the ends none.
std::u16string WithSingleSpaces(std::u16string_view text) {
  std::u16string result;
  bool apart = false;
  for (const char16_t c : TrimLeft(text)) {
    if (!IsBlankOrBreak(c)) {
      if (apart) result += u' ';
      result += c;
    }
    apart = IsBlankOrBreak(c);
  }
  return result;
}

// Takes "AND" or "OR" off the front, if a space or a bracket ends the word.
bool SkipOperator(std::u16string_view& text, std::u16string_view word) {
  return text.find_first_of(u" (") == word.size() && SkipPrefix(text, word);
}

// Good for comparing with a whole number, as compiler versions are: any fraction counts as a half.
std::optional<double> ReadVersion(std::u16string_view text) {
  const bool negative = text.starts_with(u'-');
  const std::optional<int> whole = Platform::TryStrToInt(Take(text, text.find(u'.')));
  SkipPrefix(text, u".");
  if (!whole || !std::all_of(text.begin(), text.end(), Platform::IsDigit)) return std::nullopt;
  if (text.find_first_not_of(u'0') == NotFound) return *whole;
  return *whole + (negative ? -0.5 : 0.5);
}

// An operator and a number, and nothing else.
bool VersionTest(std::u16string_view text, int compilerVersion) {
  SkipSpaces(text);
  const std::u16string_view op = Take(text, text.find_first_not_of(u"<=>"));
  SkipSpaces(text);
  const std::optional<double> version = ReadVersion(Take(text, text.find(u' ')));
  SkipSpaces(text);
  if (!version || !text.empty()) return false;

  if (compilerVersion < *version) return op == u"<" || op == u"<=" || op == u"<>";
  if (compilerVersion > *version) return op == u">" || op == u">=" || op == u"<>";
  return op == u"=" || op == u"<=" || op == u">=";
}

// The ")" for a "(" that stood right before the text.
std::size_t FindClosingBracket(std::u16string_view text) {
  int depth = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'(') ++depth;
    if (text[i] == u')' && --depth == 0) return i;
  }
  return NotFound;
}

struct TEvaluator {
  const TDefines& Defines;
  int CompilerVersion;

  bool Condition(std::u16string_view text, int depth) const {
    if (depth > MaxBracketDepth) return false;
    text = TrimLeft(text);
    if (SkipPrefix(text, u"COMPILERVERSION") || SkipPrefix(text, u"RTLVERSION")) {
      return VersionTest(text, CompilerVersion);
    }

    enum { None, And, Or } pending = None;
    bool value = false;
    while (const std::optional<bool> operand = TakeOperand(text, depth)) {
      value = pending == And ? value && *operand : (pending == Or && value) || *operand;
      text = TrimLeft(text);
      if (SkipOperator(text, u"AND")) {
        pending = And;
      } else if (SkipOperator(text, u"OR")) {
        pending = Or;
      }
      text = TrimLeft(text);
    }
    return value;
  }

  std::optional<bool> TakeOperand(std::u16string_view& text, int depth) const {
    if (SkipPrefix(text, u"DEFINED(")) {
      return Defines.IsDefined(TakeBracketed(text, text.find(u')')));
    }
    if (SkipPrefix(text, u"NOT DEFINED(")) {
      return !Defines.IsDefined(TakeBracketed(text, text.find(u')')));
    }
    if (SkipPrefix(text, u"(")) {
      return Condition(TakeBracketed(text, FindClosingBracket(text)), depth + 1);
    }
    return std::nullopt;
  }

  // A bracket that is never closed counts as empty and ends the condition.
  static std::u16string_view TakeBracketed(std::u16string_view& text, std::size_t close) {
    const std::u16string_view content = Take(text, close);
    return SkipPrefix(text, u")") ? content : std::u16string_view();
  }
};

}  // namespace

bool EvaluateCondition(std::u16string_view condition, const TDefines& defines,
                       int compilerVersion) {
  return TEvaluator{defines, compilerVersion}.Condition(WithSingleSpaces(condition), 0);
}

}  // namespace Syntax
