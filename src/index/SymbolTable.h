#pragma once

#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "index/StringPool.h"
#include "index/SymbolInfo.h"

namespace DelphiTavrel {

// Maps a key to its declarations, in the order of adding. Keys and unit names compare exactly.
// Several threads may read one table at once.
class TSymbolTable {
 public:
  // Its texts are the table's.
  struct TEntry {
    std::u16string_view Key;
    std::u16string_view UnitName;
    std::int32_t Position;
  };

  // For one key and one unit the first position stays.
  void AddSymbol(std::u16string_view key, std::u16string_view unitName, std::int32_t position);
  std::vector<TSymbolInfo> GetSymbols(std::u16string_view key) const;
  // Releases the storage too.
  void Clear() { *this = {}; }

  // The declarations of all keys, numbered in the order of adding.
  std::uint32_t Count() const { return FDeclarations.size(); }
  TEntry operator[](std::uint32_t number) const {
    const TDeclaration& declaration = FDeclarations[number];
    return {FKeys[declaration.Key], FUnitNames[declaration.Unit], declaration.Position};
  }

 private:
  static constexpr std::uint32_t None = UINT32_MAX;

  struct TDeclaration {
    std::uint32_t Key;
    std::uint32_t Unit;
    std::int32_t Position;
    std::uint32_t Next;  // of the same key
  };

  TStringPool FKeys;
  TStringPool FUnitNames;
  std::deque<std::uint32_t> FFirstOfKey;
  std::deque<TDeclaration> FDeclarations;
};

}  // namespace DelphiTavrel
