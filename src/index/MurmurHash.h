#pragma once

#include <cstdint>
#include <string_view>

namespace DelphiTavrel {

// MurmurHash3 (x86, 32-bit) over the text's code units, taken as little-endian bytes.
std::uint32_t MurmurHash3(std::u16string_view text, std::uint32_t seed = 0);

}  // namespace DelphiTavrel
