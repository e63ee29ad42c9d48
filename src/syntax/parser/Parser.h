#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/Stream.h"
#include "syntax/lexer/AheadLexer.h"
#include "syntax/parser/AheadMemo.h"
#include "syntax/parser/ParseError.h"

namespace Syntax {

// In the default encoding a byte-order mark decides; any other encoding decodes all the bytes.
std::u16string StreamToString(const Platform::TStringStream& stream);

// Recognises Delphi source by recursive descent and builds nothing: a subclass overrides the rules
// it cares for. A rule starts on the current token and ends on the first one after what it took.
//
// A wrong token is reported to OnMessage and not taken, and there is no recovery; a handler ends
// the parse by raising. With or without one, every parse ends, and on a bounded stack. One parser
// belongs to one thread.
class TkvSimplePasPar {
 public:
  explicit TkvSimplePasPar(TBuild build = ThisBuild());
  TkvSimplePasPar(const TkvSimplePasPar&) = delete;
  TkvSimplePasPar& operator=(const TkvSimplePasPar&) = delete;
  virtual ~TkvSimplePasPar() = default;

  // Parses one whole text. Raises ESyntaxError when it ends too early or nests too deep.
  virtual void Run(std::u16string_view unitName, const Platform::TStringStream& source);
  // The same for all of any other stream, from its first byte.
  void Run(std::u16string_view unitName, std::istream& source);

  virtual void SynError(TkvParseError error);

  // Stops a unit after its interface section and a program after its heading.
  bool InterfaceOnly() const { return FInterfaceOnly; }
  void SetInterfaceOnly(bool value) { FInterfaceOnly = value; }

  // Where the first token of the text that is not junk stands.
  int LastNoJunkPos() const { return FLastNoJunkPos; }
  int LastNoJunkLen() const { return FLastNoJunkLen; }

  TkvPasLex& Lexer() { return FLexer; }
  bool UseDefines() const { return FLexer.UseDefines(); }
  void SetUseDefines(bool value) { FLexer.SetUseDefines(value); }
  bool ScopedEnums() const { return FLexer.ScopedEnums(); }
  void SetIncludeHandler(std::shared_ptr<IIncludeHandler> handler);
  const TCommentEvent& OnComment() const { return FLexer.OnComment; }
  void SetOnComment(TCommentEvent event) { FLexer.OnComment = std::move(event); }
  void AddDefine(std::u16string_view name) { FLexer.AddDefine(name); }
  void RemoveDefine(std::u16string_view name) { FLexer.RemoveDefine(name); }
  bool IsDefined(std::u16string_view name) const { return FLexer.IsDefined(name); }
  void ClearDefines() { FLexer.ClearDefines(); }
  void InitDefinesDefinedByCompiler() { FLexer.InitDefinesDefinedByCompiler(); }

  // The parser's own messages; those of the lexer are not passed on.
  TMessageEvent OnMessage;

 protected:
  void ParseText(std::u16string text);

  virtual TptTokenKind TokenID() const { return FLexer.TokenID(); }
  virtual TptTokenKind ExID() const { return FLexer.ExID(); }
  virtual TptTokenKind GenID() const { return FLexer.GenID(); }
  virtual void NextToken();

  // Each takes a token of that kind (ExpectedEx: by its ExID) or reports; at the end of the text,
  // and in ExpectedFatal, by raising.
  virtual void Expected(TptTokenKind sym);
  virtual void ExpectedEx(TptTokenKind sym);
  virtual void ExpectedFatal(TptTokenKind sym);
  virtual void SemiColon();

  virtual void SkipJunk();
  virtual void SkipAnsiComment();
  virtual void SkipBorComment();
  virtual void SkipSlashesComment();
  virtual void SkipSpace();
  virtual void SkipCRLFco();
  virtual void SkipCRLF();

