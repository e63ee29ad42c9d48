// Any bytes load as an index, and what has loaded survives saving and loading again.

#include <algorithm>
#include <cstdint>

#include "platform/runtime/Errors.h"
#include "support/IndexBytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace DelphiTavrel;
  const TSymbolTable table = FromIndexBytes(std::string(data, data + size));
  const TSymbolTable reloaded = FromIndexBytes(ToIndexBytes(table));
  Platform::Assert(reloaded.Count() == table.Count());
  for (std::uint32_t i = 0; i < table.Count(); ++i) {
    const TSymbolInfo declaration{std::u16string(table[i].UnitName), table[i].Position};
    const std::vector<TSymbolInfo> found = reloaded.GetSymbols(table[i].Key);
    Platform::Assert(std::find(found.begin(), found.end(), declaration) != found.end());
  }
  return 0;
}
