#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "syntax/lexer/Lexer.h"

namespace Syntax {

// The ways in which the parser reads ahead. Each gives the kind of the token where it ends.
enum class TAheadRule : std::uint8_t {
  Designator,  // from the current token on
  MethodName,  // these four from the next token on
  Bound,
  TypeParams,
  TypeArgs,
  TypedConstant,  // the scan that tells the forms of a bracketed constant apart
};

// Remembers where reading ahead has ended. Ahead-parses nest, so without it each level of nesting
// would multiply the work.
class TAheadMemo {
 public:
  // All that the outcome depends on, so that remembering changes no decision.
  class TStart {
   public:
    TStart(const TkvBasePasLex& lexer, TAheadRule rule)
        : FKey(lexer.Buffer().Text, lexer.RunPos(), rule, lexer.TokenID(), lexer.ExID()),
          FDefines(lexer.Defines()) {}

   private:
    friend class TAheadMemo;
    using TKey = std::tuple<std::shared_ptr<const std::u16string>, int, TAheadRule, TptTokenKind,
                            TptTokenKind>;

    TKey FKey;
    TDefines FDefines;
  };

  std::optional<TptTokenKind> Find(const TkvBasePasLex& lexer, TAheadRule rule) const {
    if (FOutcomes.empty()) return std::nullopt;
    const TStart start(lexer, rule);
    const auto found = FOutcomes.find(start.FKey);
    if (found == FOutcomes.end() || found->second.Defines != start.FDefines) return std::nullopt;
    return found->second.End;
  }

  void Add(const TStart& start, TptTokenKind end) {
    FOutcomes.insert_or_assign(start.FKey, TOutcome{start.FDefines, end});
  }

  void Clear() { FOutcomes.clear(); }

 private:
  struct TOutcome {
    TDefines Defines;
    TptTokenKind End;
  };

  std::map<TStart::TKey, TOutcome> FOutcomes;
};

}  // namespace Syntax