  // The lexer calls these on a directive; each moves it on.
  virtual void HandleCompDirect(TkvBasePasLex& sender) { PassUnsupported(sender); }
  virtual void HandleIfOptDirect(TkvBasePasLex& sender) { PassUnsupported(sender); }
  virtual void HandleResourceDirect(TkvBasePasLex& sender) { PassUnsupported(sender); }
  virtual void HandleDefineDirect(TkvBasePasLex& sender) { sender.Next(); }
  virtual void HandleUnDefDirect(TkvBasePasLex& sender) { sender.Next(); }
  virtual void HandleElseDirect(TkvBasePasLex& sender) { PassConditional(sender); }
  virtual void HandleElseIfDirect(TkvBasePasLex& sender) { PassConditional(sender); }
  virtual void HandleEndIfDirect(TkvBasePasLex& sender) { PassConditional(sender); }
  virtual void HandleIfDefDirect(TkvBasePasLex& sender) { PassConditional(sender); }
  virtual void HandleIfDirect(TkvBasePasLex& sender) { PassConditional(sender); }
  virtual void HandleIfEndDirect(TkvBasePasLex& sender) { PassConditional(sender); }
  virtual void HandleIfNDefDirect(TkvBasePasLex& sender) { PassConditional(sender); }

  bool InRound() const { return FInRound > 0; }
  // Puts a second, silent parser on the current token.
  void InitAheadParse();

  // Files.cpp
  virtual void ParseFile();
  virtual void UnitFile();
  virtual void ProgramFile();
  virtual void PackageFile();
  virtual void LibraryFile();
  virtual void IncludeFile();
  virtual void ProgramBlock();
  virtual void LibraryBlock();
  virtual void InterfaceSection();
  virtual void ImplementationSection();
  virtual void InitializationSection();
  virtual void FinalizationSection();
  virtual void DeclaredUnitName();
  virtual void UnitId();
  virtual void UsesClause();
  virtual void UsedUnitsList();
  virtual void UsedUnitName();
  virtual void ProgramUsesClause();
  virtual void UsesItem();
  virtual void UsesItemName();
  virtual void UsesItemPath();
  virtual void ContainsClause();
  virtual void RequiresClause();
  virtual void RequiresIdentifier();
  virtual void RequiresIdentifierId();

  // Declarations.cpp
  virtual void Block();
  virtual void DeclarationSections();
  virtual void DeclarationSection();
  virtual void InterfaceDeclaration();
  virtual void ConstSection();
  virtual void ConstantDeclaration();
  virtual void ConstantName();
  virtual void ConstantColon();
  virtual void ConstantEqual();
  virtual void ConstantType();
  virtual void ConstantValue();
  virtual void ResourceDeclaration();
  virtual void ResourceValue();
  virtual void VarSection();
  virtual void VarDeclaration();
  virtual void VarAbsolute();
  virtual void VarEqual();
  virtual void VarNameList();
  virtual void VarName();
  virtual void LabelDeclarationSection();
  virtual void LabelId();
  virtual void ExportsClause();
  virtual void ExportsElement();
  virtual void ExportsName();
  virtual void ExportsNameId();
  virtual void PortabilityDirective();
  virtual void Identifier();
  virtual void IdentifierList();
  virtual void SpareIdentifierRule();

