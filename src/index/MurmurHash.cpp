/*
 * Mixes the text into the hash two code units at a time, then adds an odd last unit and the length
 * in bytes, and finally spreads the bits. Three units make one block, one remainder and length 6.
 */
#include "index/MurmurHash.h"

#include <bit>

namespace DelphiTavrel {
namespace {

constexpr std::uint32_t Scramble(std::uint32_t block) {
  return std::rotl(block * 0xCC9E2D51, 15) * 0x1B873593;
}

}  // namespace

std::uint32_t MurmurHash3(std::u16string_view text, std::uint32_t seed) {
  std::uint32_t hash = seed;
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    hash ^= Scramble(text[i] | std::uint32_t{text[i + 1]} << 16);
    hash = std::rotl(hash, 13) * 5 + 0xE6546B64;
  }
  if (text.size() % 2 != 0) hash ^= Scramble(text.back());

  hash ^= text.size() * sizeof(char16_t);
  hash = (hash ^ hash >> 16) * 0x85EBCA6B;
  hash = (hash ^ hash >> 13) * 0xC2B2AE35;
  return hash ^ hash >> 16;
}

}  // namespace DelphiTavrel
