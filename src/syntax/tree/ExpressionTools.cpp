/*
 * Builds an operator tree from a flat expression list in three passes that hand the nodes on by
 * move. The first puts in the operators that the source leaves unwritten, the second reorders the
 * list to postfix with a stack of waiting operators, and the third gives each operator its
 * operands from a second stack. Both stacks are plain node lists used at their front. A missing
 * operand or an unmatched closing bracket shows up in Pop, whose error carries no position until
 * RawNodeListToTree adds the root's.
 */
#include "syntax/tree/ExpressionTools.h"

#include <optional>

#include "syntax/tree/Exceptions.h"
#include "syntax/tree/Operators.h"

namespace Syntax::TExpressionTools {
namespace {

using TOperators::GetItem;
using TOperators::IsOpName;

TNodePtr Pop(TNodeList& stack) {
  if (!stack.First()) throw Platform::Exception(u"Incomplete expression");
  return stack.PopFront();
}

bool TopIs(const TNodeList& stack, TSyntaxNodeType typ) {
  return stack.First() && stack.First()->Typ() == typ;
}

// True after a binary or a prefix operator, where a bracket can only group, as in "a * (b)".
bool AwaitsOperand(TSyntaxNodeType typ) {
  return IsOpName(typ) && (GetItem(typ).Kind == okBinary || GetItem(typ).AssocType == atRight);
}

// Whether an operator on the stack is complete when the next one comes.
bool BindsBefore(TSyntaxNodeType stacked, const TOperatorInfo& next) {
  if (!IsOpName(stacked)) return false;
  // A smaller number binds tighter. With 5 on the stack, a left-associative 5 or 6 completes it,
  // while a right-associative 5 leaves it waiting.
  const int priority = GetItem(stacked).Priority;
  return next.AssocType == atLeft ? next.Priority >= priority : next.Priority > priority;
}

TNodePtr CreateNodeWithPositionOf(TSyntaxNodeType typ, const TSyntaxNode* node) {
  auto created = std::make_unique<TSyntaxNode>(typ);
  if (node) created->AssignPositionFrom(*node);
  return created;
}

}  // namespace

TNodeList PrepareExpr(TNodeList flat) {
  TNodeList prepared;
  std::optional<TSyntaxNodeType> previous;
  while (TNodePtr node = flat.PopFront()) {
    const TSyntaxNodeType typ = node->Typ();
    if (typ == ntCall) continue;
    // At the start, and as the second of "((", a bracket only groups. For "f(x)" the list becomes
    // f, ntCall, ntRoundOpen, x, ntRoundClose.
    if ((typ == ntRoundOpen || typ == ntTypeArgs) && previous && *previous != typ &&
        !AwaitsOperand(*previous)) {
      prepared.PushBack(
          CreateNodeWithPositionOf(typ == ntRoundOpen ? ntCall : ntGeneric, node->ParentNode()));
    }
    if (typ != ntAlignmentParam) prepared.PushBack(std::move(node));
    previous = typ;
  }
  return prepared;
}

TNodeList ExprToReverseNotation(TNodeList prepared) {
  TNodeList output;
  TNodeList stack;
  while (TNodePtr node = prepared.PopFront()) {
    const TSyntaxNodeType typ = node->Typ();
    if (IsOpName(typ)) {
      while (stack.First() && BindsBefore(stack.First()->Typ(), GetItem(typ))) {
        output.PushBack(Pop(stack));
      }
      stack.PushFront(std::move(node));
    } else if (typ == ntRoundOpen) {
      stack.PushFront(std::move(node));
    } else if (typ == ntRoundClose) {
      while (!TopIs(stack, ntRoundOpen)) output.PushBack(Pop(stack));
      stack.PopFront();
      // A call is complete with its arguments, however tightly what follows binds.
      if (TopIs(stack, ntCall)) output.PushBack(Pop(stack));
    } else {
      output.PushBack(std::move(node));
    }
  }
  while (stack.First()) output.PushBack(Pop(stack));
  return output;
}

void NodeListToTree(TNodeList reversed, TSyntaxNode& root) {
  TNodeList stack;
  while (TNodePtr node = reversed.PopFront()) {
    if (IsOpName(node->Typ())) {
      // The right operand was pushed last, so it comes off first and is held back; "a - b" still
      // gets its children in the order a, b.
      TNodePtr last = Pop(stack);
      if (GetItem(node->Typ()).Kind == okBinary) node->AddChild(Pop(stack));
      node->AddChild(std::move(last));
    }
    stack.PushFront(std::move(node));
  }
  root.AddChild(Pop(stack));
  Platform::Assert(!stack.First());
}

void RawNodeListToTree(TNodeList flat, TSyntaxNode& root) {
  try {
    NodeListToTree(ExprToReverseNotation(PrepareExpr(std::move(flat))), root);
  } catch (const Platform::Exception& error) {
    throw EParserException(root.Line, root.Col, root.FileName, error.Message());
  }
}

}  // namespace Syntax::TExpressionTools
