#pragma once

#include <string_view>

#include "syntax/lexer/Defines.h"

namespace Syntax {

// The value of the upper-cased condition of an IF or ELSEIF directive. It knows version tests,
// DEFINED, NOT DEFINED and brackets, joined by AND and OR from left to right; anything else is
// false. A run of blanks and line breaks counts as one space.
bool EvaluateCondition(std::u16string_view condition, const TDefines& defines, int compilerVersion);

}  // namespace Syntax
