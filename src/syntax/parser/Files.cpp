// The kinds of file, the sections of a unit, and the clauses that name other units.

#include "syntax/parser/Parser.h"
#include "syntax/parser/TokenSets.h"

namespace Syntax {

void TkvSimplePasPar::ParseFile() {
  SkipJunk();
  switch (GenID()) {
    case ptLibrary: return LibraryFile();
    case ptPackage: return PackageFile();
    case ptProgram: return ProgramFile();
    case ptUnit: return UnitFile();
    default: return IncludeFile();
  }
}

// unit Name ; InterfaceSection ImplementationSection
//   ( CompoundStatement | [ InitializationSection [ FinalizationSection ] ] end ) .
void TkvSimplePasPar::UnitFile() {
  Expected(ptUnit);
  DeclaredUnitName();
  PortabilityDirective();
  SemiColon();
  InterfaceSection();
  if (FInterfaceOnly) {
    // Any stray token ends the section, and the declarations behind it must not vanish unreported.
    if (TokenID() != ptImplementation && TokenID() != ptNull) Expected(ptImplementation);
    return;
  }

  ImplementationSection();
  if (TokenID() == ptBegin) {
    CompoundStatement();
  } else if (TokenID() == ptInitialization) {
    InitializationSection();
    if (TokenID() == ptFinalization) FinalizationSection();
    Expected(ptEnd);
  } else {
    Accept(ptEnd);
  }
  Expected(ptPoint);
}

// program Name [ ( IdentifierList ) ] ; ProgramBlock .
void TkvSimplePasPar::ProgramFile() {
  Expected(ptProgram);
  DeclaredUnitName();
  if (Accept(ptRoundOpen)) {
    IdentifierList();
    Expected(ptRoundClose);
  }
  if (FInterfaceOnly) return;
  SemiColon();
  ProgramBlock();
  Expected(ptPoint);
}

// package Name ; [ RequiresClause ] [ ContainsClause ] { CustomAttribute } end .
void TkvSimplePasPar::PackageFile() {
  ExpectedEx(ptPackage);
  DeclaredUnitName();
  SemiColon();
  if (ExID() == ptRequires) RequiresClause();
  if (ExID() == ptContains) ContainsClause();
  OptionalAttributes();
  Expected(ptEnd);
  Expected(ptPoint);
}

// library Name ; LibraryBlock .
void TkvSimplePasPar::LibraryFile() {
  Expected(ptLibrary);
  DeclaredUnitName();
  SemiColon();
  LibraryBlock();
  Expected(ptPoint);
}

// Declarations and statements in any order. A fragment may start anywhere, so whatever starts
// neither is passed over.
void TkvSimplePasPar::IncludeFile() {
  while (TokenID() != ptNull) {
    if (TokenID() == ptIdentifier) {
      Statements();
    } else if (!LocalDeclaration()) {
      NextToken();
    }
  }
}

// [ ProgramUsesClause ] Block
void TkvSimplePasPar::ProgramBlock() {
  if (TokenID() == ptUses) ProgramUsesClause();
  Block();
}

// [ ProgramUsesClause ] DeclarationSections ( CompoundStatement | end )
void TkvSimplePasPar::LibraryBlock() {
  if (TokenID() == ptUses) ProgramUsesClause();
  DeclarationSections();
  if (TokenID() == ptBegin) {
    CompoundStatement();
  } else {
    Expected(ptEnd);
  }
}

// interface [ UsesClause ] { InterfaceDeclaration }
void TkvSimplePasPar::InterfaceSection() {
  Expected(ptInterface);
  if (TokenID() == ptUses) UsesClause();
  while (InterfaceDeclarationStarts.Contains(TokenID())) InterfaceDeclaration();
}

// implementation [ UsesClause ] { DeclarationSection }
void TkvSimplePasPar::ImplementationSection() {
  Expected(ptImplementation);
  if (TokenID() == ptUses) UsesClause();
  while (DeclarationSectionStarts.Contains(TokenID())) DeclarationSection();
}

void TkvSimplePasPar::InitializationSection() {
  Expected(ptInitialization);
  StatementList();
}

void TkvSimplePasPar::FinalizationSection() {
  Expected(ptFinalization);
  StatementList();
}

void TkvSimplePasPar::DeclaredUnitName() { DottedName(&TkvSimplePasPar::UnitId); }

void TkvSimplePasPar::UnitId() { Expected(ptIdentifier); }

// uses UsedUnitsList ;
void TkvSimplePasPar::UsesClause() {
  Expected(ptUses);
  UsedUnitsList();
  SemiColon();
}

void TkvSimplePasPar::UsedUnitsList() { CommaList(&TkvSimplePasPar::UsedUnitName); }

void TkvSimplePasPar::UsedUnitName() { DottedName(&TkvSimplePasPar::UnitId); }

// uses UsesItem { , UsesItem } ;
void TkvSimplePasPar::ProgramUsesClause() {
  Expected(ptUses);
  CommaList(&TkvSimplePasPar::UsesItem);
  SemiColon();
}

// UsesItemName [ in UsesItemPath ]
void TkvSimplePasPar::UsesItem() {
  UsesItemName();
  if (Accept(ptIn)) UsesItemPath();
}

void TkvSimplePasPar::UsesItemName() { UsedUnitName(); }

void TkvSimplePasPar::UsesItemPath() { ConstantExpression(); }

// contains UsesItem { , UsesItem } ;
void TkvSimplePasPar::ContainsClause() {
  ExpectedEx(ptContains);
  CommaList(&TkvSimplePasPar::UsesItem);
  SemiColon();
}

// requires RequiresIdentifier { , RequiresIdentifier } ;
void TkvSimplePasPar::RequiresClause() {
  ExpectedEx(ptRequires);
  CommaList(&TkvSimplePasPar::RequiresIdentifier);
  SemiColon();
}

void TkvSimplePasPar::RequiresIdentifier() { DottedName(&TkvSimplePasPar::RequiresIdentifierId); }

void TkvSimplePasPar::RequiresIdentifierId() { Expected(ptIdentifier); }

}  // namespace Syntax
