#pragma once

#include <string>
#include <string_view>

#include "platform/ide/Projects.h"

namespace DelphiTavrel {

// Opens the file of that name with the cursor at a line and column of the index, where a tab is one
// column. It is looked for in the project group, then below the indexed directories, the IDE's
// browsing path and the active project's search path. When there is none, nothing happens.
void OpenDeclaration(std::u16string_view fileName, int line, int col,
                     std::u16string_view searchPath);

// Expands environment variables, of which an unknown one is empty. With a project it also knows
// $(Config) and $(Platform), and a relative result starts from the project's folder.
std::u16string ExpandProjectVars(std::u16string_view text, const Platform::IOTAProject* project);

}  // namespace DelphiTavrel
