#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads a source's uses clauses and decides how to add to them; nothing here touches the editor.
// The source may be half typed: what stands before its first error counts. Only the branches that
// are active under the build's predefined symbols are seen, and no included files.
namespace DelphiTavrel {

enum class TSection : std::uint8_t { Interface = 1, Implementation = 2 };

struct TUsedUnits {
  std::u16string OwnName;  // from the heading
  std::vector<std::u16string> Interface;
  std::vector<std::u16string> Implementation;  // or those of a program or library

  // In either section, without regard to letter case.
  bool Contains(std::u16string_view unitName) const;
};

TUsedUnits GetUsedUnits(std::u16string_view source);

struct TInsertion {
  std::size_t Offset = 0;
  std::u16string Text;
};

// The one insertion that makes the section use the unit; a program or library has only one clause
// to add to. Nothing when no place is safe.
std::optional<TInsertion> PlanInsertion(std::u16string_view source, std::u16string_view unitName,
                                        TSection section);

// Drops what stands before the last dot, if that is one of the ";"-separated scope names.
std::u16string_view TrimUnitScopeName(std::u16string_view name, std::u16string_view scopeNames);

}  // namespace DelphiTavrel
