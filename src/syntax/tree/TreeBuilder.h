/*
 * Declares the builder whose overrides hang nodes on the tree as the parser goes through its
 * rules. FStack holds the path of open nodes: a rule opens one, the inherited rule runs further
 * rules, and their overrides add to the node on top. Where nodes must be rearranged, Collect puts
 * a scratch node on top for the time being. RunOnFile sets the options and reads the text, and
 * BuildTree parses it under a new root. A builder can run again, but one run at a time, since
 * BuildTree clears the stack.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/tree/Exceptions.h"
#include "syntax/tree/NameTracking.h"
#include "syntax/tree/NodeStack.h"

namespace Syntax {

// The parser that builds a syntax tree. Each override runs the parser's own rule exactly once and
// adds nodes around it; a rule without an override builds nothing.
//
// The first error ends a parse with ESyntaxTreeException, which holds the tree built so far. The
// root is an ntUnit for every kind of file.
class TPasSyntaxTreeBuilder : public TkvSimplePasParEx {
 public:
  explicit TPasSyntaxTreeBuilder(TBuild build = ThisBuild());

  // The inherited overloads of Run are private in this class, so on a builder the name stands for
  // the runs that return a tree.
  virtual TNodePtr Run(const Platform::TStringStream& source);
  // Parses a file with the build's predefined symbols.
  static TNodePtr Run(std::u16string_view fileName, bool interfaceOnly,
                      std::shared_ptr<IIncludeHandler> includeHandler = {},
                      TStringEvent onHandleString = {});

  // Those of all runs so far, in source order. They are never in the tree.
  const std::vector<std::unique_ptr<TCommentNode>>& Comments() const { return FComments; }

 protected:
  // Parses with the settings in force, so options, symbols and the include handler must be set
  // before the call. On a syntax error the root passes to the exception.
  TNodePtr BuildTree(std::u16string text);
  TNodePtr RunOnFile(std::u16string_view fileName, bool interfaceOnly,
                     std::shared_ptr<IIncludeHandler> includeHandler);

  // Files.cpp
  void UnitFile() override;
  void DeclaredUnitName() override;
  void UnitId() override;
  void InterfaceSection() override;
  void ImplementationSection() override;
  void InitializationSection() override;
  void FinalizationSection() override;
  void UsesClause() override;
  void ProgramUsesClause() override;
  void UsedUnitName() override;
  void UsesItem() override;
  void ContainsClause() override;
  void RequiresClause() override;
  void RequiresIdentifier() override;
  void RequiresIdentifierId() override;

  // Declarations.cpp
  void ConstSection() override;
  void ConstantDeclaration() override;
  void ConstantName() override;
  void ConstantValue() override;
  void ResourceDeclaration() override;
  void ResourceValue() override;
  void VarSection() override;
  void VarDeclaration() override;
  void VarName() override;
  void VarAbsolute() override;
  void LabelId() override;
  void ExportsClause() override;
  void ExportsElement() override;
  void ExportsName() override;
  void ExportsNameId() override;
  void Identifier() override;

  // Routines.cpp
  void ProcedureDeclarationSection() override;
  // Yields an ntMethod just as ProcedureDeclarationSection does, so the node type does not show
  // which of the two rules made it.
  void ExportedHeading() override;
  void ProcedureMethodDeclaration() override;
  void MethodKind() override;
  void FunctionHeading() override;
  void ProcedureHeading() override;
  void ConstructorName() override;
  void DestructorName() override;
  void FunctionProcedureName() override;
  void QualifiedMethodName() override;
  void FunctionMethodName() override;
  void ResolutionClause() override;
  // This and PropertyParameterList have to enclose the four parameter rules below: those produce
  // groups, which become ntParameter nodes only once the list has ended.
  void FormalParameterList() override;
  void PropertyParameterList() override;
  void ConstParameter() override;
  void OutParameter() override;
  void VarParameter() override;
  void ValueParameter() override;
  void ParameterName() override;
  void ReturnType() override;
  // Directives reach the tree in two ways: binding, calling and inline ones as attributes of the
  // open node; message, varargs and external ones as child nodes.
  void DirectiveBinding() override;
  void DirectiveBindingMessage() override;
  void DirectiveCalling() override;
  void DirectiveInline() override;
  void DirectiveVarargs() override;
  void ExternalDirective() override;
  void ClassMethodModifier() override;

  // Statements.cpp
  void CompoundStatement() override;
  // Records an end position, as do CompoundStatement and AsmStatement; the other rules of this
  // group do not.
  void StatementList() override;
  void AsmStatement() override;
  // Adds its nodes only after the inherited rule has ended, so a statement whose rule fails leaves
  // nothing in the partial tree.
  void SimpleStatement() override;
  void EmptyStatement() override;
  void IfStatement() override;
  void ThenStatement() override;
  void ElseStatement() override;
  void CaseStatement() override;
  void CaseSelector() override;
  void CaseLabelList() override;
  void CaseLabel() override;
  void CaseElseStatement() override;
  void ForStatement() override;
  void ForStatementFrom() override;
  void ForStatementTo() override;
  void ForStatementDownTo() override;
  void ForStatementIn() override;
  void WhileStatement() override;
  void RepeatStatement() override;
  void WithStatement() override;
  void WithExpressionList() override;
  void TryStatement() override;
  void ExceptBlock() override;
  void ExceptionHandler() override;
  void ExceptionVariable() override;
  void ExceptionBlockElseBranch() override;
  void FinallyBlock() override;
  void RaiseStatement() override;
  void AtExpression() override;
  void InheritedStatement() override;
  void GotoStatement() override;
  void InlineVarSection() override;
  void InlineVarDeclaration() override;

  // Types.cpp
  void TypeSection() override;
  void TypeDeclaration() override;
  void TypeId() override;
  void TypeIdPart() override;
  void SimpleType() override;
  void StructuredType() override;
  void ProceduralType() override;
  void SubrangeType() override;
  void EnumeratedType() override;
  void PointerType() override;
  void ClassReferenceType() override;
  void ArrayBounds() override;
  void ArrayDimension() override;

  // Classes.cpp
  void ClassForward() override;
  void InterfaceForward() override;
  void DispInterfaceForward() override;
  void ClassType() override;
  void RecordType() override;
  void RecordAlignValue() override;
  void InterfaceType() override;
  void InterfaceGUID() override;
  void ClassHelper() override;
  void ClassField() override;
  void FieldName() override;
  void ClassMethodHeading() override;
  void ClassFunctionHeading() override;
  void ClassProcedureHeading() override;
  void ClassMemberModifier() override;
  void VisibilityStrictPrivate() override;
  void VisibilityPrivate() override;
  void VisibilityStrictProtected() override;
  void VisibilityProtected() override;
  void VisibilityPublic() override;
  void VisibilityPublished() override;
  void ClassProperty() override;
  void PropertyName() override;
  void AccessSpecifier() override;
  void IndexSpecifier() override;
  void StorageDefault() override;
  void ImplementsSpecifier() override;

  // Generics.cpp
  void TypeParams() override;
  void TypeParam() override;
  void ConstraintList() override;
  void ClassConstraint() override;
  void ConstructorConstraint() override;
  void RecordConstraint() override;
  void TypeArgs() override;

  // Attributes.cpp
  void Attributes() override;
  void Attribute() override;
  void AttributeName() override;
  void AttributeArguments() override;
  void PositionalArgument() override;
  void NamedArgument() override;
  void ArgumentName() override;
  void ArgumentExpression() override;

  // Expressions.cpp
  void Expression() override;
  void ConstantExpression() override;
  void AdditiveOperator() override;
  void MultiplicativeOperator() override;
  void RelativeOperator() override;
  void AsOp() override;
  void NotOp() override;
  void UnaryMinus() override;
  void DotOp() override;
  void Dereference() override;
  void AssignOp() override;
  void AddressOp() override;
  void RoundOpen() override;
  void RoundClose() override;
  void IndexOp() override;
  void InheritedVariableReference() override;
  void ExpressionList() override;
  void ArrayConstant() override;
  void SetConstructor() override;
  void SetElement() override;
  void AnonymousMethod() override;
  void AlignmentParameter() override;
  void ConstantValueTyped() override;
  void RecordFieldConstant() override;
  void Number() override;
  void NilToken() override;
  void StringKeyword() override;
  void StringConst() override;
  void StringConstPart() override;

  // Peek gives the node that attributes and children go to at the moment. The lexer can be passed
  // here because the base class is constructed before the members.
  TNodeStack FStack{Lexer()};

 private:
  using Inherited = TkvSimplePasParEx;
  using Inherited::Run;

  // Every name of a group such as "a, b: T" gets a copy of the type, and groups nest, so copying
  // alone could exhaust the memory. Real units copy a few kilobytes.
  static constexpr std::size_t CopyBudget = std::size_t{128} << 20;

  // The parser reaches it through OnMessage, which BuildTree sets.
  void HandleParserMessage(TMessageEventType typ, std::u16string_view msg, int x, int y) const;
  // Relies on TokenID naming the comment at the moment of the callback. The stack of open nodes
  // stays as it is.
  void HandleCommentToken(std::u16string_view text);
  // Call it after the inherited rule and while the node is still open: the lexer then stands on
  // the first token past the construct.
  void SetCompoundEndPosition();

  // Lets a rule add its nodes to one that is not in the tree, to be reshaped afterwards. What a
  // failing rule has added so never reaches the partial tree.
  template <class Rule>
  void Collect(TSyntaxNode& scratch, Rule rule) {
    // The handle closes the scratch node whether the rule returns or throws, so the stack is as
    // before in either case. The caller owns scratch, which has to outlive the call.
    const auto open = FStack.Open(scratch);
    rule();
  }
  template <class Rule>
  void ParseExpressionTree(Rule rule);
  // Its body is in Routines.cpp, so it can be instantiated only there.
  template <class Rule>
  void ParseParameterGroups(Rule rule);

  // The token goes into the anName attribute, where JoinChildNamesDotted looks for it. The leaf is
  // not left open, so the node on top stays the same.
  void AddNamedLeaf(TSyntaxNodeType typ) {
    FStack.AddChild(typ).SetAttribute(anName, Lexer().Token());
  }
  // Here the token becomes the node's Value, which RoutineName reads, and ntName is the type by
  // which SplitGroup knows a name.
  void AddNameLeaf() { FStack.AddValuedChild(ntName, Lexer().Token()); }
  void AddOperatorLeaf();
  // Needs the ntAssign on top of the stack. Called for the left side first, which keeps the sides
  // in source order.
  void AddAssignmentSide(TSyntaxNodeType side, TNodeList nodes);
  // Takes the current token, so it has to precede the inherited rule.
  void SetMemberName();
  // Adds the node with its attribute and opens it. Keep the result in a variable: a discarded
  // handle closes the node at once.
  TNodeStack::TOpenNode OpenWith(TSyntaxNodeType typ, TAttributeName key, TAttributeValue word);
  // The value is the current token, so call it before the parser moves on.
  TNodeStack::TOpenNode OpenWithToken(TSyntaxNodeType typ, TAttributeName key);

  std::u16string JoinChildNamesDotted(const TSyntaxNode& node) const;
  void SplitVariableGroups(TSyntaxNode& groups);
  // Takes the names and the shared parts out of group. Other children stay in it, and are
  // destroyed with it unless the caller moves them.
  TNodeList SplitGroup(TSyntaxNode& group, TSyntaxNodeType itemType,
                       std::initializer_list<TSyntaxNodeType> shared);
  // Use it in place of Clone when splitting groups: it charges the copy to the run's budget and
  // throws ESyntaxError once that is exceeded.
  TNodePtr Copy(const TSyntaxNode& node);

  // BuildTree does not clear it, so the comments met by a failed run stay as well.
  std::vector<std::unique_ptr<TCommentNode>> FComments;
  // A type with a footprint of 400 bytes that three names share adds 800, as the third name takes
  // the original.
  std::size_t FBytesCopied = 0;
};

}  // namespace Syntax