  // Routines.cpp
  virtual void ProcedureDeclarationSection();
  virtual void ClassMethodModifier();
  virtual void ProcedureMethodDeclaration();
  virtual void FunctionMethodDeclaration();
  virtual void MethodKind();
  virtual void FunctionProcedureName();
  virtual void QualifiedMethodName();
  virtual void FunctionProcedureBlock();
  virtual void ForwardDeclaration();
  virtual void ResolutionClause();
  virtual void FunctionMethodName();
  virtual void ProcedureMethodName();
  virtual void ConstructorName();
  virtual void DestructorName();
  virtual void ExportedHeading();
  virtual void FunctionHeading();
  virtual void ProcedureHeading();
  virtual void ConstructorHeading();
  virtual void DestructorHeading();
  virtual void FormalParameterList();
  virtual void FormalParameterSection();
  virtual void ConstParameter();
  virtual void InParameter();
  virtual void VarParameter();
  virtual void OutParameter();
  virtual void ValueParameter();
  virtual void ParameterNameList();
  virtual void ParameterName();
  virtual void ParameterType();
  virtual void ReturnType();
  virtual void ProceduralDirective();
  virtual void DirectiveBinding();
  virtual void DirectiveBindingMessage();
  virtual void DirectiveCalling();
  virtual void Directive16Bit();
  virtual void DirectiveDeprecated();
  virtual void DirectiveInline();
  virtual void DirectiveLibrary();
  virtual void DirectiveLocal();
  virtual void DirectivePlatform();
  virtual void DirectiveVarargs();
  virtual void ExternalDirective();
  virtual void ExternalSpecifier();
  virtual void ExternalDirectiveTail();
  virtual void ProceduralDirectiveOf();

  // Statements.cpp
  virtual void Statements();
  virtual void StatementList();
  virtual void CompoundStatement();
  virtual void Statement();
  virtual void StatementOrExpression();
  virtual void SimpleStatement();
  virtual void EmptyStatement();
  virtual void LabeledStatement();
  virtual void GotoStatement();
  virtual void IfStatement();
  virtual void ThenStatement();
  virtual void ElseStatement();
  virtual void CaseStatement();
  virtual void CaseSelector();
  virtual void CaseLabelList();
  virtual void CaseLabel();
  virtual void CaseElseStatement();
  virtual void ForStatement();
  virtual void ForStatementFrom();
  virtual void ForStatementTo();
  virtual void ForStatementDownTo();
  virtual void ForStatementIn();
  virtual void WhileStatement();
  virtual void RepeatStatement();
  virtual void WithStatement();
  virtual void WithExpressionList();
  virtual void TryStatement();
  virtual void ExceptBlock();
  virtual void ExceptionHandlerList();
  virtual void ExceptionHandler();
  virtual void ExceptionIdentifier();
  virtual void ExceptionVariable();
  virtual void ExceptionClassTypeIdentifier();
  virtual void ExceptionBlockElseBranch();
  virtual void FinallyBlock();
  virtual void RaiseStatement();
  virtual void AtExpression();
  virtual void InheritedStatement();
  virtual void InlineVarSection();
  virtual void InlineVarDeclaration();
  virtual void InlineConstSection();
  virtual void InlineStatement();
  virtual void AsmStatement();

  // Types.cpp
  virtual void TypeSection();
  virtual void TypeDeclaration();
  virtual void TypeName();
  virtual void TypeKeyword();
  virtual void TypeOfType();
  virtual void TypeKind();
  virtual void TypeId();
  virtual void TypeIdPart();
  virtual void OrdinalIdentifier();
  virtual void RealIdentifier();
  virtual void StringIdentifier();
  virtual void VariantIdentifier();
  virtual void SimpleType();
  virtual void OrdinalType();
  virtual void RealType();
  virtual void SubrangeType();
  virtual void EnumeratedType();
  virtual void EnumeratedTypeItem();
  virtual void StringType();
  virtual void PointerType();
  virtual void ClassReferenceType();
  virtual void StructuredType();
  virtual void ArrayType();
  virtual void ArrayBounds();
  virtual void ArrayDimension();
  virtual void SetType();
  virtual void FileType();
  virtual void RecordType();
  virtual void RecordAlign();
  virtual void RecordAlignValue();
  virtual void FieldList();
  virtual void FieldDeclaration();
  virtual void FieldNameList();
  virtual void FieldName();
  virtual void VariantSection();
  virtual void TagField();
  virtual void TagFieldName();
  virtual void TagFieldTypeName();
  virtual void RecordVariant();
  virtual void ProceduralType();
  virtual void AnonymousMethodType();

