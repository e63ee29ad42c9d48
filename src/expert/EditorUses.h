#pragma once

#include <string_view>

#include "expert/UsesClauses.h"

// The uses clauses of the file that is being edited. For the main thread.
namespace DelphiTavrel {

// Reads from the disk, from the edited file's folder, as the index does.
TIncludes EditedFileIncludes();

// Empty when the parser fails for another reason than the source, such as an include that can't be
// read.
TUsedUnits GetUsedUnits(const TIncludes& includes);

// One undoable edit. False, with the source as it was, when there is no safe place for the unit or
// an include can't be read. A read-only buffer raises.
bool AddUnitToUses(const TIncludes& includes, std::u16string_view unitName, TSection section);

}  // namespace DelphiTavrel
