#pragma once

#include "syntax/tree/Nodes.h"

// The builder collects an expression as a flat list of operands, operators and brackets. These turn
// such a list into an operator tree, using up its nodes.
namespace Syntax::TExpressionTools {

// Inserts the operators that the source only implies, calls and generics, at the position of the
// node that held the list. That node must still be alive.
TNodeList PrepareExpr(TNodeList flat);

// Drops the brackets.
TNodeList ExprToReverseNotation(TNodeList prepared);

// Adds the tree as the root's last child. An operator's operands follow the children it had.
void NodeListToTree(TNodeList reversed, TSyntaxNode& root);

// All three steps. A list that is no expression raises EParserException at the root's position.
void RawNodeListToTree(TNodeList flat, TSyntaxNode& root);

}  // namespace Syntax::TExpressionTools
