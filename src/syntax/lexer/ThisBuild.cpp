// The one file that is compiled once per IDE version.

#include "syntax/lexer/Builds.h"

namespace Syntax {

TBuild ThisBuild() {
  constexpr TBuild build = BuildFor(TAVREL_PACKAGE_VERSION);
  return build;
}

}  // namespace Syntax
