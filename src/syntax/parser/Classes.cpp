// The bodies of classes, records, interfaces and objects, and their properties.

#include "syntax/parser/Parser.h"
#include "syntax/parser/TokenSets.h"

namespace Syntax {
namespace {

constexpr TTokenSet MethodOrPropertyStarts =
    RoutineKeywords | TTokenSet{ptClass, ptConst, ptProperty, ptVar};
constexpr TTokenSet ClassMemberStarts =
    MethodOrPropertyStarts | TTokenSet{ptCase, ptIdentifier, ptSquareOpen, ptType};
constexpr TTokenSet NeverFieldNames{ptPrivate, ptProtected, ptPublic, ptPublished, ptStrict};
constexpr TTokenSet InterfaceMemberStarts{ptFunction, ptProcedure, ptProperty, ptSquareOpen};
constexpr TTokenSet ObjectMethodOrPropertyStarts = RoutineKeywords | TTokenSet{ptProperty};

constexpr TTokenSet CommonMethodDirectives =
    CallingConventions | TTokenSet{ptAbstract, ptDeprecated, ptDynamic,  ptInline, ptLibrary,
                                   ptMessage,  ptOverload,   ptPlatform, ptStatic, ptVirtual};
constexpr TTokenSet ClassMethodDirectives =
    CommonMethodDirectives |
    TTokenSet{ptDispid, ptExperimental, ptFinal, ptOverride, ptReintroduce, ptUnsafe};
constexpr TTokenSet ObjectMethodDirectives =
    CommonMethodDirectives | Directives16Bit | TTokenSet{ptExternal};

constexpr TTokenSet ObjectAccessSpecifiers{ptRead, ptReadonly, ptWrite, ptWriteonly};
constexpr TTokenSet ClassAccessSpecifiers = ObjectAccessSpecifiers | TTokenSet{ptAdd, ptRemove};
constexpr TTokenSet StorageSpecifiers{ptDefault, ptNodefault, ptStored};

}  // namespace

void TkvSimplePasPar::ClassForward() { Expected(ptClass); }

void TkvSimplePasPar::InterfaceForward() { Expected(ptInterface); }

void TkvSimplePasPar::DispInterfaceForward() { Expected(ptDispinterface); }

void TkvSimplePasPar::ObjectForward() { Expected(ptObject); }

// class [ sealed | [ abstract ] [ ClassHelper ] ] [ TypeBody ]
void TkvSimplePasPar::ClassType() {
  Expected(ptClass);
  if (!Accept(ptSealed)) {
    AcceptEx(ptAbstract);
    if (ExID() == ptHelper) ClassHelper();
  }
  if (TokenID() == ptSemiColon) return ClassTypeEnd();
  TypeBody(&TkvSimplePasPar::ClassHeritage, &TkvSimplePasPar::ClassMemberList,
           &TkvSimplePasPar::ClassTypeEnd);
}

// Heritage | [ Heritage ] Members end
void TkvSimplePasPar::TypeBody(TRule heritage, TRule members, TRule typeEnd) {
  if (TokenID() == ptEnd) {
    (this->*typeEnd)();
    return NextToken();
  }
  if (TokenID() == ptRoundOpen) {
    (this->*heritage)();
    if (TokenID() == ptSemiColon) return (this->*typeEnd)();
  }
  if (TokenID() != ptEnd) (this->*members)();
  Expected(ptEnd);
  (this->*typeEnd)();
}

// helper [ ClassHeritage ] for TypeId
void TkvSimplePasPar::ClassHelper() {
  ExpectedEx(ptHelper);
  if (TokenID() == ptRoundOpen) ClassHeritage();
  Expected(ptFor);
  TypeId();
}

void TkvSimplePasPar::ClassHeritage() { Heritage(); }

// ( AncestorIdList )
void TkvSimplePasPar::Heritage() {
  Expected(ptRoundOpen);
  AncestorIdList();
  Expected(ptRoundClose);
}

void TkvSimplePasPar::AncestorIdList() { CommaList(&TkvSimplePasPar::AncestorId); }

void TkvSimplePasPar::AncestorId() { TypeId(); }

void TkvSimplePasPar::ClassTypeEnd() {
  if (ExID() == ptDeprecated) {
    DirectiveDeprecated();
  } else {
    AcceptEx(ptExperimental);
  }
}

// { ClassVisibility [ CustomAttribute ] [ Constant | Field | ClassMethodOrProperty ]
//   [ TypeSection ] [ VariantSection ] }
void TkvSimplePasPar::ClassMemberList() {
  const auto nesting = Nest();
  while (ClassMemberStarts.Contains(TokenID())) {
    const std::size_t before = FLexer.TokensScanned();
    ClassVisibility();
    OptionalAttributes();
    if (TokenID() == ptIdentifier && !NeverFieldNames.Contains(ExID())) {
      if (ParseAheadOneToken() == ptEqual) {
        ConstantDeclaration();
      } else {
        ClassField();
        if (Accept(ptEqual)) TypedConstant();
      }
      SemiColon();
    } else if (MethodOrPropertyStarts.Contains(TokenID())) {
      ClassMethodOrProperty();
    }
    if (TokenID() == ptType) TypeSection();
    if (TokenID() == ptCase) VariantSection();
    // "constructor A = B" passes for a resolution clause, which takes no such keyword.
    if (FLexer.TokensScanned() == before) return;
  }
}

// [ strict ] { automated | private | protected | public | published }
void TkvSimplePasPar::ClassVisibility() {
  const bool strict = AcceptEx(ptStrict);
  while (true) {
    switch (ExID()) {
      case ptAutomated: VisibilityAutomated(); break;
      case ptPrivate: strict ? VisibilityStrictPrivate() : VisibilityPrivate(); break;
      case ptProtected: strict ? VisibilityStrictProtected() : VisibilityProtected(); break;
      case ptPublic: VisibilityPublic(); break;
      case ptPublished: VisibilityPublished(); break;
      default: return;
    }
  }
}

void TkvSimplePasPar::VisibilityAutomated() { ExpectedEx(ptAutomated); }

void TkvSimplePasPar::VisibilityPrivate() { ExpectedEx(ptPrivate); }

void TkvSimplePasPar::VisibilityProtected() { ExpectedEx(ptProtected); }

void TkvSimplePasPar::VisibilityPublic() { ExpectedEx(ptPublic); }

void TkvSimplePasPar::VisibilityPublished() { ExpectedEx(ptPublished); }

void TkvSimplePasPar::VisibilityStrictPrivate() { ExpectedEx(ptPrivate); }

void TkvSimplePasPar::VisibilityStrictProtected() { ExpectedEx(ptProtected); }

void TkvSimplePasPar::VisibilityUnknown() {}

void TkvSimplePasPar::ClassField() { FieldGroup(); }

// [ class ] ( const { ConstantDeclaration ; } | ( var | threadvar ) { ClassField ; } )
//   | ClassProperty | ClassMethodHeading
void TkvSimplePasPar::ClassMethodOrProperty() {
  const TptTokenKind kind = TokenID() == ptClass ? ParseAheadOneToken() : TokenID();
  if (kind == ptProperty) return ClassProperty();
  if (kind != ptConst && kind != ptVar && kind != ptThreadvar) return ClassMethodHeading();

  if (TokenID() == ptClass) ClassMemberModifier();
  NextToken();
  // A directive word, such as a visibility, ends the list.
  while (GenID() == ptIdentifier) {
    kind == ptConst ? ConstantDeclaration() : ClassField();
    SemiColon();
  }
}

void TkvSimplePasPar::ClassMemberModifier() { Expected(ptClass); }

void TkvSimplePasPar::ClassMethodHeading() {
  if (TokenID() == ptClass) ClassMemberModifier();
  if (ParseAhead(TAheadRule::MethodName) == ptEqual) return ResolutionClause();
  switch (TokenID()) {
    case ptConstructor: return ConstructorHeading();
    case ptDestructor: return DestructorHeading();
    case ptFunction: return ClassFunctionHeading();
    case ptProcedure: return ClassProcedureHeading();
    case ptIdentifier:
      return ExID() == ptOperator ? ClassOperatorHeading()
                                  : SynError(InvalidProcedureMethodDeclaration);
    default: return SynError(InvalidClassMethodHeading);
  }
}

// function FunctionProcedureName [ FormalParameterList ] : ReturnType [ ; ]
//   [ ClassMethodDirective ]
void TkvSimplePasPar::ClassFunctionHeading() {
  Expected(ptFunction);
  FunctionProcedureName();
  OptionalParameters();
  ResultType();
  OptionalSemiColon();
  OptionalMethodDirectives();
}

// procedure FunctionProcedureName [ FormalParameterList ] [ ; ] [ DispIDSpecifier [ ; ] ]
//   [ ClassMethodDirective ]
void TkvSimplePasPar::ClassProcedureHeading() {
  Expected(ptProcedure);
  FunctionProcedureName();
  OptionalParameters();
  OptionalSemiColon();
  if (ExID() == ptDispid) {
    DispIDSpecifier();
    OptionalSemiColon();
  }
  OptionalMethodDirectives();
}

// operator FunctionProcedureName [ FormalParameterList ] [ : ReturnType ] [ ; ]
//   [ ClassMethodDirective ]
void TkvSimplePasPar::ClassOperatorHeading() {
  ExpectedEx(ptOperator);
  FunctionProcedureName();
  OptionalParameters();
  if (TokenID() == ptColon) ResultType();
  OptionalSemiColon();
  OptionalMethodDirectives();
}

void TkvSimplePasPar::OptionalMethodDirectives() {
  if (ClassMethodDirectives.Contains(ExID())) ClassMethodDirective();
}

// { ( DispIDSpecifier | ProceduralDirective ) [ ; ] }
void TkvSimplePasPar::ClassMethodDirective() {
  while (ClassMethodDirectives.Contains(ExID())) {
    ExID() == ptDispid ? DispIDSpecifier() : ProceduralDirective();
    OptionalSemiColon();
  }
}

void TkvSimplePasPar::DispIDSpecifier() {
  ExpectedEx(ptDispid);
  ConstantExpression();
}

// ( interface | dispinterface )
//   ( InterfaceHeritage | [ InterfaceHeritage ] [ InterfaceGUID ] InterfaceMemberList end )
void TkvSimplePasPar::InterfaceType() {
  Require(TokenID() == ptInterface || TokenID() == ptDispinterface, InvalidInterfaceType);
  if (TokenID() == ptRoundOpen) {
    InterfaceHeritage();
    if (TokenID() == ptSemiColon) return;
  }
  if (Accept(ptEnd)) return;
  if (TokenID() == ptSquareOpen) InterfaceGUID();
  InterfaceMemberList();
  Expected(ptEnd);
}

void TkvSimplePasPar::InterfaceHeritage() { Heritage(); }

void TkvSimplePasPar::InterfaceGUID() {
  Expected(ptSquareOpen);
  CharString();
  Expected(ptSquareClose);
}

void TkvSimplePasPar::InterfaceMemberList() {
  while (InterfaceMemberStarts.Contains(TokenID())) {
    OptionalAttributes();
    ClassMethodOrProperty();
  }
}

void TkvSimplePasPar::ClassProperty() {
  if (TokenID() == ptClass) ClassMemberModifier();
  PropertyDeclaration(&TkvSimplePasPar::PropertySpecifiers);
}

// property PropertyName [ PropertyInterface ] Specifiers [ default ; ]
void TkvSimplePasPar::PropertyDeclaration(TRule specifiers) {
  Expected(ptProperty);
  PropertyName();
  if (TokenID() == ptColon || TokenID() == ptSquareOpen) PropertyInterface();
  (this->*specifiers)();
  if (ExID() == ptDefault) {
    PropertyDefault();
    SemiColon();
  }
}

void TkvSimplePasPar::PropertyName() { Expected(ptIdentifier); }

// [ PropertyParameterList ] : TypeId
void TkvSimplePasPar::PropertyInterface() {
  if (TokenID() == ptSquareOpen) PropertyParameterList();
  Expected(ptColon);
  TypeId();
}

void TkvSimplePasPar::PropertyParameterList() {
  Expected(ptSquareOpen);
  ParameterSections();
  Expected(ptSquareClose);
}

// [ IndexSpecifier ] { AccessSpecifier [ ; ] } [ DispIDSpecifier ] { StorageSpecifier [ ; ] }
//   [ ImplementsSpecifier ] [ ; ]
void TkvSimplePasPar::PropertySpecifiers() {
  if (ExID() == ptIndex) IndexSpecifier();
  for (; ClassAccessSpecifiers.Contains(ExID()); Accept(ptSemiColon)) AccessSpecifier();
  if (ExID() == ptDispid) DispIDSpecifier();
  for (; StorageSpecifiers.Contains(ExID()); Accept(ptSemiColon)) StorageSpecifier();
  if (ExID() == ptImplements) ImplementsSpecifier();
  Accept(ptSemiColon);
}

void TkvSimplePasPar::AccessSpecifier() {
  const TptTokenKind word = ExID();
  Require(ClassAccessSpecifiers.Contains(word), InvalidAccessSpecifier);
  switch (word) {
    case ptRead: return ReadAccessIdentifier();
    case ptWrite: return WriteAccessIdentifier();
    case ptAdd:
    case ptRemove: return QualifiedIdentifier();
    default: return;
  }
}

void TkvSimplePasPar::ReadAccessIdentifier() { Variable(); }

void TkvSimplePasPar::WriteAccessIdentifier() { Variable(); }

void TkvSimplePasPar::IndexSpecifier() {
  ExpectedEx(ptIndex);
  ConstantExpression();
}

void TkvSimplePasPar::StorageSpecifier() {
  switch (ExID()) {
    case ptDefault: return StorageDefault();
    case ptNodefault: return StorageNoDefault();
    case ptStored: return StorageStored();
    default: return SynError(InvalidStorageSpecifier);
  }
}

// The expression is empty in the "default;" of an array property.
void TkvSimplePasPar::StorageDefault() {
  ExpectedEx(ptDefault);
  StorageExpression();
}

void TkvSimplePasPar::StorageNoDefault() { ExpectedEx(ptNodefault); }

// stored [ StorageIdentifier | StorageExpression ]
void TkvSimplePasPar::StorageStored() {
  ExpectedEx(ptStored);
  if (TokenID() == ptIdentifier) {
    StorageIdentifier();
  } else if (TokenID() != ptSemiColon) {
    StorageExpression();
  }
}

void TkvSimplePasPar::StorageIdentifier() { Expected(ptIdentifier); }

void TkvSimplePasPar::StorageExpression() { ConstantExpression(); }

void TkvSimplePasPar::PropertyDefault() { ExpectedEx(ptDefault); }

void TkvSimplePasPar::ImplementsSpecifier() {
  ExpectedEx(ptImplements);
  CommaList(&TkvSimplePasPar::TypeId);
}

void TkvSimplePasPar::ObjectType() {
  Expected(ptObject);
  TypeBody(&TkvSimplePasPar::ObjectHeritage, &TkvSimplePasPar::ObjectMemberList,
           &TkvSimplePasPar::ObjectTypeEnd);
}

void TkvSimplePasPar::ObjectHeritage() { Heritage(); }

void TkvSimplePasPar::ObjectTypeEnd() {}

// ObjectVisibility { { ObjectField ; ObjectVisibility } { Method | Property } ObjectVisibility }
void TkvSimplePasPar::ObjectMemberList() {
  ObjectVisibility();
  while (TokenID() == ptIdentifier || ObjectMethodOrPropertyStarts.Contains(TokenID())) {
    while (TokenID() == ptIdentifier) {
      ObjectField();
      SemiColon();
      ObjectVisibility();
    }
    while (ObjectMethodOrPropertyStarts.Contains(TokenID())) {
      TokenID() == ptProperty ? ObjectProperty() : ObjectMethodHeading();
    }
    ObjectVisibility();
  }
}

void TkvSimplePasPar::ObjectVisibility() {
  while (true) {
    switch (ExID()) {
      case ptPrivate: VisibilityPrivate(); break;
      case ptProtected: VisibilityProtected(); break;
      case ptPublic: VisibilityPublic(); break;
      default: return;
    }
  }
}

// IdentifierList : TypeKind PortabilityDirective
void TkvSimplePasPar::ObjectField() {
  IdentifierList();
  Expected(ptColon);
  TypeKind();
  PortabilityDirective();
}

void TkvSimplePasPar::ObjectMethodHeading() {
  switch (TokenID()) {
    case ptConstructor: return ObjectConstructorHeading();
    case ptDestructor: return ObjectDestructorHeading();
    case ptFunction: return ObjectFunctionHeading();
    case ptProcedure: return ObjectProcedureHeading();
    default: return SynError(InvalidMethodHeading);
  }
}

void TkvSimplePasPar::ObjectConstructorHeading() {
  ObjectHeading(ptConstructor, &TkvSimplePasPar::ConstructorName);
}

void TkvSimplePasPar::ObjectDestructorHeading() {
  ObjectHeading(ptDestructor, &TkvSimplePasPar::DestructorName);
}

void TkvSimplePasPar::ObjectFunctionHeading() {
  ObjectHeading(ptFunction, &TkvSimplePasPar::FunctionMethodName);
}

void TkvSimplePasPar::ObjectProcedureHeading() {
  ObjectHeading(ptProcedure, &TkvSimplePasPar::ProcedureMethodName);
}

// Keyword Name [ FormalParameterList ] [ : ReturnType ] [ ; ] ObjectMethodDirective
void TkvSimplePasPar::ObjectHeading(TptTokenKind keyword, TRule name) {
  Expected(keyword);
  (this->*name)();
  OptionalParameters();
  if (keyword == ptFunction) ResultType();
  OptionalSemiColon();
  ObjectMethodDirective();
}

void TkvSimplePasPar::ObjectMethodDirective() {
  for (; ObjectMethodDirectives.Contains(ExID()); OptionalSemiColon()) ProceduralDirective();
}

void TkvSimplePasPar::ObjectProperty() {
  PropertyDeclaration(&TkvSimplePasPar::ObjectPropertySpecifiers);
}

// [ IndexSpecifier ] { AccessSpecifier } { StorageSpecifier } ;
void TkvSimplePasPar::ObjectPropertySpecifiers() {
  if (ExID() == ptIndex) IndexSpecifier();
  while (ObjectAccessSpecifiers.Contains(ExID())) AccessSpecifier();
  while (StorageSpecifiers.Contains(ExID())) StorageSpecifier();
  SemiColon();
}

}  // namespace Syntax
