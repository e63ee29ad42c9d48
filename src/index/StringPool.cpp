#include "index/StringPool.h"

#include <algorithm>
#include <utility>

#include "index/MurmurHash.h"

namespace DelphiTavrel {

std::uint32_t TStringPool::Add(std::u16string_view text) {
  if (2 * Count() >= FSlots.size()) Grow();
  const std::uint32_t hash = MurmurHash3(text);
  TSlot& slot = FSlots[SlotOf(text, hash)];
  if (slot.Number == Free) {
    FText += text;
    FEnds.push_back(FText.size());
    slot = {hash, static_cast<std::uint32_t>(Count() - 1)};
  }
  return slot.Number;
}

std::optional<std::uint32_t> TStringPool::Find(std::u16string_view text) const {
  if (FSlots.empty()) return std::nullopt;
  const std::uint32_t number = FSlots[SlotOf(text, MurmurHash3(text))].Number;
  return number == Free ? std::nullopt : std::optional(number);
}

std::u16string_view TStringPool::operator[](std::uint32_t number) const {
  const std::size_t start = number == 0 ? 0 : FEnds[number - 1];
  return {FText.data() + start, FEnds[number] - start};
}

std::size_t TStringPool::SlotOf(std::u16string_view text, std::uint32_t hash) const {
  const std::size_t mask = FSlots.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const TSlot& slot = FSlots[i];
    if (slot.Number == Free || (slot.Hash == hash && (*this)[slot.Number] == text)) return i;
  }
}

void TStringPool::Grow() {
  const std::size_t size = std::max<std::size_t>(64, 2 * FSlots.size());
  for (const TSlot& slot : std::exchange(FSlots, std::vector<TSlot>(size))) {
    if (slot.Number == Free) continue;
    std::size_t i = slot.Hash & (size - 1);
    while (FSlots[i].Number != Free) i = (i + 1) & (size - 1);
    FSlots[i] = slot;
  }
}

}  // namespace DelphiTavrel
