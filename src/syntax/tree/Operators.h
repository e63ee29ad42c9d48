/*
 * Tells which node types are operators, how tightly they bind, how many operands they take and to
 * which side they group. The rows of OperatorTable are indexed by node type during compilation, so
 * a lookup at run time is one array read. IsOpName has to come first, because GetItem dereferences
 * the entry unchecked.
 */
#pragma once

#include <array>
#include <cstdint>

#include "syntax/tree/NodeTypes.h"

namespace Syntax {

enum TOperatorKind : std::uint8_t { okUnary, okBinary };
enum TOperatorAssocType : std::uint8_t { atLeft, atRight };

// With priority 7 for ntMul and 8 for ntAdd, a + b * c groups as a + (b * c); atLeft makes a - b -
// c group as (a - b) - c.
struct TOperatorInfo {
  TSyntaxNodeType Typ;
  std::uint8_t Priority;  // the smaller, the tighter it binds
  TOperatorKind Kind;
  TOperatorAssocType AssocType;
};

// clang-format off
inline constexpr TOperatorInfo OperatorTable[] = {
    {ntAddr,         1, okUnary,  atRight},
    {ntDeref,        1, okUnary,  atLeft},
    {ntGeneric,      1, okBinary, atRight},
    {ntIndexed,      1, okUnary,  atLeft},
    {ntDot,          2, okBinary, atRight},
    {ntCall,         3, okBinary, atRight},
    {ntUnaryMinus,   5, okUnary,  atRight},
    {ntNot,          6, okUnary,  atRight},
    {ntMul,          7, okBinary, atLeft},
    {ntFDiv,         7, okBinary, atLeft},
    {ntDiv,          7, okBinary, atLeft},
    {ntMod,          7, okBinary, atLeft},
    {ntAnd,          7, okBinary, atLeft},
    {ntShl,          7, okBinary, atLeft},
    {ntShr,          7, okBinary, atLeft},
    {ntAs,           7, okBinary, atLeft},
    {ntAdd,          8, okBinary, atLeft},
    {ntSub,          8, okBinary, atLeft},
    {ntOr,           8, okBinary, atLeft},
    {ntXor,          8, okBinary, atLeft},
    {ntEqual,        9, okBinary, atLeft},
    {ntNotEqual,     9, okBinary, atLeft},
    {ntLower,        9, okBinary, atLeft},
    {ntGreater,      9, okBinary, atLeft},
    {ntLowerEqual,   9, okBinary, atLeft},
    {ntGreaterEqual, 9, okBinary, atLeft},
    {ntIn,           9, okBinary, atLeft},
    {ntIs,           9, okBinary, atLeft},
};
// clang-format on

namespace TOperators {

// Entries without a row stay null. A row whose type is 256 or more fails to compile, and of two
// rows for one type the later one wins.
inline constexpr auto RowsByType = [] {
  std::array<const TOperatorInfo*, 256> rows{};
  for (const TOperatorInfo& row : OperatorTable) rows[row.Typ] = &row;
  return rows;
}();

constexpr bool IsOpName(TSyntaxNodeType typ) { return RowsByType[typ] != nullptr; }
// Only for an operator.
constexpr const TOperatorInfo& GetItem(TSyntaxNodeType typ) { return *RowsByType[typ]; }

}  // namespace TOperators
}  // namespace Syntax
