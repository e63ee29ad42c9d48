#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "syntax/tree/NameTracking.h"
#include "syntax/tree/Nodes.h"

namespace Syntax {

// The path of open nodes from the root to the one that receives new children. It owns none of them.
// A node that it creates or pushes gets the position of the lexer's current token.
class TNodeStack {
 public:
  // Keeps a pushed node on the stack for as long as it lives, so that a failing rule pops it too.
  class [[nodiscard]] TOpenNode {
   public:
    TOpenNode(TNodeStack& stack, TSyntaxNode& pushed) : FStack(stack), FNode(pushed) {}
    TOpenNode(const TOpenNode&) = delete;
    TOpenNode& operator=(const TOpenNode&) = delete;
    ~TOpenNode() { FStack.Pop(); }

    TSyntaxNode& operator*() const { return FNode; }
    TSyntaxNode* operator->() const { return &FNode; }

   private:
    TNodeStack& FStack;
    TSyntaxNode& FNode;
  };

  explicit TNodeStack(const TPasLexer& lexer) : FLexer(lexer) {}

  std::size_t Count() const { return FNodes.size(); }
  void Clear() { FNodes.clear(); }
  TSyntaxNode& Peek() const { return *FNodes.back(); }
  TSyntaxNode& Pop() {
    TSyntaxNode& node = Peek();
    FNodes.pop_back();
    return node;
  }

  // Pushes a node without adding it to any other.
  TSyntaxNode& Push(TSyntaxNode& node) { return PlaceAtToken(*FNodes.emplace_back(&node)); }
  // These add a new node to the one on top, and push it.
  TSyntaxNode& Push(TSyntaxNodeType typ);
  TSyntaxNode& PushCompoundSyntaxNode(TSyntaxNodeType typ);
  TSyntaxNode& PushValuedNode(TSyntaxNodeType typ, std::u16string value);

  // The same four, until the end of the scope.
  TOpenNode Open(TSyntaxNode& node) { return {*this, Push(node)}; }
  TOpenNode Open(TSyntaxNodeType typ) { return {*this, Push(typ)}; }
  TOpenNode OpenCompound(TSyntaxNodeType typ) { return {*this, PushCompoundSyntaxNode(typ)}; }
  TOpenNode OpenValued(TSyntaxNodeType typ, std::u16string value) {
    return {*this, PushValuedNode(typ, std::move(value))};
  }

  // Keeps the node's own position.
  TSyntaxNode& AddChild(TNodePtr node) { return Peek().AddChild(std::move(node)); }
  TSyntaxNode& AddChild(TSyntaxNodeType typ);
  TSyntaxNode& AddValuedChild(TSyntaxNodeType typ, std::u16string value);

  TSyntaxNode& PlaceAtToken(TSyntaxNode& node) const;

 private:
  const TPasLexer& FLexer;
  std::vector<TSyntaxNode*> FNodes;
};

}  // namespace Syntax
