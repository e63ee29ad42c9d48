#include "syntax/parser/ParseError.h"

namespace Syntax {

std::u16string_view ParseErrorName(TkvParseError error) {
  static constexpr std::u16string_view names[] = {
#define PARSE_ERROR(Name) u"" #Name,
#include "syntax/parser/ParseErrors.def"
  };
  return names[error];
}

}  // namespace Syntax
