#pragma once

#include <string_view>

#include "expert/UsesClauses.h"

// The uses clauses of the file that is being edited. For the main thread.
namespace DelphiTavrel {

// Empty when the parser fails for another reason than the source.
TUsedUnits GetUsedUnits();

// One undoable edit. False, with the source as it was, when there is no safe place for the unit. A
// read-only buffer raises.
bool AddUnitToUses(std::u16string_view unitName, TSection section);

}  // namespace DelphiTavrel
