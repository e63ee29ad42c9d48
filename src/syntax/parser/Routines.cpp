// Routines: declarations with their bodies, headings, parameters and directives.

#include "syntax/parser/Parser.h"
#include "syntax/parser/TokenSets.h"

namespace Syntax {
namespace {

// Recognises routines, from the keyword through name, parameters and result to the directives and
// the body. ProcedureDeclarationSection chooses between the two declaration rules, and both end in
// FunctionProcedureBlock, which reads directives until a word is not one and then the body, if
// there is to be one. The heading rules share the name and parameter rules but read no body. In
// the directive loops a token set decides by ExID whether to go on, and ProceduralDirective passes
// the word to its own rule.
constexpr TTokenSet HeadingDirectives =
    BindingDirectives | CallingConventions | Directives16Bit |
    TTokenSet{ptAssembler, ptDelayed, ptDeprecated, ptExternal, ptForward, ptInline,
              ptLibrary,   ptLocal,   ptPlatform,   ptStatic,   ptVarargs};
// Only a declaration that may have a body takes "experimental"; in ExportedHeading that word ends
// the directive loop.
constexpr TTokenSet RoutineDirectives = HeadingDirectives | TTokenSet{ptExperimental};

}  // namespace

// [ class ] ( ProcedureMethodDeclaration | FunctionMethodDeclaration )
void TkvSimplePasPar::ProcedureDeclarationSection() {
  if (TokenID() == ptClass) ClassMethodModifier();
  switch (GenID()) {
    case ptConstructor:
    case ptDestructor:
    case ptProcedure: return ProcedureMethodDeclaration();
    case ptFunction:
    case ptOperator: return FunctionMethodDeclaration();
    default: return SynError(InvalidProcedureDeclarationSection);
  }
}

void TkvSimplePasPar::ClassMethodModifier() { Expected(ptClass); }

// MethodKind FunctionProcedureName [ FormalParameterList ] FunctionProcedureBlock
void TkvSimplePasPar::ProcedureMethodDeclaration() {
  MethodKind();
  FunctionProcedureName();
  OptionalParameters();
  FunctionProcedureBlock();
}

// ( operator | MethodKind ) FunctionProcedureName [ FormalParameterList ] [ : ReturnType ]
//   FunctionProcedureBlock
void TkvSimplePasPar::FunctionMethodDeclaration() {
  // MethodKind looks only at TokenID, so "operator", which is known by its ExID, has to be tried
  // first.
  if (!AcceptEx(ptOperator)) MethodKind();
  FunctionProcedureName();
  OptionalParameters();
  // An implementation may repeat just the name, as in "function Foo;". Anything but a semicolon
  // here must be the colon of a result type.
  if (TokenID() != ptSemiColon) ResultType();
  FunctionProcedureBlock();
}

void TkvSimplePasPar::MethodKind() {
  Require(RoutineKeywords.Contains(TokenID()), InvalidProcedureMethodDeclaration);
}

void TkvSimplePasPar::FunctionProcedureName() { QualifiedMethodName(); }

// ( Identifier | in ) [ TypeParams ] [ . QualifiedMethodName ]
void TkvSimplePasPar::QualifiedMethodName() {
  // Each dot recurses once, so "TOuter.TInner.Create" counts three levels against the nesting
  // limit while its last part is read.
  const auto nesting = Nest();
  // "in" is a reserved word but also the name of an operator that a record can declare, so it is
  // let through as a name.
  Expected(TokenID() == ptIn ? ptIn : ptIdentifier);
  if (TokenID() == ptLower) TypeParams();
  if (Accept(ptPoint)) QualifiedMethodName();
}

// [ ; ] { Directive [ ; ] } [ ( AsmStatement | Block ) ; ]
void TkvSimplePasPar::FunctionProcedureBlock() {
  bool hasBody = true;
  for (OptionalSemiColon(); RoutineDirectives.Contains(ExID()); OptionalSemiColon()) {
    // Noted before the directive is taken, since ExID changes with the token. It is a flag and not
    // a return because more directives may follow: in "procedure A; external 'x'; stdcall;" the
    // loop still takes "stdcall", and only then is the body skipped.
    if (ExID() == ptExternal || ExID() == ptForward) hasBody = false;
    if (ExID() == ptForward) {
      ForwardDeclaration();
    } else {
      ProceduralDirective();
    }
  }
  if (!hasBody) return;

  if (TokenID() == ptAsm) {
    AsmStatement();
  } else {
    Block();
  }
  // SemiColon asks for nothing before tokens such as "end" or "finalization".
  SemiColon();
}

void TkvSimplePasPar::ForwardDeclaration() {
  // Taken unchecked: the caller must have seen "forward". The semicolon after it is required here,
  // while other directives leave theirs to the caller's loop.
  NextToken();
  SemiColon();
}

// ( function | procedure | operator ) FunctionProcedureName = FunctionMethodName ;
void TkvSimplePasPar::ResolutionClause() {
  // The result is ignored, so a missing keyword is not reported. In "function IFoo.Bar = Baz;" the
  // left side may be qualified, but the right side is one identifier.
  AcceptIf(TokenID() == ptFunction || TokenID() == ptProcedure || ExID() == ptOperator);
  FunctionProcedureName();
  Expected(ptEqual);
  FunctionMethodName();
  SemiColon();
}

void TkvSimplePasPar::FunctionMethodName() { Expected(ptIdentifier); }

void TkvSimplePasPar::ProcedureMethodName() { Expected(ptIdentifier); }

void TkvSimplePasPar::ConstructorName() { Expected(ptIdentifier); }

void TkvSimplePasPar::DestructorName() { Expected(ptIdentifier); }

// ( FunctionHeading | ProcedureHeading ) [ ; ] { Directive [ ; ] }
void TkvSimplePasPar::ExportedHeading() {
  switch (TokenID()) {
    case ptFunction: FunctionHeading(); break;
    case ptProcedure: ProcedureHeading(); break;
    // After the report the directives are still read, from the same token.
    default: SynError(InvalidExportedHeading);
  }
  for (OptionalSemiColon(); HeadingDirectives.Contains(ExID()); OptionalSemiColon()) {
    switch (ExID()) {
      case ptAssembler: NextToken(); break;
      case ptForward: ForwardDeclaration(); break;
      default: ProceduralDirective();
    }
  }
}

// function FunctionProcedureName [ FormalParameterList ] [ : ReturnType ]
void TkvSimplePasPar::FunctionHeading() {
  Expected(ptFunction);
  FunctionProcedureName();
  OptionalParameters();
  // Only a colon starts a result here, so a directive may follow the name directly;
  // FunctionMethodDeclaration would report the missing colon.
  if (TokenID() == ptColon) ResultType();
}

// procedure FunctionProcedureName [ FormalParameterList ]
void TkvSimplePasPar::ProcedureHeading() {
  Expected(ptProcedure);
  FunctionProcedureName();
  OptionalParameters();
}

// constructor ConstructorName [ FormalParameterList ] [ ; ] ClassMethodDirective
void TkvSimplePasPar::ConstructorHeading() {
  Expected(ptConstructor);
  ConstructorName();
  OptionalParameters();
  // Taken before the directives, so that in "constructor Create; override;" ClassMethodDirective
  // starts on "override" and not on the semicolon.
  OptionalSemiColon();
  ClassMethodDirective();
}

// destructor DestructorName [ FormalParameterList ] [ ; ] ClassMethodDirective
void TkvSimplePasPar::DestructorHeading() {
  Expected(ptDestructor);
  DestructorName();
  OptionalParameters();
  OptionalSemiColon();
  ClassMethodDirective();
}

void TkvSimplePasPar::OptionalParameters() {
  if (TokenID() == ptRoundOpen) FormalParameterList();
}

void TkvSimplePasPar::FormalParameterList() {
  Expected(ptRoundOpen);
  ParameterSections();
  Expected(ptRoundClose);
}

// FormalParameterSection { ; FormalParameterSection }
void TkvSimplePasPar::ParameterSections() {
  // Counted once for a whole list, however many sections it has, because the sections are read in
  // a loop.
  const auto nesting = Nest();
  FormalParameterSection();
  while (TokenID() == ptSemiColon) {
    SemiColon();
    FormalParameterSection();
  }
}

// A section may be empty, as in "()".
void TkvSimplePasPar::FormalParameterSection() {
  OptionalAttributes();
  switch (TokenID()) {
    case ptConst: return ConstParameter();
    // "out" is an identifier by TokenID and is told apart by ExID alone; "const", "in" and "var"
    // have token kinds of their own.
    case ptIdentifier: return ExID() == ptOut ? OutParameter() : ValueParameter();
    case ptIn: return InParameter();
    case ptVar: return VarParameter();
    default: return;
  }
}

// const ParameterNameList [ : ParameterType [ = TypedConstant ] ]
void TkvSimplePasPar::ConstParameter() {
  Expected(ptConst);
  ParameterNameList();
  // The type is optional, as in "const Buffer".
  if (Accept(ptColon)) ParameterTypeAndDefault();
}

// in ParameterNameList [ : ParameterType [ = TypedConstant ] ]
void TkvSimplePasPar::InParameter() {
  Expected(ptIn);
  ParameterNameList();
  if (Accept(ptColon)) ParameterTypeAndDefault();
}

// var ParameterNameList [ : ParameterType ]
void TkvSimplePasPar::VarParameter() {
  Expected(ptVar);
  ParameterNameList();
  // No default value is read. In "(var X: Integer = 1)" the "=" is left standing, and
  // FormalParameterList reports it where it expects the closing bracket.
  if (Accept(ptColon)) ParameterType();
}

// out ParameterNameList [ : ParameterType ]
void TkvSimplePasPar::OutParameter() {
  ExpectedEx(ptOut);
  ParameterNameList();
  if (Accept(ptColon)) ParameterType();
}

// ParameterNameList : ParameterType [ = TypedConstant ]
void TkvSimplePasPar::ValueParameter() {
  // Returning at once gives one report instead of further ones for the missing name and colon.
  if (TokenID() != ptIdentifier) return SynError(InvalidParameter);
  ParameterNameList();
  // Without a modifier the type can't be left out.
  Expected(ptColon);
  ParameterTypeAndDefault();
}

// The caller has already taken the colon.
void TkvSimplePasPar::ParameterTypeAndDefault() {
  ParameterType();
  if (Accept(ptEqual)) TypedConstant();
}

void TkvSimplePasPar::ParameterNameList() {
  do {
    // Attributes may stand before each name as well as before the modifier, as in "([A] const [B]
    // X, [C] Y: Integer)", so CommaList on ParameterName alone would not do.
    OptionalAttributes();
    ParameterName();
  } while (Accept(ptComma));
}

void TkvSimplePasPar::ParameterName() { Expected(ptIdentifier); }

void TkvSimplePasPar::ParameterType() {
  // Of the types written out in place, only arrays are read here, as in "array of Integer"; all
  // else must be a type's name.
  if (TokenID() == ptArray) {
    StructuredType();
  } else {
    TypeId();
  }
}

void TkvSimplePasPar::ResultType() {
  Expected(ptColon);
  ReturnType();
}

void TkvSimplePasPar::ReturnType() {
  OptionalAttributes();
  TypeId();
}

// Any one directive. Which words may start one at a place is for the caller to say.
void TkvSimplePasPar::ProceduralDirective() {
  // Words with no operand and no rule of their own, taken as they stand.
  static constexpr TTokenSet bareWords{ptAssembler, ptDelayed, ptExperimental,
                                       ptFinal,     ptStatic,  ptUnsafe};
  const TptTokenKind word = GenID();
  if (BindingDirectives.Contains(word)) return DirectiveBinding();
  if (CallingConventions.Contains(word)) return DirectiveCalling();
  if (Directives16Bit.Contains(word)) return Directive16Bit();
  switch (word) {
    case ptDeprecated: return DirectiveDeprecated();
    case ptExternal: return ExternalDirective();
    case ptInline: return DirectiveInline();
    case ptLibrary: return DirectiveLibrary();
    case ptLocal: return DirectiveLocal();
    case ptPlatform: return DirectivePlatform();
    case ptVarargs: return DirectiveVarargs();
    // A word that fits nowhere is reported but not taken. The loops that call this go on while the
    // word is in their set, so a word added to such a set also needs a case here or a place in
    // bareWords, or the loop would stand still. "forward" is the exception, as those loops handle
    // it themselves.
    default: return Require(bareWords.Contains(word), InvalidProceduralDirective);
  }
}

void TkvSimplePasPar::DirectiveBinding() {
  // "message" is the one binding directive with an operand, so it can't be taken as a bare word.
  if (ExID() == ptMessage) {
    DirectiveBindingMessage();
  } else {
    Require(BindingDirectives.Contains(ExID()), InvalidDirectiveBinding);
  }
}

// message ConstantExpression
void TkvSimplePasPar::DirectiveBindingMessage() {
  NextToken();
  ConstantExpression();
}

void TkvSimplePasPar::DirectiveCalling() {
  Require(CallingConventions.Contains(ExID()), InvalidDirectiveCalling);
}

void TkvSimplePasPar::Directive16Bit() {
  Require(Directives16Bit.Contains(ExID()), InvalidDirective16Bit);
}

// deprecated [ String ]
void TkvSimplePasPar::DirectiveDeprecated() {
  ExpectedEx(ptDeprecated);
  // The text is optional, so its absence is not reported.
  Accept(ptStringConst);
}

// "inline" and "library" are matched by TokenID; "local", "platform" and "varargs" by ExID, which
// leaves them free to serve as identifiers elsewhere.
void TkvSimplePasPar::DirectiveInline() { Expected(ptInline); }

void TkvSimplePasPar::DirectiveLibrary() { Expected(ptLibrary); }

void TkvSimplePasPar::DirectiveLocal() { ExpectedEx(ptLocal); }

void TkvSimplePasPar::DirectivePlatform() { ExpectedEx(ptPlatform); }

void TkvSimplePasPar::DirectiveVarargs() { ExpectedEx(ptVarargs); }

// external ( ; | [ SimpleExpression ] [ delayed ] ExternalSpecifier )
void TkvSimplePasPar::ExternalDirective() {
  ExpectedEx(ptExternal);
  if (TokenID() == ptSemiColon) return SemiColon();
  // In "external 'a.dll' name 'Foo'" the expression is the library and ExternalSpecifier reads the
  // rest. In "external name 'Foo'" there is no library, and "name" must not be read as an
  // expression.
  if (ExID() != ptName) SimpleExpression();
  AcceptEx(ptDelayed);
  ExternalSpecifier();
}

// [ IndexSpecifier | name SimpleExpression ]
void TkvSimplePasPar::ExternalSpecifier() {
  if (ExID() == ptIndex) {
    // "index" is left for IndexSpecifier to take, whereas "name" is taken here.
    IndexSpecifier();
  } else if (AcceptEx(ptName)) {
    SimpleExpression();
  }
}

// [ - ] [ Identifier | Integer ]
void TkvSimplePasPar::ExternalDirectiveTail() {
  // Both parts are optional and nothing is reported: "-1", "Foo" and no token at all pass alike.
  Accept(ptMinus);
  AcceptIf(TokenID() == ptIdentifier || TokenID() == ptIntegerConst);
}

// of object
void TkvSimplePasPar::ProceduralDirectiveOf() {
  // Taken unchecked, so the caller must already stand on "of".
  NextToken();
  Expected(ptObject);
}

}  // namespace Syntax
