#include "index/SymbolTable.h"

#include <utility>

namespace DelphiTavrel {

void TSymbolTable::AddSymbol(std::u16string_view key, std::u16string_view unitName,
                             std::int32_t position) {
  const std::uint32_t unit = FUnitNames.Add(unitName);
  const std::uint32_t number = FKeys.Add(key);
  if (number == FFirstOfKey.size()) FFirstOfKey.push_back(None);

  std::uint32_t last = None;
  for (std::uint32_t i = FFirstOfKey[number]; i != None; i = FDeclarations[i].Next) {
    if (FDeclarations[i].Unit == unit) return;
    last = i;
  }
  FDeclarations.push_back({unit, position, None});
  (last == None ? FFirstOfKey[number] : FDeclarations[last].Next) = FDeclarations.size() - 1;
}

std::vector<TSymbolInfo> TSymbolTable::GetSymbols(std::u16string_view key) const {
  std::vector<TSymbolInfo> symbols;
  if (const auto number = FKeys.Find(key)) {
    for (std::uint32_t i = FFirstOfKey[*number]; i != None; i = FDeclarations[i].Next) {
      symbols.push_back(
          {std::u16string(FUnitNames[FDeclarations[i].Unit]), FDeclarations[i].Position});
    }
  }
  return symbols;
}

// A string that is assigned an empty one keeps its block, but not one that is moved from.
void TSymbolTable::Clear() { const TSymbolTable old = std::exchange(*this, {}); }

}  // namespace DelphiTavrel
