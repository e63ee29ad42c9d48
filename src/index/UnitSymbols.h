#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "index/SymbolTable.h"

namespace DelphiTavrel {

// What one unit's interface section declares: constants, resource strings, variables, types,
// enumeration values and global routines.
class TUnitSymbols {
 public:
  // Parses the file, and touches nothing but files, so any thread may do it. A file that doesn't
  // exist declares nothing, and one that can't be read raises.
  explicit TUnitSymbols(std::u16string_view fileName);

  // The line for the log, when the unit doesn't parse. It then declares nothing, unless it is a
  // stray token that has ended the section.
  const std::optional<std::u16string>& ParseError() const { return FParseError; }

  void AddTo(TSymbolTable& table) const;

 private:
  class TReader;

  struct TSymbol {
    std::uint32_t Length;
    std::int32_t Position;
  };

  std::u16string FUnitName;
  std::u16string FNames;  // lower-cased, end to end
  std::vector<TSymbol> FSymbols;
  std::optional<std::u16string> FParseError;
};

}  // namespace DelphiTavrel
