#pragma once

#include <string>
#include <string_view>

#include "index/SymbolTable.h"

// The content of "index.dat": one line "symbol=Unit|position" per declaration, with CR LF after
// each.
namespace DelphiTavrel {

// Sorted without regard to letter case. In the ANSI code page where that can hold it, and otherwise
// in UTF-8 with a byte-order mark.
std::string FormatIndexFile(const TSymbolTable& table);

// Rejects nothing: what a line lacks is empty, or position 0.
TSymbolTable ParseIndexFile(std::string_view bytes);

}  // namespace DelphiTavrel
