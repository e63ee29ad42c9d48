/*
 * Stores each key and unit name once, as a number, and chains the declarations of one key through
 * their Next numbers. AddSymbol walks a chain to its end before it appends; GetSymbols follows the
 * same chain.
 */
#include "index/SymbolTable.h"

namespace DelphiTavrel {

void TSymbolTable::AddSymbol(std::u16string_view key, std::u16string_view unitName,
                             std::int32_t position) {
  const std::uint32_t unit = FUnitNames.Add(unitName);
  const std::uint32_t number = FKeys.Add(key);
  if (number == FFirstOfKey.size()) FFirstOfKey.push_back(None);

  std::uint32_t* link = &FFirstOfKey[number];
  for (; *link != None; link = &FDeclarations[*link].Next) {
    if (FDeclarations[*link].Unit == unit) return;
  }
  // A deque's push_back moves no element, so link still points into the chain afterwards.
  FDeclarations.push_back({number, unit, position, None});
  *link = Count() - 1;
}

std::vector<TSymbolInfo> TSymbolTable::GetSymbols(std::u16string_view key) const {
  std::vector<TSymbolInfo> symbols;
  if (const auto number = FKeys.Find(key)) {
    for (std::uint32_t i = FFirstOfKey[*number]; i != None; i = FDeclarations[i].Next) {
      const TEntry entry = (*this)[i];
      symbols.push_back({std::u16string(entry.UnitName), entry.Position});
    }
  }
  return symbols;
}

}  // namespace DelphiTavrel
