// Type sections, type names, and the simple, structured and procedural types.

#include "syntax/parser/Parser.h"
#include "syntax/parser/TokenSets.h"

namespace Syntax {
namespace {

// The set that OrdinalIdentifier accepts. TypeIdPart chooses by OrdIdentNames alone, so a name
// that is only in the added part is taken there as a plain identifier.
constexpr TTokenSet OrdinalTypeNames =
    OrdIdentNames | TTokenSet{ptByteBool, ptCardinal, ptLongBool, ptWordBool};
constexpr TTokenSet StringTypeNames{ptAnsiString, ptShortString, ptWideString};
// Procedural types take all that anonymous methods take and more, so a directive added to the
// shared sets applies here too.
constexpr TTokenSet ProceduralTypeDirectives =
    AnonymousMethodDirectives | BindingDirectives | TTokenSet{ptExternal, ptInline};

}  // namespace

// type { CustomAttribute | TypeDeclaration [ = TypedConstant ] ; }
void TkvSimplePasPar::TypeSection() {
  Expected(ptType);
  OptionalAttributes();
  // Inside a class, a name without "=" starts the next member.
  while (TokenID() == ptIdentifier && ParseAhead(TAheadRule::TypeParams) == ptEqual) {
    TypeDeclaration();
    if (Accept(ptEqual)) TypedConstant();
    SemiColon();
    // Attributes of the next declaration have to be taken before the loop tests again, or it would
    // meet "[" instead of a name and stop.
    OptionalAttributes();
  }
}

// TypeName = ( TypeOfType | [ type ] Type ) PortabilityDirective
void TkvSimplePasPar::TypeDeclaration() {
  TypeName();
  Expected(ptEqual);
  // The definition's second token decides, also when the first is "type" or "packed".
  const TptTokenKind second = LookAhead();
  if (TokenID() == ptType && second == ptOf) {
    TypeOfType();
    return PortabilityDirective();
  }
  if (TokenID() == ptType) TypeKeyword();
  // Before record, array, set or file the word packed is left alone, since TypeKind takes it
  // there.
  if (second == ptClass || second == ptObject) Accept(ptPacked);

  // True only for a definition of one word, such as "TFoo = class;". In "TFoo = class(TBar);" the
  // second token is "(", so the full class rule runs even though no members follow.
  const bool forward = second == ptSemiColon;
  // GenID is used because the cases mix reserved words such as class with reference, which is an
  // ordinary identifier elsewhere.
  switch (GenID()) {
    case ptClass:
      second == ptOf ? ClassReferenceType() : forward ? ClassForward() : ClassType();
      break;
    case ptInterface: forward ? InterfaceForward() : InterfaceType(); break;
    case ptDispinterface: forward ? DispInterfaceForward() : InterfaceType(); break;
    case ptObject: forward ? ObjectForward() : ObjectType(); break;
    case ptPointerSymbol: PointerType(); break;
    case ptReference: AnonymousMethodType(); break;
    default: TypeKind();
  }
  PortabilityDirective();
}

void TkvSimplePasPar::TypeName() {
  Expected(ptIdentifier);
  if (TokenID() == ptLower) TypeParams();
}

void TkvSimplePasPar::TypeKeyword() { Expected(ptType); }

// type of TypeId
void TkvSimplePasPar::TypeOfType() {
  Expected(ptType);
  Expected(ptOf);
  TypeId();
}

void TkvSimplePasPar::TypeKind() {
  // Array elements and record fields come back to this method, so nested types each hold a guard.
  const auto nesting = Nest();
  switch (TokenID()) {
    case ptArray:
    case ptFile:
    case ptPacked:
    case ptRecord:
    // Does nothing unless the token is packed. StructuredType then sees the keyword behind it, and
    // reports an error if that is no structured type.
    case ptSet: Accept(ptPacked); return StructuredType();
    case ptAsciiChar:
    case ptConst:
    case ptFloat:
    case ptIntegerConst:
    case ptMinus:
    case ptNil:
    case ptPlus:
    case ptStringConst: return SimpleType();
    case ptFunction:
    case ptProcedure: return ProceduralType();
    case ptIdentifier: return NamedOrSubrangeType();
    case ptPointerSymbol: return PointerType();
    case ptRoundOpen: return EnumeratedType();
    case ptSquareOpen: return SubrangeType();
    case ptString: return TypeId();
    default: return SynError(InvalidTypeKind);
  }
}

// Only a ".." tells Low(T)..High(T) from a type name.
void TkvSimplePasPar::NamedOrSubrangeType() {
  if (ParseAhead(TAheadRule::Bound) == ptDotDot) {
    SubrangeType();
  } else {
    TypeId();
  }
}

// TypeIdPart { . TypeIdPart } [ ( SimpleExpression ) ]
void TkvSimplePasPar::TypeId() {
  // "array of array of T" recurses through TypeIdPart and this method without passing TypeKind, so
  // a guard is needed here as well.
  const auto nesting = Nest();
  DottedName(&TkvSimplePasPar::TypeIdPart);
  // Takes the code page in a type such as AnsiString(1252).
  if (Accept(ptRoundOpen)) {
    SimpleExpression();
    Expected(ptRoundClose);
  }
}

// ( Name | StringType | FileType | array of ( const | TypeId ) ) [ < TypeArgs > ]
void TkvSimplePasPar::TypeIdPart() {
  // GenID again covers both kinds of word: reserved ones such as string and file, and predefined
  // names that are plain identifiers to the lexer. A word in no group has to be an identifier.
  const TptTokenKind word = GenID();
  if (StringTypeNames.Contains(word)) {
    StringIdentifier();
  } else if (OrdIdentNames.Contains(word)) {
    OrdinalIdentifier();
  } else if (RealTypeNames.Contains(word)) {
    RealIdentifier();
  } else if (VariantTypeNames.Contains(word)) {
    VariantIdentifier();
  } else if (word == ptString) {
    StringType();
  } else if (word == ptFile) {
    FileType();
  } else if (Accept(ptArray)) {
    Expected(ptOf);
    // The element is a TypeId and not a TypeKind, so a record cannot be written in place here.
    if (!Accept(ptConst)) TypeId();
  } else {
    Expected(ptIdentifier);
  }

  // Tested for each part of a dotted name, so "TFoo<Integer>.TBar<Byte>" has arguments on both
  // parts.
  if (Accept(ptLower)) {
    TypeArgs();
    Expected(ptGreater);
  }
}

void TkvSimplePasPar::OrdinalIdentifier() {
  Require(OrdinalTypeNames.Contains(ExID()), InvalidOrdinalIdentifier);
}

void TkvSimplePasPar::RealIdentifier() {
  Require(RealTypeNames.Contains(ExID()), InvalidRealIdentifier);
}

void TkvSimplePasPar::StringIdentifier() {
  Require(StringTypeNames.Contains(ExID()), InvalidStringIdentifier);
}

void TkvSimplePasPar::VariantIdentifier() {
  Require(VariantTypeNames.Contains(ExID()), InvalidVariantIdentifier);
}

void TkvSimplePasPar::SimpleType() {
  // In "-10..10" the sign is taken here. OrdinalType then reads 10, the ".." and the upper bound
  // 10.
  AcceptIf(TokenID() == ptMinus || TokenID() == ptPlus);
  switch (TokenID()) {
    case ptAsciiChar:
    case ptIntegerConst: return OrdinalType();
    case ptFloat: return RealType();
    case ptIdentifier: return NamedOrSubrangeType();
    default: return VariableReference();
  }
}

// ( TypeId | EnumeratedType | [ SubrangeType ] | ConstantExpression ) [ .. ConstantExpression ]
void TkvSimplePasPar::OrdinalType() {
  // A name followed by one of these is a value and not a type. "Low(T)..High(T)" and "cMin..cMax"
  // go to ConstantExpression, which reads the lower bound, and the last line of the method reads
  // the upper one. "Boolean" alone goes to TypeId and has no second bound.
  static constexpr TTokenSet afterNameInBound{ptDotDot, ptRoundOpen};
  if (TokenID() == ptIdentifier && !afterNameInBound.Contains(LookAhead())) {
    TypeId();
  } else if (TokenID() == ptRoundOpen) {
    EnumeratedType();
  } else if (Accept(ptSquareOpen)) {
    SubrangeType();
    Expected(ptSquareClose);
  } else {
    ConstantExpression();
  }
  if (Accept(ptDotDot)) ConstantExpression();
}

void TkvSimplePasPar::RealType() {
  AcceptIf(TokenID() == ptMinus || TokenID() == ptPlus);
  if (!Accept(ptFloat)) VariableReference();
}

void TkvSimplePasPar::SubrangeType() { Range(&TkvSimplePasPar::ConstantExpression); }

// ( EnumeratedTypeItem { , EnumeratedTypeItem } )
void TkvSimplePasPar::EnumeratedType() {
  Expected(ptRoundOpen);
  CommaList(&TkvSimplePasPar::EnumeratedTypeItem);
  Expected(ptRoundClose);
}

void TkvSimplePasPar::EnumeratedTypeItem() {
  QualifiedIdentifier();
  // The value is optional for each item, as in "(a, b = 5, c)".
  if (Accept(ptEqual)) ConstantExpression();
}

// string [ [ ConstantExpression ] ]
void TkvSimplePasPar::StringType() {
  if (!Accept(ptString)) return VariableReference();
  // "string[20]" gives a length, which may be any constant expression; plain string has no
  // bracket.
  if (Accept(ptSquareOpen)) {
    ConstantExpression();
    Expected(ptSquareClose);
  }
}

void TkvSimplePasPar::PointerType() {
  Expected(ptPointerSymbol);
  // Only a type name may follow "^", so "^record" is not accepted.
  TypeId();
}

// class of TypeId
void TkvSimplePasPar::ClassReferenceType() {
  Expected(ptClass);
  Expected(ptOf);
  TypeId();
}

void TkvSimplePasPar::StructuredType() {
  switch (TokenID()) {
    case ptArray: return ArrayType();
    case ptFile: return FileType();
    case ptObject: return ObjectType();
    case ptRecord: return RecordType();
    case ptSet: return SetType();
    default: return SynError(InvalidStructuredType);
  }
}

// array ArrayBounds of TypeKind
void TkvSimplePasPar::ArrayType() {
  Expected(ptArray);
  ArrayBounds();
  Expected(ptOf);
  // The element may be any type, also another array: "array[0..1] of array[0..2] of Byte" comes
  // back to this method through TypeKind.
  TypeKind();
}

// Nothing for a dynamic array.
void TkvSimplePasPar::ArrayBounds() {
  if (!Accept(ptSquareOpen)) return;
  // "array[0..1, 0..2]" gives two calls of ArrayDimension inside one array type.
  CommaList(&TkvSimplePasPar::ArrayDimension);
  Expected(ptSquareClose);
}

void TkvSimplePasPar::ArrayDimension() { OrdinalType(); }

// set of OrdinalType
void TkvSimplePasPar::SetType() {
  Expected(ptSet);
  Expected(ptOf);
  OrdinalType();
}

// file [ of TypeId ]
void TkvSimplePasPar::FileType() {
  Expected(ptFile);
  if (Accept(ptOf)) TypeId();
}

// record [ ClassHelper ] [ ClassHeritage ] ClassMemberList end RecordAlign
void TkvSimplePasPar::RecordType() {
  Expected(ptRecord);
  // A ";" here, or behind the heritage list below, ends the type without members and without end.
  // It is not taken, since it closes the caller's declaration.
  if (TokenID() == ptSemiColon) return;
  if (ExID() == ptHelper) ClassHelper();
  if (TokenID() == ptRoundOpen) {
    ClassHeritage();
    if (TokenID() == ptSemiColon) return;
  }
  ClassMemberList();
  Expected(ptEnd);
  ClassTypeEnd();
  // The alignment stands behind end, as in "end align 16", so it is read last.
  RecordAlign();
}

void TkvSimplePasPar::RecordAlign() {
  if (AcceptEx(ptAlign)) RecordAlignValue();
}

void TkvSimplePasPar::RecordAlignValue() { Expected(ptIntegerConst); }

// { FieldDeclaration ; } [ VariantSection ]
void TkvSimplePasPar::FieldList() {
  // A "[" starts the attributes of a field, which FieldGroup takes before the names.
  while (TokenID() == ptIdentifier || TokenID() == ptSquareOpen) {
    FieldDeclaration();
    SemiColon();
  }
  // The variant part comes last: no fields are read after it at this level.
  if (TokenID() == ptCase) VariantSection();
}

void TkvSimplePasPar::FieldDeclaration() { FieldGroup(); }

// [ CustomAttribute ] FieldNameList : TypeKind PortabilityDirective
void TkvSimplePasPar::FieldGroup() {
  OptionalAttributes();
  FieldNameList();
  Expected(ptColon);
  TypeKind();
  PortabilityDirective();
}

void TkvSimplePasPar::FieldNameList() { CommaList(&TkvSimplePasPar::FieldName); }

void TkvSimplePasPar::FieldName() { Expected(ptIdentifier); }

// case TagField of RecordVariant { ; RecordVariant } [ ; ]
void TkvSimplePasPar::VariantSection() {
  // A variant holds a field list, which can hold another variant part. That recursion does not
  // pass TypeKind, so it needs its own guard.
  const auto nesting = Nest();
  Expected(ptCase);
  TagField();
  Expected(ptOf);
  RecordVariant();
  while (TokenID() == ptSemiColon) {
    SemiColon();
    // The last ";" may be followed by end in the record itself, or by ")" when this part is nested
    // inside another variant.
    if (TokenID() == ptEnd || TokenID() == ptRoundClose) return;
    RecordVariant();
  }
}

// In "case Integer of" the type counts as the name.
void TkvSimplePasPar::TagField() {
  TagFieldName();
  if (Accept(ptColon)) TagFieldTypeName();
}

void TkvSimplePasPar::TagFieldName() { Expected(ptIdentifier); }

void TkvSimplePasPar::TagFieldTypeName() { OrdinalType(); }

// ConstantExpression { , ConstantExpression } : ( [ FieldList ] )
void TkvSimplePasPar::RecordVariant() {
  CommaList(&TkvSimplePasPar::ConstantExpression);
  Expected(ptColon);
  Expected(ptRoundOpen);
  if (TokenID() != ptRoundClose) FieldList();
  Expected(ptRoundClose);
}

// function [ FormalParameterList ] : ReturnType | procedure [ FormalParameterList ]
// False when the token is neither keyword.
bool TkvSimplePasPar::ProcedureSignature() {
  // The keyword is remembered because only a function goes on to a result type. On false nothing
  // has been taken, and the caller decides whether that is an error.
  const bool function = Accept(ptFunction);
  if (!function && !Accept(ptProcedure)) return false;
  OptionalParameters();
  if (function) ResultType();
  return true;
}

// ProcedureSignature [ of object ] { [ ; ] ProceduralDirective } [ of object ]
void TkvSimplePasPar::ProceduralType() {
  if (!ProcedureSignature()) SynError(InvalidProceduralType);
  // "of object" may stand before the directives or behind them, so it is tested here and again
  // after the loop.
  if (TokenID() == ptOf) ProceduralDirectiveOf();

  // A ";" that no directive follows ends the declaration, and is the caller's.
  const auto nextWord = [this] {
    if (TokenID() != ptSemiColon) return ExID();
    // The read-ahead is started anew on each call, because the loop body has moved the current
    // token since the last one.
    FLexer.InitAhead();
    return FLexer.AheadExID();
  };
  // In "procedure; stdcall;" the word behind the first ";" is a directive, so both are taken.
  // Behind the second ";" there is none, so the loop ends with that ";" still current.
  while (ProceduralTypeDirectives.Contains(nextWord())) {
    OptionalSemiColon();
    ProceduralDirective();
  }
  if (TokenID() == ptOf) ProceduralDirectiveOf();
}

// reference to AnonymousMethodSignature
void TkvSimplePasPar::AnonymousMethodType() {
  ExpectedEx(ptReference);
  Expected(ptTo);
  AnonymousMethodSignature();
}

// ProcedureSignature { ProceduralDirective }
void TkvSimplePasPar::AnonymousMethodSignature() {
  // Unlike in ProceduralType, directives have to follow without a ";", which ends the signature.
  ProcedureSignature();
  while (AnonymousMethodDirectives.Contains(ExID())) ProceduralDirective();
}

}  // namespace Syntax
