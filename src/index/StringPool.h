#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace DelphiTavrel {

// Distinct strings, numbered from 0 in the order of adding. They lie end to end in one block, so
// that a hundred thousand of them cost a few allocations. Letter case matters.
class TStringPool {
 public:
  // The string's number, whether it is new or not.
  std::uint32_t Add(std::u16string_view text);
  std::optional<std::uint32_t> Find(std::u16string_view text) const;

  std::size_t Count() const { return FEnds.size(); }
  // Valid until the next Add.
  std::u16string_view operator[](std::uint32_t number) const;

 private:
  static constexpr std::uint32_t Free = UINT32_MAX;

  struct TSlot {
    std::uint32_t Hash = 0;
    std::uint32_t Number = Free;
  };

  // The slot that holds the text, or else the free one where it belongs.
  std::size_t SlotOf(std::u16string_view text, std::uint32_t hash) const;
  void Grow();

  std::u16string FText;
  std::vector<std::size_t> FEnds;
  std::vector<TSlot> FSlots;  // a power of two of them, at most half in use
};

}  // namespace DelphiTavrel
