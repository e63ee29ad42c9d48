#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "syntax/lexer/Types.h"
#include "syntax/tree/NodeTypes.h"

namespace Syntax {

class TSyntaxNode;
using TNodePtr = std::unique_ptr<TSyntaxNode>;
using TNodeList = std::vector<TNodePtr>;

// A node owns its children, and refers to neither the parser nor the source. A tree may be of any
// depth: cloning and destroying it need no stack.
class TSyntaxNode {
 public:
  using TAttribute = std::pair<TAttributeName, std::u16string>;

  explicit TSyntaxNode(TSyntaxNodeType typ) : FTyp(typ) {}
  TSyntaxNode(const TSyntaxNode&) = delete;
  TSyntaxNode& operator=(const TSyntaxNode&) = delete;
  virtual ~TSyntaxNode();

  // A deep copy in which every node keeps its class. It has no parent.
  TNodePtr Clone() const;
  // Roughly the bytes that such a copy takes.
  std::size_t Footprint() const;

  TSyntaxNodeType Typ() const { return FTyp; }
  // The node that this one was last added to.
  TSyntaxNode* ParentNode() const { return FParentNode; }

  void AssignPositionFrom(const TSyntaxNode& node);

  // In the order in which their keys were first set.
  const std::vector<TAttribute>& Attributes() const { return FAttributes; }
  bool HasAttributes() const { return !FAttributes.empty(); }
  bool HasAttribute(TAttributeName key) const;
  // Empty for a key that is not set.
  std::u16string_view GetAttribute(TAttributeName key) const;
  void SetAttribute(TAttributeName key, std::u16string value);
  void SetAttribute(TAttributeName key, TAttributeValue word);
  void ClearAttributes() { FAttributes.clear(); }

  const TNodeList& ChildNodes() const { return FChildNodes; }
  bool HasChildren() const { return !FChildNodes.empty(); }
  TSyntaxNode& AddChild(TNodePtr node);
  TSyntaxNode& AddChild(TSyntaxNodeType typ);
  // Null when the node is no child.
  TNodePtr ExtractChild(const TSyntaxNode* node);
  TNodeList ExtractChildren() { return std::exchange(FChildNodes, {}); }
  void DeleteChild(const TSyntaxNode* node) { ExtractChild(node); }

  // The first direct child of that type, or null.
  TSyntaxNode* FindNode(TSyntaxNodeType typ) const;
  // The first descendant along a path of types, or null. ntUnknown stands for any type, except at
  // the path's end, where it finds nothing.
  TSyntaxNode* FindNode(std::initializer_list<TSyntaxNodeType> path) const;

  // Of the first token, counted from 1; 0 for a node without a position.
  int Col = 0;
  int Line = 0;
  TFileName FileName;

 private:
  // A node of this class with the class's own fields and nothing else.
  virtual TNodePtr CloneOwnFields() const;
  virtual std::size_t OwnTextLength() const { return 0; }
  TNodePtr CloneWithoutChildren() const;

  TSyntaxNodeType FTyp;
  TSyntaxNode* FParentNode = nullptr;
  std::vector<TAttribute> FAttributes;
  TNodeList FChildNodes;
};

class TCompoundSyntaxNode : public TSyntaxNode {
 public:
  using TSyntaxNode::TSyntaxNode;

  // Of the first token after the construct; 0 when its parse failed.
  int EndCol = 0;
  int EndLine = 0;

 private:
  TNodePtr CloneOwnFields() const override;
};

class TValuedSyntaxNode : public TSyntaxNode {
 public:
  using TSyntaxNode::TSyntaxNode;

  std::u16string Value;

 private:
  TNodePtr CloneOwnFields() const override;
  std::size_t OwnTextLength() const override { return Value.size(); }
};

class TCommentNode : public TSyntaxNode {
 public:
  using TSyntaxNode::TSyntaxNode;

  std::u16string Text;

 private:
  TNodePtr CloneOwnFields() const override;
  std::size_t OwnTextLength() const override { return Text.size(); }
};

// The Value of a valued node; empty for any other.
std::u16string_view ValueOf(const TSyntaxNode& node);

}  // namespace Syntax
