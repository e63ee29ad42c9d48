#pragma once

#include <cstdint>
#include <string_view>

#include "syntax/lexer/TokenKind.h"

// Words compare by the character table: letter case is ignored, and any digit equals any other.
namespace Syntax {

struct TWordKinds {
  TptTokenKind TokenID = ptIdentifier;
  TptTokenKind ExID = ptUnknown;
};

// The hash is the sum of CharacterHash over the word, which the scanner adds up as it goes.
TWordKinds ClassifyWord(std::u16string_view word, std::uint64_t hash);

// The kind of a directive, by the word after its "$" and the character after that word.
TptTokenKind ClassifyDirective(std::u16string_view word, char16_t following);

}  // namespace Syntax
