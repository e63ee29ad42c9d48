#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace DelphiTavrel {

// Distinct strings, numbered from 0 in the order of adding. Letter case matters. They lie end to
// end in large blocks, which never move, so growing copies no text.
class TStringPool {
 public:
  TStringPool() = default;
  TStringPool(TStringPool&&) = default;
  TStringPool& operator=(TStringPool&&) = default;

  // The string's number, whether it is new or not.
  std::uint32_t Add(std::u16string_view text);
  std::optional<std::uint32_t> Find(std::u16string_view text) const;

  std::u16string_view operator[](std::uint32_t number) const { return FEntries[number].Text(); }

 private:
  static constexpr std::uint32_t Free = UINT32_MAX;

  struct TEntry {
    const char16_t* First;
    std::uint32_t Length;
    std::uint32_t Hash;

    std::u16string_view Text() const { return {First, Length}; }
  };

  // The slot that holds the text's number, or else the free one where that belongs.
  std::size_t SlotOf(std::u16string_view text, std::uint32_t hash) const;
  const char16_t* Store(std::u16string_view text);
  void Grow();

  std::vector<std::vector<char16_t>> FBlocks;
  std::deque<TEntry> FEntries;
  std::vector<std::uint32_t> FSlots;  // a power of two of them, at most half in use
};

}  // namespace DelphiTavrel
