/*
 * Finds strings through a hash table with linear probing, whose slots hold numbers that index
 * FEntries. The entries point into FBlocks, where Store puts the characters.
 */
#include "index/StringPool.h"

#include <algorithm>

#include "index/MurmurHash.h"

namespace DelphiTavrel {

std::uint32_t TStringPool::Add(std::u16string_view text) {
  // Must come before the lookup, since Grow replaces the slots that number refers to. With 32
  // entries in 64 slots, the next Add doubles them to 128.
  if (2 * FEntries.size() >= FSlots.size()) Grow();
  const std::uint32_t hash = MurmurHash3(text);
  std::uint32_t& number = FSlots[SlotOf(text, hash)];
  if (number == Free) {
    FEntries.push_back({Store(text), static_cast<std::uint32_t>(text.size()), hash});
    number = FEntries.size() - 1;
  }
  return number;
}

std::optional<std::uint32_t> TStringPool::Find(std::u16string_view text) const {
  if (FSlots.empty()) return std::nullopt;
  const std::uint32_t number = FSlots[SlotOf(text, MurmurHash3(text))];
  return number == Free ? std::nullopt : std::optional(number);
}

std::size_t TStringPool::SlotOf(std::u16string_view text, std::uint32_t hash) const {
  const std::size_t mask = FSlots.size() - 1;
  // The mask wraps the index: with 64 slots, hash 130 starts at slot 2. The loop ends because Add
  // keeps some slots free.
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    if (FSlots[i] == Free) return i;
    const TEntry& entry = FEntries[FSlots[i]];
    if (entry.Hash == hash && entry.Text() == text) return i;
  }
}

const char16_t* TStringPool::Store(std::u16string_view text) {
  constexpr std::size_t blockSize = 16384;
  // A block never grows past what it reserved, as that would move the text under its entries. A
  // text longer than blockSize gets a block of its own length.
  if (FBlocks.empty() || FBlocks.back().capacity() - FBlocks.back().size() < text.size()) {
    FBlocks.emplace_back().reserve(std::max(blockSize, text.size()));
  }
  std::vector<char16_t>& block = FBlocks.back();
  block.insert(block.end(), text.begin(), text.end());
  return block.data() + block.size() - text.size();
}

void TStringPool::Grow() {
  FSlots.assign(std::max<std::size_t>(64, 2 * FSlots.size()), Free);
  std::uint32_t number = 0;
  // The entries are distinct and keep their hashes, so each finds a free slot without hashing its
  // text again.
  for (const TEntry& entry : FEntries) FSlots[SlotOf(entry.Text(), entry.Hash)] = number++;
}

}  // namespace DelphiTavrel
