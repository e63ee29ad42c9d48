#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/lexer/Types.h"

// Reads a source's uses clauses and decides how to add to them; nothing here touches the editor or
// the disk. The source may be half typed: what stands before its first error counts. It is read as
// the index reads a unit, with the build's predefined symbols and with its includes.
namespace DelphiTavrel {

// Serves a source's included texts, each perhaps several times. Never null. What it raises reaches
// the caller.
using TIncludes = std::shared_ptr<Syntax::IIncludeHandler>;

enum class TSection : std::uint8_t { Interface = 1, Implementation = 2 };

struct TUsedUnits {
  std::u16string OwnName;  // from the heading
  std::vector<std::u16string> Interface;
  std::vector<std::u16string> Implementation;  // or those of a program or library

  // In either section, without regard to letter case.
  bool Contains(std::u16string_view unitName) const;
};

TUsedUnits GetUsedUnits(std::u16string_view source, const TIncludes& includes);

struct TInsertion {
  std::size_t Offset = 0;  // in the source itself
  std::u16string Text;
};

// The one insertion that makes the section use the unit; a program or library has only one clause
// to add to. Nothing when no place is safe, or the place is in included text.
std::optional<TInsertion> PlanInsertion(std::u16string_view source, const TIncludes& includes,
                                        std::u16string_view unitName, TSection section);

// Drops what stands before the last dot, if that is one of the ";"-separated scope names.
std::u16string_view TrimUnitScopeName(std::u16string_view name, std::u16string_view scopeNames);

}  // namespace DelphiTavrel
