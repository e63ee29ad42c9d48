#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace Syntax {

// One supported IDE version. All that differs between the builds follows from these two numbers.
struct TBuild {
  int PackageVersion;
  int CompilerVersion;
};

inline constexpr std::array<TBuild, 11> Builds{{{150, 22},
                                                {160, 23},
                                                {170, 24},
                                                {180, 25},
                                                {190, 26},
                                                {200, 27},
                                                {210, 28},
                                                {220, 29},
                                                {230, 30},
                                                {280, 35},
                                                {290, 36}}};

constexpr TBuild BuildFor(int packageVersion) {
  for (const TBuild& build : Builds) {
    if (build.PackageVersion == packageVersion) return build;
  }
  throw std::invalid_argument("No such IDE package version");
}

// The build that this library or program was linked as.
TBuild ThisBuild();

// The conditional symbols that the build's compiler predefines.
std::vector<std::u16string> PredefinedSymbols(TBuild build);

}  // namespace Syntax
