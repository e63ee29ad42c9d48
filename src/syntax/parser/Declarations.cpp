// Declaration sections: constants, variables, labels and exports.

#include "syntax/parser/Parser.h"
#include "syntax/parser/TokenSets.h"

namespace Syntax {

// DeclarationSections ( AsmStatement | CompoundStatement )
void TkvSimplePasPar::Block() {
  const auto nesting = Nest();
  DeclarationSections();
  if (TokenID() == ptAsm) {
    AsmStatement();
  } else {
    CompoundStatement();
  }
}

void TkvSimplePasPar::DeclarationSections() {
  while (DeclarationSectionStarts.Contains(TokenID())) DeclarationSection();
}

void TkvSimplePasPar::DeclarationSection() {
  if (TokenID() == ptSquareOpen) {
    CustomAttribute();
  } else if (!LocalDeclaration()) {
    SynError(InvalidDeclarationSection);
  }
}

void TkvSimplePasPar::InterfaceDeclaration() {
  if (TokenID() == ptSquareOpen) {
    CustomAttribute();
  } else if (TokenID() == ptFunction || TokenID() == ptProcedure) {
    ExportedHeading();
  } else if (!CommonDeclaration()) {
    SynError(InvalidInterfaceDeclaration);
  }
}

// A section that may stand wherever routines have bodies. False when the token starts none.
bool TkvSimplePasPar::LocalDeclaration() {
  if (TokenID() == ptClass || RoutineKeywords.Contains(TokenID())) {
    ProcedureDeclarationSection();
  } else if (TokenID() == ptLabel) {
    LabelDeclarationSection();
  } else {
    return CommonDeclaration();
  }
  return true;
}

// A section that may stand in an interface too. False when the token starts none.
bool TkvSimplePasPar::CommonDeclaration() {
  switch (TokenID()) {
    case ptConst:
    case ptResourcestring: ConstSection(); return true;
    case ptExports: ExportsClause(); return true;
    case ptThreadvar:
    case ptVar: VarSection(); return true;
    case ptType: TypeSection(); return true;
    default: return false;
  }
}

// { CustomAttribute | Declaration ; }
void TkvSimplePasPar::AttributedDeclarations(TRule declaration) {
  for (OptionalAttributes(); TokenID() == ptIdentifier; OptionalAttributes()) {
    (this->*declaration)();
    SemiColon();
  }
}

// const { ConstantDeclaration ; } | resourcestring { ResourceDeclaration ; }
void TkvSimplePasPar::ConstSection() {
  if (Accept(ptConst)) {
    AttributedDeclarations(&TkvSimplePasPar::ConstantDeclaration);
  } else if (Accept(ptResourcestring)) {
    while (TokenID() == ptIdentifier) {
      ResourceDeclaration();
      SemiColon();
    }
  } else {
    SynError(InvalidConstSection);
  }
}

// ConstantName ( ConstantColon | ConstantEqual ) PortabilityDirective
void TkvSimplePasPar::ConstantDeclaration() {
  ConstantName();
  switch (TokenID()) {
    case ptColon: ConstantColon(); break;
    case ptEqual: ConstantEqual(); break;
    default: SynError(InvalidConstantDeclaration);
  }
  PortabilityDirective();
}

void TkvSimplePasPar::ConstantName() { Expected(ptIdentifier); }

// : ConstantType = ConstantValueTyped
void TkvSimplePasPar::ConstantColon() {
  Expected(ptColon);
  ConstantType();
  Expected(ptEqual);
  ConstantValueTyped();
}

void TkvSimplePasPar::ConstantEqual() {
  Expected(ptEqual);
  ConstantValue();
}

void TkvSimplePasPar::ConstantType() { TypeKind(); }

void TkvSimplePasPar::ConstantValue() { Expression(); }

// ConstantName = ResourceValue PortabilityDirective
void TkvSimplePasPar::ResourceDeclaration() {
  ConstantName();
  Expected(ptEqual);
  ResourceValue();
  PortabilityDirective();
}

// CharString { + CharString }
void TkvSimplePasPar::ResourceValue() { List(&TkvSimplePasPar::CharString, ptPlus); }

// ( var | threadvar ) { VarDeclaration ; }
void TkvSimplePasPar::VarSection() {
  Require(TokenID() == ptVar || TokenID() == ptThreadvar, InvalidVarSection);
  AttributedDeclarations(&TkvSimplePasPar::VarDeclaration);
}

// VarNameList : TypeKind [ VarAbsolute | VarEqual ]
void TkvSimplePasPar::VarDeclaration() {
  VarNameList();
  Expected(ptColon);
  TypeKind();
  PortabilityDirective();
  if (GenID() == ptAbsolute) {
    VarAbsolute();
  } else if (GenID() == ptEqual) {
    VarEqual();
  }
  PortabilityDirective();
}

void TkvSimplePasPar::VarAbsolute() {
  ExpectedEx(ptAbsolute);
  ConstantValue();
}

void TkvSimplePasPar::VarEqual() {
  Expected(ptEqual);
  ConstantValueTyped();
}

void TkvSimplePasPar::VarNameList() { CommaList(&TkvSimplePasPar::VarName); }

void TkvSimplePasPar::VarName() { Expected(ptIdentifier); }

// label LabelId { , LabelId } ;
void TkvSimplePasPar::LabelDeclarationSection() {
  Expected(ptLabel);
  CommaList(&TkvSimplePasPar::LabelId);
  SemiColon();
}

void TkvSimplePasPar::LabelId() {
  Require(TokenID() == ptIdentifier || TokenID() == ptIntegerConst, InvalidLabelId);
}

// exports ExportsElement { , ExportsElement } ;
void TkvSimplePasPar::ExportsClause() {
  Expected(ptExports);
  CommaList(&TkvSimplePasPar::ExportsElement);
  SemiColon();
}

// ExportsName [ FormalParameterList ] [ index Integer ] [ name SimpleExpression ] [ resident ]
void TkvSimplePasPar::ExportsElement() {
  ExportsName();
  OptionalParameters();
  if (AcceptEx(ptIndex)) Expected(ptIntegerConst);
  if (AcceptEx(ptName)) SimpleExpression();
  AcceptEx(ptResident);
}

void TkvSimplePasPar::ExportsName() { DottedName(&TkvSimplePasPar::ExportsNameId); }

void TkvSimplePasPar::ExportsNameId() { Expected(ptIdentifier); }

// { deprecated [ String ] | experimental | library | platform }
void TkvSimplePasPar::PortabilityDirective() {
  while (true) {
    switch (GenID()) {
      case ptDeprecated: DirectiveDeprecated(); break;
      case ptExperimental: NextToken(); break;
      case ptLibrary: DirectiveLibrary(); break;
      case ptPlatform: DirectivePlatform(); break;
      default: return;
    }
  }
}

// Any one token, since reserved words may follow a dot.
void TkvSimplePasPar::Identifier() { NextToken(); }

void TkvSimplePasPar::IdentifierList() { CommaList(&TkvSimplePasPar::Identifier); }

void TkvSimplePasPar::SpareIdentifierRule() { Expected(ptIdentifier); }

}  // namespace Syntax
