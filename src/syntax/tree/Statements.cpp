/*
 * Builds the nodes of statements. Most rules open a node, run the inherited rule while it is on
 * top of the stack, so that nested rules add their nodes to it, and close it when the handle goes
 * out of scope. SimpleStatement and InlineVarSection first gather nodes off the tree, because
 * these have to be rearranged once the rule has ended. AddAssignmentSide completes an assignment
 * and needs its node to be open.
 */
#include "syntax/tree/ExpressionTools.h"
#include "syntax/tree/TreeBuilder.h"

namespace Syntax {

void TPasSyntaxTreeBuilder::CompoundStatement() {
  const auto node = FStack.OpenCompound(ntStatements);
  Inherited::CompoundStatement();
  SetCompoundEndPosition();
}

// Also an ntStatements, so a list run inside a compound statement yields one such node within
// another.
void TPasSyntaxTreeBuilder::StatementList() {
  const auto node = FStack.OpenCompound(ntStatements);
  Inherited::StatementList();
  SetCompoundEndPosition();
}

void TPasSyntaxTreeBuilder::AsmStatement() {
  const auto node = FStack.OpenCompound(ntStatements);
  // Marks the block, since its node type is that of ordinary statements.
  node->SetAttribute(anType, atAsm);
  Inherited::AsmStatement();
  SetCompoundEndPosition();
}

// An assignment if the rule has met a ":=", and a call otherwise, a goto included.
void TPasSyntaxTreeBuilder::SimpleStatement() {
  TSyntaxNode raw(ntStatement);
  Collect(raw, [this] { Inherited::SimpleStatement(); });
  if (!raw.HasChildren()) return;

  // Looked up before the children are taken out of raw. The pointer stays good afterwards, as
  // moving a list hands over its links and relocates no node.
  const TSyntaxNode* assignOp = raw.FindNode(ntAssign);
  TNodeList rest = raw.ExtractChildren();
  if (!assignOp) {
    TSyntaxNode& call = FStack.AddChild(ntCall);
    // The inherited rule has already run, so the statement's start comes from raw and not from the
    // lexer.
    call.Line = raw.Line;
    call.Col = raw.Col;
    return TExpressionTools::RawNodeListToTree(std::move(rest), call);
  }

  // Children p, q, the operator and r are split into p, q on the left and r in rest. The loop ends
  // because assignOp is known to be in rest.
  TNodeList left;
  while (rest.First() != assignOp) left.PushBack(rest.PopFront());
  // Destroys the operator's node; assignOp must not be used from here on.
  rest.PopFront();
  const auto node = FStack.Open(ntAssign);
  node->AssignPositionFrom(raw);
  AddAssignmentSide(ntLHS, std::move(left));
  AddAssignmentSide(ntRHS, std::move(rest));
}

void TPasSyntaxTreeBuilder::AddAssignmentSide(TSyntaxNodeType side, TNodeList nodes) {
  TSyntaxNode& assignment = FStack.Peek();
  // No node came from this side of the operator. The exception carries the position of the
  // assignment, and a left side added before stays below it.
  if (!nodes.First()) {
    throw EParserException(assignment.Line, assignment.Col, Lexer().FileName(),
                           u"Illegal expression");
  }
  TSyntaxNode& root = assignment.AddChild(side);
  // Read before the list is moved away on the next line.
  root.AssignPositionFrom(*nodes.First());
  TExpressionTools::RawNodeListToTree(std::move(nodes), root);
}

void TPasSyntaxTreeBuilder::EmptyStatement() {
  const auto node = FStack.Open(ntEmptyStatement);
  Inherited::EmptyStatement();
}

void TPasSyntaxTreeBuilder::IfStatement() {
  const auto node = FStack.Open(ntIf);
  Inherited::IfStatement();
}

void TPasSyntaxTreeBuilder::ThenStatement() {
  const auto node = FStack.Open(ntThen);
  Inherited::ThenStatement();
}

void TPasSyntaxTreeBuilder::ElseStatement() {
  const auto node = FStack.Open(ntElse);
  Inherited::ElseStatement();
}

void TPasSyntaxTreeBuilder::CaseStatement() {
  const auto node = FStack.Open(ntCase);
  Inherited::CaseStatement();
}

void TPasSyntaxTreeBuilder::CaseSelector() {
  const auto node = FStack.Open(ntCaseSelector);
  Inherited::CaseSelector();
}

void TPasSyntaxTreeBuilder::CaseLabelList() {
  const auto node = FStack.Open(ntCaseLabels);
  Inherited::CaseLabelList();
}

void TPasSyntaxTreeBuilder::CaseLabel() {
  const auto node = FStack.Open(ntCaseLabel);
  Inherited::CaseLabel();
}

void TPasSyntaxTreeBuilder::CaseElseStatement() {
  const auto node = FStack.Open(ntCaseElse);
  Inherited::CaseElseStatement();
}

void TPasSyntaxTreeBuilder::ForStatement() {
  const auto node = FStack.Open(ntFor);
  Inherited::ForStatement();
}

void TPasSyntaxTreeBuilder::ForStatementFrom() {
  const auto node = FStack.Open(ntFrom);
  Inherited::ForStatementFrom();
}

void TPasSyntaxTreeBuilder::ForStatementTo() {
  const auto node = FStack.Open(ntTo);
  Inherited::ForStatementTo();
}

// The direction of the loop is kept in the node type: ntTo or ntDownTo.
void TPasSyntaxTreeBuilder::ForStatementDownTo() {
  const auto node = FStack.Open(ntDownTo);
  Inherited::ForStatementDownTo();
}

// OperatorTable lists ntIn too, so IsOpName is true for this node although it is no operator here.
void TPasSyntaxTreeBuilder::ForStatementIn() {
  const auto node = FStack.Open(ntIn);
  Inherited::ForStatementIn();
}

void TPasSyntaxTreeBuilder::WhileStatement() {
  const auto node = FStack.Open(ntWhile);
  Inherited::WhileStatement();
}

void TPasSyntaxTreeBuilder::RepeatStatement() {
  const auto node = FStack.Open(ntRepeat);
  Inherited::RepeatStatement();
}

void TPasSyntaxTreeBuilder::WithStatement() {
  const auto node = FStack.Open(ntWith);
  Inherited::WithStatement();
}

void TPasSyntaxTreeBuilder::WithExpressionList() {
  const auto node = FStack.Open(ntExpressions);
  Inherited::WithExpressionList();
}

void TPasSyntaxTreeBuilder::TryStatement() {
  const auto node = FStack.Open(ntTry);
  Inherited::TryStatement();
}

void TPasSyntaxTreeBuilder::ExceptBlock() {
  const auto node = FStack.Open(ntExcept);
  Inherited::ExceptBlock();
}

void TPasSyntaxTreeBuilder::ExceptionHandler() {
  const auto node = FStack.Open(ntExceptionHandler);
  Inherited::ExceptionHandler();
}

void TPasSyntaxTreeBuilder::ExceptionVariable() {
  const auto node = FStack.Open(ntVariable);
  // Added ahead of the inherited rule, which puts the name before whatever that rule adds.
  AddNameLeaf();
  Inherited::ExceptionVariable();
}

// ElseStatement opens the same type of node, so the type does not tell the two branches apart.
void TPasSyntaxTreeBuilder::ExceptionBlockElseBranch() {
  const auto node = FStack.Open(ntElse);
  Inherited::ExceptionBlockElseBranch();
}

void TPasSyntaxTreeBuilder::FinallyBlock() {
  const auto node = FStack.Open(ntFinally);
  Inherited::FinallyBlock();
}

void TPasSyntaxTreeBuilder::RaiseStatement() {
  const auto node = FStack.Open(ntRaise);
  Inherited::RaiseStatement();
}

void TPasSyntaxTreeBuilder::AtExpression() {
  const auto node = FStack.Open(ntAt);
  Inherited::AtExpression();
}

void TPasSyntaxTreeBuilder::InheritedStatement() {
  const auto node = FStack.Open(ntInherited);
  Inherited::InheritedStatement();
}

// Within SimpleStatement this node is gathered with the rest and handed on under an ntCall.
void TPasSyntaxTreeBuilder::GotoStatement() {
  const auto node = FStack.Open(ntGoto);
  Inherited::GotoStatement();
}

// The initial value is recorded once, after the variables, under a node without a position.
void TPasSyntaxTreeBuilder::InlineVarSection() {
  const auto node = FStack.Open(ntVariables);
  TSyntaxNode groups(ntUnknown);
  Collect(groups, [this] { Inherited::InlineVarSection(); });
  // Taken out first, so that it is gone when the groups are split. Without an initial value the
  // result is null.
  TNodePtr value = groups.ExtractChild(groups.FindNode(ntExpression));
  SplitVariableGroups(groups);
  if (value) node->AddChild(ntAssign).AddChild(std::move(value));
}

// Run by InlineVarSection, it adds a group to the scratch node; the outer node of the same type is
// another one.
void TPasSyntaxTreeBuilder::InlineVarDeclaration() {
  const auto node = FStack.Open(ntVariables);
  Inherited::InlineVarDeclaration();
}

}  // namespace Syntax
