#include "syntax/parser/Parser.h"

namespace Syntax {

// < TypeParamList >
void TkvSimplePasPar::TypeParams() {
  Expected(ptLower);
  TypeParamList();
  if (TokenID() == ptGreaterEqual) {
    // In "TFoo<T>=class" the "=" belongs to the declaration.
    FLexer.SetRunPos(FLexer.RunPos() - 1);
  } else {
    Expected(ptGreater);
  }
}

void TkvSimplePasPar::TypeParamList() { List(&TkvSimplePasPar::TypeParam, ptSemiColon); }

// TypeParamNameList [ : ConstraintList ]
void TkvSimplePasPar::TypeParam() {
  TypeParamNameList();
  if (Accept(ptColon)) ConstraintList();
}

void TkvSimplePasPar::TypeParamNameList() {
  do {
    if (TokenID() == ptSquareOpen) AttributeSection();
    TypeIdPart();
  } while (Accept(ptComma));
}

// Constraint takes the whole list. A comma that it leaves has no constraint before it, and is for
// the closing ">" to report.
void TkvSimplePasPar::ConstraintList() { Constraint(); }

// { ( class | constructor | record | TypeId ) [ , ] }
void TkvSimplePasPar::Constraint() {
  while (true) {
    switch (TokenID()) {
      case ptClass: ClassConstraint(); break;
      case ptConstructor: ConstructorConstraint(); break;
      case ptIdentifier: TypeId(); break;
      case ptRecord: RecordConstraint(); break;
      default: return;
    }
    Accept(ptComma);
  }
}

void TkvSimplePasPar::ClassConstraint() { Expected(ptClass); }

void TkvSimplePasPar::ConstructorConstraint() { Expected(ptConstructor); }

void TkvSimplePasPar::RecordConstraint() { Expected(ptRecord); }

// The angle brackets are the caller's.
void TkvSimplePasPar::TypeArgs() { CommaList(&TkvSimplePasPar::TypeKind); }

}  // namespace Syntax