  // Classes.cpp
  virtual void ClassForward();
  virtual void InterfaceForward();
  virtual void DispInterfaceForward();
  virtual void ObjectForward();
  virtual void ClassType();
  virtual void ClassHelper();
  virtual void ClassHeritage();
  virtual void AncestorIdList();
  virtual void AncestorId();
  virtual void ClassTypeEnd();
  virtual void ClassMemberList();
  virtual void ClassVisibility();
  virtual void VisibilityAutomated();
  virtual void VisibilityPrivate();
  virtual void VisibilityProtected();
  virtual void VisibilityPublic();
  virtual void VisibilityPublished();
  virtual void VisibilityStrictPrivate();
  virtual void VisibilityStrictProtected();
  virtual void VisibilityUnknown();
  virtual void ClassField();
  virtual void ClassMethodOrProperty();
  virtual void ClassMemberModifier();
  virtual void ClassMethodHeading();
  virtual void ClassFunctionHeading();
  virtual void ClassProcedureHeading();
  virtual void ClassOperatorHeading();
  virtual void ClassMethodDirective();
  virtual void DispIDSpecifier();
  virtual void InterfaceType();
  virtual void InterfaceHeritage();
  virtual void InterfaceGUID();
  virtual void InterfaceMemberList();
  virtual void ClassProperty();
  virtual void PropertyName();
  virtual void PropertyInterface();
  virtual void PropertyParameterList();
  virtual void PropertySpecifiers();
  virtual void AccessSpecifier();
  virtual void ReadAccessIdentifier();
  virtual void WriteAccessIdentifier();
  virtual void IndexSpecifier();
  virtual void StorageSpecifier();
  virtual void StorageDefault();
  virtual void StorageNoDefault();
  virtual void StorageStored();
  virtual void StorageIdentifier();
  virtual void StorageExpression();
  virtual void PropertyDefault();
  virtual void ImplementsSpecifier();
  virtual void ObjectType();
  virtual void ObjectHeritage();
  virtual void ObjectTypeEnd();
  virtual void ObjectMemberList();
  virtual void ObjectVisibility();
  virtual void ObjectField();
  virtual void ObjectMethodHeading();
  virtual void ObjectConstructorHeading();
  virtual void ObjectDestructorHeading();
  virtual void ObjectFunctionHeading();
  virtual void ObjectProcedureHeading();
  virtual void ObjectMethodDirective();
  virtual void ObjectProperty();
  virtual void ObjectPropertySpecifiers();

  // Generics.cpp
  virtual void TypeParams();
  virtual void TypeParamList();
  virtual void TypeParam();
  virtual void TypeParamNameList();
  virtual void ConstraintList();
  virtual void Constraint();
  virtual void ClassConstraint();
  virtual void ConstructorConstraint();
  virtual void RecordConstraint();
  virtual void TypeArgs();

  // Attributes.cpp
  virtual void CustomAttribute();
  virtual void Attributes();
  void AttributeSection();
  void AttributeTargetSpecifier();
  void AttributeTarget();
  void AttributeList();
  virtual void Attribute();
  virtual void AttributeName();
  virtual void AttributeArguments();
  void PositionalArgumentList();
  virtual void PositionalArgument();
  void NamedArgumentList();
  virtual void NamedArgument();
  virtual void ArgumentName();
  virtual void ArgumentExpression();

  // Expressions.cpp
  virtual void Expression();
  virtual void SimpleExpression();
  virtual void Term();
  virtual void Factor();
  virtual void RoundOpen();
  virtual void RoundClose();
  virtual void RelativeOperator();
  virtual void AdditiveOperator();
  virtual void MultiplicativeOperator();
  virtual void UnaryMinus();
  virtual void NotOp();
  virtual void AddressOp();
  virtual void AsOp();
  virtual void AssignOp();
  virtual void DotOp();
  virtual void Dereference();
  virtual void NilToken();
  virtual void StringKeyword();
  virtual void Number();
  virtual void AlignmentParameter();
  virtual void ConstantExpression();
  virtual void ExpressionList();
  virtual void IndexOp();
  virtual void SetConstructor();
  virtual void SetElement();
  virtual void Designator();
  virtual void VariableReference();
  virtual void Variable();
  virtual void QualifiedIdentifier();
  void VariableTail();
  virtual void InheritedVariableReference();
  virtual void CharString();
  virtual void StringConst();
  virtual void StringConstPart();
  virtual void AnonymousMethod();
  virtual void ConstantValueTyped();
  virtual void TypedConstant();
  virtual void RecordConstant();
  virtual void RecordFieldConstant();
  virtual void ArrayConstant();

