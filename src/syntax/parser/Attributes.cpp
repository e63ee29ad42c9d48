#include "syntax/parser/Parser.h"

namespace Syntax {

void TkvSimplePasPar::OptionalAttributes() {
  while (TokenID() == ptSquareOpen) CustomAttribute();
}

void TkvSimplePasPar::CustomAttribute() { Attributes(); }

void TkvSimplePasPar::Attributes() {
  while (TokenID() == ptSquareOpen) AttributeSection();
}

// [ [ AttributeTargetSpecifier ] AttributeList ]
void TkvSimplePasPar::AttributeSection() {
  const auto nesting = Nest();
  Expected(ptSquareOpen);
  if (LookAhead() == ptColon) AttributeTargetSpecifier();
  AttributeList();
  Expected(ptSquareClose);
}

void TkvSimplePasPar::AttributeTargetSpecifier() {
  AttributeTarget();
  Expected(ptColon);
}

void TkvSimplePasPar::AttributeTarget() {
  if (!AcceptIf(TokenID() == ptProperty || TokenID() == ptType)) Expected(ptIdentifier);
}

void TkvSimplePasPar::AttributeList() { CommaList(&TkvSimplePasPar::Attribute); }

void TkvSimplePasPar::Attribute() {
  AttributeName();
  if (TokenID() == ptRoundOpen) AttributeArguments();
}

// Keyword | Identifier { . Identifier }
void TkvSimplePasPar::AttributeName() {
  static constexpr TTokenSet keywords{ptConst, ptIn, ptOut, ptUnsafe, ptVar};
  if (AcceptIf(keywords.Contains(TokenID()))) return;
  do {
    Expected(ptIdentifier);
  } while (Accept(ptPoint));
}

// ( [ NamedArgumentList | PositionalArgumentList ] ), as the first argument decides
void TkvSimplePasPar::AttributeArguments() {
  Expected(ptRoundOpen);
  if (TokenID() != ptRoundClose) {
    LookAhead() == ptEqual ? NamedArgumentList() : PositionalArgumentList();
    if (TokenID() == ptEqual) NamedArgumentList();
  }
  Expected(ptRoundClose);
}

void TkvSimplePasPar::PositionalArgumentList() { CommaList(&TkvSimplePasPar::PositionalArgument); }

void TkvSimplePasPar::PositionalArgument() { ArgumentExpression(); }

void TkvSimplePasPar::NamedArgumentList() { CommaList(&TkvSimplePasPar::NamedArgument); }

// ArgumentName = ArgumentExpression
void TkvSimplePasPar::NamedArgument() {
  ArgumentName();
  Expected(ptEqual);
  ArgumentExpression();
}

void TkvSimplePasPar::ArgumentName() { Expected(ptIdentifier); }

void TkvSimplePasPar::ArgumentExpression() { Expression(); }

}  // namespace Syntax
