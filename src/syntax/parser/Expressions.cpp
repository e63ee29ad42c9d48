// Expressions, designators and typed constants. The levels here only recognise; the tree builder
// groups operators by its own table.

#include <vector>

#include "syntax/parser/Parser.h"

namespace Syntax {
namespace {

constexpr TTokenSet TailStarts{ptPointerSymbol, ptRoundOpen, ptSquareOpen};

constexpr TTokenSet ConstantOperators =
    AdditiveOperators | TTokenSet{ptAnd, ptShl, ptShr, ptSlash, ptStar};
constexpr TTokenSet BracketGroupBreaks{ptBegin, ptCase, ptElse,  ptEnd,
                                       ptIf,    ptNull, ptWhile, ptWith};
constexpr TTokenSet ConstantScanStops =
    ConstantOperators | BracketGroupBreaks | TTokenSet{ptColon, ptSemiColon};

}  // namespace

// SimpleExpression ( { : AlignmentParameter } | { RelativeOperator SimpleExpression } )
void TkvSimplePasPar::Expression() {
  SimpleExpression();
  if (TokenID() == ptColon && InRound()) {
    while (Accept(ptColon)) AlignmentParameter();
    return;
  }
  while (RelationalOperators.Contains(TokenID())) {
    RelativeOperator();
    SimpleExpression();
  }
}

// Term { AdditiveOperator Term } [ as TypeId ]
void TkvSimplePasPar::SimpleExpression() {
  Term();
  while (AdditiveOperators.Contains(TokenID())) {
    AdditiveOperator();
    Term();
  }
  if (TokenID() == ptAs) {
    AsOp();
    TypeId();
  }
}

// Factor { MultiplicativeOperator Factor }
void TkvSimplePasPar::Term() {
  Factor();
  while (MultiplicativeOperators.Contains(TokenID())) {
    MultiplicativeOperator();
    Factor();
  }
}

// Operand { IndexOp } { ^ } [ ( ExpressionList ) ] { . Factor }
// A token that starts no operand is left to the caller's next expectation.
void TkvSimplePasPar::Factor() {
  const auto nesting = Nest();
  switch (TokenID()) {
    case ptAddressOp:
    case ptDoubleAddressOp:
    case ptIdentifier:
    case ptInherited:
    case ptPointerSymbol: Designator(); break;
    case ptAsciiChar:
    case ptStringConst: CharString(); break;
    case ptFloat:
    case ptIntegerConst: Number(); break;
    case ptFunction:
    case ptProcedure: AnonymousMethod(); break;
    case ptMinus:
      UnaryMinus();
      Factor();
      break;
    case ptNil: NilToken(); break;
    case ptNot:
      NotOp();
      Factor();
      break;
    case ptPlus:
      NextToken();
      Factor();
      break;
    case ptRoundOpen: InBrackets(&TkvSimplePasPar::ExpressionList); break;
    case ptSquareOpen: SetConstructor(); break;
    case ptString: StringKeyword(); break;
    default: break;
  }

  while (TokenID() == ptSquareOpen) IndexOp();
  while (TokenID() == ptPointerSymbol) Dereference();
  if (TokenID() == ptRoundOpen) Factor();
  while (TokenID() == ptPoint) {
    DotOp();
    Factor();
  }
}

void TkvSimplePasPar::InBrackets(TRule content) {
  RoundOpen();
  (this->*content)();
  RoundClose();
}

void TkvSimplePasPar::RoundOpen() {
  Expected(ptRoundOpen);
  ++FInRound;
}

void TkvSimplePasPar::RoundClose() {
  Expected(ptRoundClose);
  --FInRound;
}

void TkvSimplePasPar::RelativeOperator() {
  Require(TokenID() == ptAs || RelationalOperators.Contains(TokenID()), InvalidRelativeOperator);
}

void TkvSimplePasPar::AdditiveOperator() {
  Require(AdditiveOperators.Contains(TokenID()), InvalidAdditiveOperator);
}

void TkvSimplePasPar::MultiplicativeOperator() {
  Require(MultiplicativeOperators.Contains(TokenID()), InvalidMultiplicativeOperator);
}

void TkvSimplePasPar::UnaryMinus() { Expected(ptMinus); }

void TkvSimplePasPar::NotOp() { Expected(ptNot); }

void TkvSimplePasPar::AddressOp() { Expected(ptAddressOp); }

void TkvSimplePasPar::AsOp() { Expected(ptAs); }

void TkvSimplePasPar::AssignOp() { Expected(ptAssign); }

void TkvSimplePasPar::DotOp() { Expected(ptPoint); }

void TkvSimplePasPar::Dereference() { Expected(ptPointerSymbol); }

void TkvSimplePasPar::NilToken() { Expected(ptNil); }

void TkvSimplePasPar::StringKeyword() { Expected(ptString); }

void TkvSimplePasPar::Number() {
  static constexpr TTokenSet numbers{ptFloat, ptIdentifier, ptIntegerConst};
  Require(numbers.Contains(TokenID()), InvalidNumber);
}

// The width or precision in Write(X:10:2).
void TkvSimplePasPar::AlignmentParameter() { SimpleExpression(); }

void TkvSimplePasPar::ConstantExpression() { SimpleExpression(); }

// Expression [ := Expression ] { , Expression [ := Expression ] }
void TkvSimplePasPar::ExpressionList() {
  do {
    Expression();
    if (Accept(ptAssign)) Expression();
  } while (Accept(ptComma));
}

void TkvSimplePasPar::IndexOp() {
  Expected(ptSquareOpen);
  CommaList(&TkvSimplePasPar::Expression);
  Expected(ptSquareClose);
}

void TkvSimplePasPar::SetConstructor() {
  Expected(ptSquareOpen);
  if (TokenID() != ptSquareClose) CommaList(&TkvSimplePasPar::SetElement);
  Expected(ptSquareClose);
}

void TkvSimplePasPar::SetElement() { Range(&TkvSimplePasPar::Expression); }

void TkvSimplePasPar::Designator() { VariableReference(); }

void TkvSimplePasPar::VariableReference() {
  switch (TokenID()) {
    case ptAddressOp:
    case ptDoubleAddressOp: {
      const auto nesting = Nest();
      TokenID() == ptAddressOp ? AddressOp() : NextToken();
      return VariableReference();
    }
    case ptInherited: return InheritedVariableReference();
    case ptRoundOpen: InBrackets(&TkvSimplePasPar::Expression); return VariableTail();
    case ptSquareOpen: return SetConstructor();
    default: return Variable();
  }
}

void TkvSimplePasPar::Variable() {
  QualifiedIdentifier();
  VariableTail();
}

// Identifier { . Identifier }
void TkvSimplePasPar::QualifiedIdentifier() {
  Identifier();
  while (TokenID() == ptPoint) {
    DotOp();
    Identifier();
  }
}

// [ < TypeArgs > | ^ | ( ExpressionList ) | IndexOp ]
//   [ VariableTail | as SimpleExpression | . Variable ]
void TkvSimplePasPar::VariableTail() {
  const auto nesting = Nest();
  switch (TokenID()) {
    case ptLower: GenericTail(); break;
    case ptPointerSymbol: Dereference(); break;
    case ptRoundOpen: InBrackets(&TkvSimplePasPar::ExpressionList); break;
    case ptSquareOpen: IndexOp(); break;
    default: break;
  }

  if (TailStarts.Contains(TokenID())) {
    VariableTail();
  } else if (TokenID() == ptAs) {
    AsOp();
    SimpleExpression();
  } else if (TokenID() == ptPoint) {
    DotOp();
    Variable();
  }
}

// Takes nothing when the "<" is a comparison.
void TkvSimplePasPar::GenericTail() {
  static constexpr TTokenSet referenceStarts{ptAddressOp, ptDoubleAddressOp, ptIdentifier};
  if (ParseAhead(TAheadRule::TypeArgs) != ptGreater) return;
  NextToken();
  TypeArgs();
  Expected(ptGreater);
  if (TokenID() == ptPoint || TailStarts.Contains(TokenID())) {
    VariableTail();
  } else if (referenceStarts.Contains(TokenID())) {
    VariableReference();
  }
}

void TkvSimplePasPar::InheritedVariableReference() {
  Expected(ptInherited);
  if (TokenID() == ptIdentifier) VariableReference();
}

// Literals and names written next to each other. A directive word ends them, as in 'x' deprecated.
void TkvSimplePasPar::CharString() {
  static constexpr TTokenSet starts{ptAsciiChar, ptIdentifier, ptRoundOpen, ptStringConst};
  if (!starts.Contains(GenID())) return SynError(InvalidCharString);
  while (true) {
    switch (GenID()) {
      case ptAsciiChar:
      case ptStringConst: StringConst(); break;
      case ptIdentifier:
      case ptRoundOpen: VariableReference(); break;
      case ptString:
        StringKeyword();
        Statement();
        break;
      default: return;
    }
  }
}

void TkvSimplePasPar::StringConst() {
  do {
    StringConstPart();
  } while (TokenID() == ptAsciiChar || TokenID() == ptStringConst);
}

void TkvSimplePasPar::StringConstPart() { NextToken(); }

void TkvSimplePasPar::AnonymousMethod() {
  AnonymousMethodSignature();
  Block();
}

void TkvSimplePasPar::ConstantValueTyped() { TypedConstant(); }

// ConstantExpression | RecordConstant | ArrayConstant
void TkvSimplePasPar::TypedConstant() {
  const auto nesting = Nest();
  if (TokenID() != ptRoundOpen) return ConstantExpression();
  const TptTokenKind stop = ScanTypedConstant();
  if (ConstantOperators.Contains(stop)) {
    ConstantExpression();
  } else if (stop == ptColon) {
    RecordConstant();
  } else if (stop != ptNull) {
    ArrayConstant();
  }
}

// The parser doesn't know a constant's type, so the first telling token after the "(" decides its
// form. Nested bracket groups tell nothing.
TptTokenKind TkvSimplePasPar::ScanTypedConstant() {
  // In a table each row's scan would run on to the end. But a scan that reaches a group ends where
  // any other did that reached it.
  std::vector<TAheadMemo::TStart> groups;
  TptTokenKind stop = LookAhead();
  while (!ConstantScanStops.Contains(stop)) {
    if (stop == ptRoundOpen) {
      if (const auto known = FMemo->Find(FLexer.AheadLex(), TAheadRule::TypedConstant)) {
        stop = *known;
        break;
      }
      groups.emplace_back(FLexer.AheadLex(), TAheadRule::TypedConstant);
    }
    int depth = 0;
    do {
      if (stop == ptRoundOpen) ++depth;
      if (stop == ptRoundClose) --depth;
      FLexer.AheadNext();
      stop = FLexer.AheadTokenID();
    } while (depth > 0 && !BracketGroupBreaks.Contains(stop));
  }
  for (const TAheadMemo::TStart& group : groups) FMemo->Add(group, stop);
  return stop;
}

// ( RecordFieldConstant { ; RecordFieldConstant } [ ; ] )
void TkvSimplePasPar::RecordConstant() {
  Expected(ptRoundOpen);
  RecordFieldConstant();
  while (TokenID() == ptSemiColon) {
    SemiColon();
    if (TokenID() != ptRoundClose) RecordFieldConstant();
  }
  Expected(ptRoundClose);
}

// Identifier : TypedConstant
void TkvSimplePasPar::RecordFieldConstant() {
  Expected(ptIdentifier);
  Expected(ptColon);
  TypedConstant();
}

// ( TypedConstant [ .. TypedConstant ] { , TypedConstant [ .. TypedConstant ] } )
void TkvSimplePasPar::ArrayConstant() {
  Expected(ptRoundOpen);
  do {
    Range(&TkvSimplePasPar::TypedConstant);
  } while (Accept(ptComma));
  Expected(ptRoundClose);
}

}  // namespace Syntax
