#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Syntax {

enum TptTokenKind : std::uint8_t {
#define TOKEN(Name) pt##Name,
#define RESERVED TOKEN
#define WORD TOKEN
#include "syntax/lexer/TokenKinds.def"
};

// "ptBegin" for ptBegin.
std::u16string_view TokenKindFullName(TptTokenKind kind);
// "Begin" for ptBegin.
std::u16string_view TokenKindName(TptTokenKind kind);

class TTokenSet {
 public:
  constexpr TTokenSet(std::initializer_list<TptTokenKind> kinds) {
    for (const TptTokenKind kind : kinds) FBits[kind / 64] |= std::uint64_t{1} << kind % 64;
  }

  constexpr bool Contains(TptTokenKind kind) const { return FBits[kind / 64] >> kind % 64 & 1; }

  constexpr TTokenSet operator|(TTokenSet other) const {
    for (std::size_t i = 0; i < FBits.size(); ++i) other.FBits[i] |= FBits[i];
    return other;
  }

 private:
  std::array<std::uint64_t, 4> FBits{};
};

inline constexpr TTokenSet JunkKinds{ptAnsiComment,  ptBorComment,        ptCRLF,
                                     ptCRLFCo,       ptDefineDirect,      ptElseDirect,
                                     ptEndIfDirect,  ptIfDirect,          ptIfEndDirect,
                                     ptElseIfDirect, ptIfDefDirect,       ptIfNDefDirect,
                                     ptIfOptDirect,  ptScopedEnumsDirect, ptSlashesComment,
                                     ptSpace,        ptUndefDirect};

// What the parser skips. Switches, includes and resource directives are not junk.
constexpr bool IsJunkTokenKind(TptTokenKind kind) { return JunkKinds.Contains(kind); }

// Groups that both the lexer's tests and the grammar use.
inline constexpr TTokenSet OrdIdentNames{ptBoolean,  ptByte,     ptChar,     ptDWORD, ptInt64,
                                         ptInteger,  ptLongint,  ptLongword, ptPChar, ptShortint,
                                         ptSmallint, ptWideChar, ptWord};
inline constexpr TTokenSet RealTypeNames{ptComp, ptCurrency, ptDouble, ptExtended,
                                         ptReal, ptReal48,   ptSingle};
inline constexpr TTokenSet VariantTypeNames{ptOleVariant, ptVariant};
inline constexpr TTokenSet AdditiveOperators{ptMinus, ptOr, ptPlus, ptXor};
inline constexpr TTokenSet MultiplicativeOperators{ptAnd, ptDiv,   ptMod, ptShl,
                                                   ptShr, ptSlash, ptStar};
inline constexpr TTokenSet RelationalOperators{ptEqual, ptGreater, ptGreaterEqual, ptIn,
                                               ptIs,    ptLower,   ptLowerEqual,   ptNotEqual};

}  // namespace Syntax
