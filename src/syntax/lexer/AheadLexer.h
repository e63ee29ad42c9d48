#pragma once

#include "syntax/lexer/Lexer.h"

namespace Syntax {

// A lexer that can look past its current token without moving. The look-ahead stays inside the text
// being read: it neither enters an included text nor leaves one.
class TkvPasLex final : public TkvBasePasLex {
 public:
  explicit TkvPasLex(TBuild build = ThisBuild()) : TkvBasePasLex(build), FAheadLex(build) {}

  void SetOrigin(std::u16string text) override {
    TkvBasePasLex::SetOrigin(std::move(text));
    FAheadLex.InitFrom(*this);
  }

  // Puts the look-ahead on the first token after the current one that is not junk.
  void InitAhead() {
    FAheadLex.InitFrom(*this);
    AheadNext();
  }
  void AheadNext() { FAheadLex.NextNoJunk(); }

  const TkvBasePasLex& AheadLex() const { return FAheadLex; }
  TptTokenKind AheadTokenID() const { return FAheadLex.TokenID(); }
  TptTokenKind AheadExID() const { return FAheadLex.ExID(); }
  TptTokenKind AheadGenID() const { return FAheadLex.GenID(); }
  std::u16string_view AheadToken() const { return FAheadLex.Token(); }

 private:
  TkvBasePasLex FAheadLex;
};

}  // namespace Syntax
