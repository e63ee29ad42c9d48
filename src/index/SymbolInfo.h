#pragma once

#include <cstdint>
#include <string>

namespace DelphiTavrel {

// The line in the low 24 bits and the column in the high 8. What doesn't fit wraps around.
constexpr std::int32_t PackPosition(int line, int col) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(line) +
                                   (static_cast<std::uint32_t>(col) << 24));
}
constexpr int LineOf(std::int32_t position) { return position & 0xFFFFFF; }
constexpr int ColOf(std::int32_t position) { return position >> 24 & 0xFF; }

// One declaration of a symbol.
struct TSymbolInfo {
  std::u16string UnitName;  // as the unit's heading writes it
  std::int32_t Position = 0;

  bool operator==(const TSymbolInfo&) const = default;
};

}  // namespace DelphiTavrel