 private:
  using TRule = void (TkvSimplePasPar::*)();

  // Every cycle in the grammar passes a rule that counts itself here, and a long cycle several. The
  // bound leaves room for 256 anonymous methods in each other or 1,000 "else if", and fits a
  // thread's stack with the builder's frames and a sanitizer's on top.
  static constexpr int MaxNesting = 1500;
  auto Nest() {
    if (FNesting == MaxNesting) RaiseTooDeep();
    ++FNesting;
    return Platform::TScopeExit([this] { --FNesting; });
  }
  [[noreturn]] void RaiseTooDeep() const;

  // Take the token if it is of that kind.
  bool Accept(TptTokenKind kind) { return AcceptIf(TokenID() == kind); }
  bool AcceptEx(TptTokenKind kind) { return AcceptIf(ExID() == kind); }
  bool AcceptIf(bool fits) {
    if (fits) NextToken();
    return fits;
  }
  // Takes the token if it fits, and reports it otherwise.
  void Require(bool fits, TkvParseError error);
  void OptionalSemiColon();

  void Report(TMessageEventType type, std::u16string_view text);
  void ReportExpected(std::u16string_view prefix, TptTokenKind sym);
  void PassUnsupported(TkvBasePasLex& sender);
  void PassConditional(TkvBasePasLex& sender);
  void SkipAll(TptTokenKind kind);

  // The next token as the lexer's look-ahead sees it, to which a compiler switch is a token.
  TptTokenKind LookAhead();
  // The next token as the ahead parser sees it, which steps past switches.
  TptTokenKind ParseAheadOneToken();
  TptTokenKind ParseAhead(TAheadRule rule);
  TptTokenKind ScanTypedConstant();

  // Rule { , Rule }
  void CommaList(TRule rule) { List(rule, ptComma); }
  // Rule { . Rule }
  void DottedName(TRule rule) { List(rule, ptPoint); }
  void List(TRule rule, TptTokenKind separator) {
    do {
      (this->*rule)();
    } while (Accept(separator));
  }
  // Rule [ .. Rule ]
  void Range(TRule rule) {
    (this->*rule)();
    if (Accept(ptDotDot)) (this->*rule)();
  }

  // Pieces that several rules share.
  bool LocalDeclaration();
  bool CommonDeclaration();
  void AttributedDeclarations(TRule declaration);
  void OptionalParameters();
  void ParameterSections();
  void ParameterTypeAndDefault();
  void ResultType();
  void NamedOrSubrangeType();
  void FieldGroup();
  bool ProcedureSignature();
  void AnonymousMethodSignature();
  void TypeBody(TRule heritage, TRule members, TRule typeEnd);
  void Heritage();
  void OptionalMethodDirectives();
  void PropertyDeclaration(TRule specifiers);
  void ObjectHeading(TptTokenKind keyword, TRule name);
  void OptionalAttributes();
  void InBrackets(TRule content);
  void GenericTail();

  TkvPasLex FLexer;
  bool FInterfaceOnly = false;
  int FLastNoJunkPos = 0;
  int FLastNoJunkLen = 0;
  int FInRound = 0;
  int FNesting = 0;

  std::unique_ptr<TkvSimplePasPar> AheadParse;
  TAheadMemo FOwnMemo;
  TAheadMemo* FMemo = &FOwnMemo;  // an ahead parser uses that of the parser it serves
};

}  // namespace Syntax
