#include "syntax/tree/ExpressionTools.h"

#include <optional>

#include "syntax/tree/Exceptions.h"
#include "syntax/tree/Operators.h"

namespace Syntax::TExpressionTools {
namespace {

using TOperators::GetItem;
using TOperators::IsOpName;

TNodePtr Pop(TNodeList& stack) {
  if (stack.empty()) throw Platform::Exception(u"Incomplete expression");
  TNodePtr node = std::move(stack.back());
  stack.pop_back();
  return node;
}

bool TopIs(const TNodeList& stack, TSyntaxNodeType typ) {
  return !stack.empty() && stack.back()->Typ() == typ;
}

bool IsPlainOperand(TSyntaxNodeType typ) {
  return !IsOpName(typ) && typ != ntRoundOpen && typ != ntRoundClose && typ != ntAlignmentParam;
}

bool AwaitsOperand(TSyntaxNodeType typ) {
  return IsOpName(typ) && (GetItem(typ).Kind == okBinary || GetItem(typ).AssocType == atRight);
}

// Whether an operator on the stack is complete when the next one comes.
bool BindsBefore(TSyntaxNodeType stacked, const TOperatorInfo& next) {
  if (!IsOpName(stacked)) return false;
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
  prepared.reserve(2 * flat.size());
  std::optional<TSyntaxNodeType> previous;
  for (TNodePtr& node : flat) {
    const TSyntaxNodeType typ = node->Typ();
    if (typ == ntCall) continue;
    if ((typ == ntRoundOpen || typ == ntTypeArgs) && previous && *previous != typ &&
        !AwaitsOperand(*previous)) {
      prepared.push_back(
          CreateNodeWithPositionOf(typ == ntRoundOpen ? ntCall : ntGeneric, node->ParentNode()));
    }
    if (typ != ntAlignmentParam) prepared.push_back(std::move(node));
    previous = typ;
  }
  return prepared;
}

TNodeList ExprToReverseNotation(TNodeList prepared) {
  TNodeList output;
  output.reserve(prepared.size());
  TNodeList stack;
  for (TNodePtr& node : prepared) {
    const TSyntaxNodeType typ = node->Typ();
    if (IsOpName(typ)) {
      while (!stack.empty() && BindsBefore(stack.back()->Typ(), GetItem(typ))) {
        output.push_back(Pop(stack));
      }
      stack.push_back(std::move(node));
    } else if (typ == ntRoundOpen) {
      stack.push_back(std::move(node));
    } else if (typ == ntRoundClose) {
      while (!TopIs(stack, ntRoundOpen)) output.push_back(Pop(stack));
      stack.pop_back();
      // A call is complete with its arguments, however tightly what follows binds.
      if (TopIs(stack, ntCall)) output.push_back(Pop(stack));
    } else {
      output.push_back(std::move(node));
    }
  }
  while (!stack.empty()) output.push_back(Pop(stack));
  return output;
}

void NodeListToTree(TNodeList reversed, TSyntaxNode& root) {
  TNodeList stack;
  stack.reserve(reversed.size());
  for (TNodePtr& node : reversed) {
    if (IsOpName(node->Typ())) {
      TNodePtr last = Pop(stack);
      if (GetItem(node->Typ()).Kind == okBinary) node->AddChild(Pop(stack));
      node->AddChild(std::move(last));
    }
    stack.push_back(std::move(node));
  }
  root.AddChild(Pop(stack));
  Platform::Assert(stack.empty());
}

void RawNodeListToTree(TNodeList flat, TSyntaxNode& root) {
  // Most expressions are one literal or name.
  if (flat.size() == 1 && IsPlainOperand(flat.front()->Typ())) {
    root.AddChild(std::move(flat.front()));
    return;
  }
  try {
    NodeListToTree(ExprToReverseNotation(PrepareExpr(std::move(flat))), root);
  } catch (const Platform::Exception& error) {
    throw EParserException(root.Line, root.Col, root.FileName, error.Message());
  }
}

}  // namespace Syntax::TExpressionTools
