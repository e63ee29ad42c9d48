/*
 * Lists the symbols that a build starts with: one made from its compiler version, then those table
 * entries whose first package version it has reached.
 */
#include "syntax/lexer/Builds.h"

#include "platform/runtime/Text.h"

namespace Syntax {
namespace {

constexpr struct {
  std::u16string_view Name;
  int SincePackageVersion;
} Symbols[] = {
    {u"WIN32", 150},
    {u"CPU386", 150},
    {u"CPUX86", 150},
    {u"CPU32BITS", 220},
    {u"MSWINDOWS", 150},
    {u"NATIVECODE", 150},
    {u"CONDITIONALEXPRESSIONS", 150},
    {u"UNICODE", 150},
    {u"ASSEMBLER", 150},
    {u"MANAGED_RECORD", 280},
    {u"UNDERSCOREIMPORTNAME", 170},
    {u"WEAKREF", 280},
    {u"WEAKINTFREF", 280},
};

}  // namespace

std::vector<std::u16string> PredefinedSymbols(TBuild build) {
  // Compiler version 35 gives VER350.
  std::vector<std::u16string> names{u"VER" + Platform::IntToStr(build.CompilerVersion) + u"0"};
  for (const auto& symbol : Symbols) {
    // Package version 210 misses CPU32BITS, MANAGED_RECORD, WEAKREF and WEAKINTFREF.
    if (build.PackageVersion >= symbol.SincePackageVersion) names.emplace_back(symbol.Name);
  }
  return names;
}

}  // namespace Syntax
