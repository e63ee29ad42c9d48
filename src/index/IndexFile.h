#pragma once

#include <string_view>

#include "index/SymbolTable.h"
#include "platform/runtime/Files.h"

// The content of "index.dat": one line "symbol=Unit|position" per declaration, with CR LF after
// each.
namespace DelphiTavrel {

// Sorted without regard to letter case. In the ANSI code page where that can hold it, and otherwise
// in UTF-8 with a byte-order mark.
void FormatIndexFile(const TSymbolTable& table, const Platform::TByteSink& write);

// Adds whole lines. Rejects nothing: what a line lacks is empty, or position 0.
void ParseIndexLines(std::u16string_view text, TSymbolTable& table);

}  // namespace DelphiTavrel
