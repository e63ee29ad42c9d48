/*
 * Turns a symbol table into the bytes of an index file and back in memory, joining the formatter's
 * pieces and decoding the bytes as a text file before parsing.
 */
#pragma once

#include <string>
#include <string_view>

#include "index/IndexFile.h"
#include "platform/runtime/Encoding.h"

// An index file's content, without the file.

inline std::string ToIndexBytes(const DelphiTavrel::TSymbolTable& table) {
  std::string bytes;
  DelphiTavrel::FormatIndexFile(table, [&bytes](std::string_view piece) { bytes += piece; });
  return bytes;
}

inline DelphiTavrel::TSymbolTable FromIndexBytes(std::string_view bytes) {
  DelphiTavrel::TSymbolTable table;
  DelphiTavrel::ParseIndexLines(Platform::DecodeTextFile(bytes), table);
  return table;
}
