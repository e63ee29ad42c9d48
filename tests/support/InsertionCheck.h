#pragma once

#include <string_view>

#include "expert/UsesClauses.h"
#include "support/TestIde.h"

// Adds a unit to any text, in an edit buffer, and checks what has to hold for all of them.
class TInsertionCheck {
 public:
  // False when the command refuses, which leaves the text as it was. Otherwise the text differs by
  // one inserted run, and if it parsed before, it still parses and uses the unit. Raises
  // std::logic_error when that is not so.
  bool Add(std::string_view bytes, const DelphiTavrel::TIncludes& includes,
           DelphiTavrel::TSection section);

 private:
  TTestIde FIde;
  Host::TEditBuffer& FBuffer = FIde.Open("Edited.pas", "").Buffer();
};
