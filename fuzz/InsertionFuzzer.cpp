// Whatever an edit buffer holds, adding a unit to it does no damage.

#include <cstdint>

#include "support/InsertionCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static TInsertionCheck check;
  const std::string text(data, data + size);
  check.Add(text, DelphiTavrel::TSection::Interface);
  check.Add(text, DelphiTavrel::TSection::Implementation);
  return 0;
}
