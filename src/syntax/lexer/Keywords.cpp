/*
 * Tells reserved words, directive words and compiler directives from plain identifiers. Keywords
 * are sorted at compile time into slots by the sum of their letter values, so ClassifyWord
 * compares a word with just those that share its hash. ClassifyDirective walks its short table
 * instead and compares hashes before letters.
 */
#include "syntax/lexer/Keywords.h"

#include <algorithm>
#include <array>

#include "syntax/lexer/Characters.h"

namespace Syntax {
namespace {

// Letter order does not count, so different words can collide and SameWord has to decide. "IF"
// gives 9 + 6 = 15.
constexpr std::uint64_t HashOf(std::u16string_view word) {
  std::uint64_t hash = 0;
  for (const char16_t c : word) hash += CharacterHash(c);
  return hash;
}

struct TKeyword {
  std::u16string_view Text;
  TWordKinds Kinds;
};

// "inline" alone is both reserved and a directive.
constexpr TKeyword Keywords[] = {
#define TOKEN(Name)
#define RESERVED(Name) {u"" #Name, {pt##Name, pt##Name == ptInline ? ptInline : ptUnknown}},
#define WORD(Name) {u"" #Name, {ptIdentifier, pt##Name}},
#include "syntax/lexer/TokenKinds.def"
};

// The keywords of one hash, as indexes into Keywords.
struct TSlot {
  std::uint8_t Count = 0;
  // Indexes are stored in a byte, which limits Keywords to 256 entries.
  std::array<std::uint8_t, 5> Words{};
};

constexpr std::array<TSlot, 192> Slots = [] {
  std::array<TSlot, 192> slots{};
  for (std::size_t i = 0; i < std::size(Keywords); ++i) {
    // In a constant expression, a failing at() stops the build, so a hash of 192 or a sixth word
    // in one slot can't go unnoticed.
    TSlot& slot = slots.at(HashOf(Keywords[i].Text));
    slot.Words.at(slot.Count++) = i;
  }
  return slots;
}();

struct TDirective {
  std::u16string_view Text;
  TptTokenKind Kind;
  std::uint64_t Hash = HashOf(Text);
};

constexpr TDirective Directives[] = {
    {u"I", ptIncludeDirect},
    {u"INCLUDE", ptIncludeDirect},
    {u"R", ptResourceDirect},
    {u"RESOURCE", ptResourceDirect},
    {u"IF", ptIfDirect},
    {u"IFDEF", ptIfDefDirect},
    {u"IFNDEF", ptIfNDefDirect},
    {u"IFOPT", ptIfOptDirect},
    {u"ELSE", ptElseDirect},
    {u"ELSEIF", ptElseIfDirect},
    {u"ENDIF", ptEndIfDirect},
    {u"IFEND", ptIfEndDirect},
    {u"DEFINE", ptDefineDirect},
    {u"UNDEF", ptUndefDirect},
    {u"SCOPEDENUMS", ptScopedEnumsDirect},
};

bool SameWord(std::u16string_view a, std::u16string_view b) {
  // Lengths must match too: "IF1" also hashes to 15 but is not "IF".
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char16_t x, char16_t y) { return CharacterHash(x) == CharacterHash(y); });
}

}  // namespace

TWordKinds ClassifyWord(std::u16string_view word, std::uint64_t hash) {
  // Long identifiers and those with non-ASCII letters can exceed the largest slot.
  if (hash >= Slots.size()) return {};
  const TSlot& slot = Slots[hash];
  for (int i = 0; i < slot.Count; ++i) {
    const TKeyword& keyword = Keywords[slot.Words[i]];
    if (SameWord(word, keyword.Text)) return keyword.Kinds;
  }
  return {};
}

TptTokenKind ClassifyDirective(std::u16string_view word, char16_t following) {
  // {$I+} and {$R-} are switches.
  if (word.size() == 1 && (following == u'+' || following == u'-')) return ptCompDirect;
  const std::uint64_t hash = HashOf(word);
  for (const TDirective& directive : Directives) {
    if (directive.Hash == hash && SameWord(word, directive.Text)) return directive.Kind;
  }
  return ptCompDirect;
}

}  // namespace Syntax
