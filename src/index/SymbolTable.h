#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "index/StringPool.h"
#include "index/SymbolInfo.h"

namespace DelphiTavrel {

// Maps a key to its declarations, in the order of adding. Keys and unit names compare exactly.
// Several threads may read one table at once.
class TSymbolTable {
 public:
  // For one key and one unit the first position stays.
  void AddSymbol(std::u16string_view key, std::u16string_view unitName, std::int32_t position);
  std::vector<TSymbolInfo> GetSymbols(std::u16string_view key) const;
  // Releases the storage too.
  void Clear();

  // Calls visit(key, unitName, position) for every declaration, key by key.
  template <class Visitor>
  void Enumerate(Visitor visit) const {
    for (std::uint32_t key = 0; key < FKeys.Count(); ++key) {
      for (std::uint32_t i = FFirstOfKey[key]; i != None; i = FDeclarations[i].Next) {
        visit(FKeys[key], FUnitNames[FDeclarations[i].Unit], FDeclarations[i].Position);
      }
    }
  }

 private:
  static constexpr std::uint32_t None = UINT32_MAX;

  struct TDeclaration {
    std::uint32_t Unit;
    std::int32_t Position;
    std::uint32_t Next;  // of the same key
  };

  TStringPool FKeys;
  TStringPool FUnitNames;
  std::vector<std::uint32_t> FFirstOfKey;
  std::vector<TDeclaration> FDeclarations;
};

}  // namespace DelphiTavrel
