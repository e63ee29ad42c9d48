#include "syntax/lexer/TokenKind.h"

namespace Syntax {
namespace {

constexpr std::u16string_view FullNames[] = {
#define TOKEN(Name) u"pt" #Name,
#define RESERVED TOKEN
#define WORD TOKEN
#include "syntax/lexer/TokenKinds.def"
};

}  // namespace

std::u16string_view TokenKindFullName(TptTokenKind kind) { return FullNames[kind]; }

std::u16string_view TokenKindName(TptTokenKind kind) { return FullNames[kind].substr(2); }

}  // namespace Syntax
