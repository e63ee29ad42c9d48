#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/runtime/Errors.h"
#include "syntax/lexer/Types.h"

namespace Syntax {

enum TkvParseError {
#define PARSE_ERROR(Name) Name,
#include "syntax/parser/ParseErrors.def"
};

// The enumerator's name, which is part of the message.
std::u16string_view ParseErrorName(TkvParseError error);

inline constexpr std::u16string_view NestingTooDeep = u"Nesting too deep";

// The parse can't go on: the text ends too early or nests too deep.
class ESyntaxError : public Platform::Exception {
 public:
  explicit ESyntaxError(std::u16string message, TTokenPoint posXY = {-1, -1})
      : Exception(std::move(message)), FPosXY(posXY) {}

  TTokenPoint PosXY() const { return FPosXY; }

 private:
  TTokenPoint FPosXY;
};

}  // namespace Syntax
