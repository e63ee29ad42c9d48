/*
 * Creates nodes under the top of the stack and places them at the lexer's current token. The
 * pushing methods add the node first and then make it the new top.
 */
#include "syntax/tree/NodeStack.h"

namespace Syntax {

TSyntaxNode& TNodeStack::Push(TSyntaxNodeType typ) { return Push(Peek().AddChild(typ)); }

TSyntaxNode& TNodeStack::PushCompoundSyntaxNode(TSyntaxNodeType typ) {
  // The AddChild for a finished node leaves its position alone; Push sets it.
  return Push(AddChild(std::make_unique<TCompoundSyntaxNode>(typ)));
}

TSyntaxNode& TNodeStack::PushValuedNode(TSyntaxNodeType typ, std::u16string value) {
  return Push(AddValuedChild(typ, std::move(value)));
}

TSyntaxNode& TNodeStack::AddChild(TSyntaxNodeType typ) {
  return PlaceAtToken(Peek().AddChild(typ));
}

TSyntaxNode& TNodeStack::AddValuedChild(TSyntaxNodeType typ, std::u16string value) {
  auto node = std::make_unique<TValuedSyntaxNode>(typ);
  node->Value = std::move(value);
  return PlaceAtToken(AddChild(std::move(node)));
}

TSyntaxNode& TNodeStack::PlaceAtToken(TSyntaxNode& node) const {
  // X is the column and Y the line.
  node.Col = FLexer.PosXY().X;
  node.Line = FLexer.PosXY().Y;
  node.FileName = FLexer.FileName();
  return node;
}

}  // namespace Syntax
