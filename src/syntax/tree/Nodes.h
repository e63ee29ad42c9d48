#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/Errors.h"
#include "syntax/lexer/Types.h"
#include "syntax/tree/NodeTypes.h"

namespace Syntax {

class TSyntaxNode;
using TNodePtr = std::unique_ptr<TSyntaxNode>;

// Owns a sequence of nodes by linking them, so it allocates nothing: the builder moves nodes from
// list to list all the time. It serves as a queue and as a stack.
class TNodeList {
 public:
  class TIterator {
   public:
    explicit TIterator(const TNodePtr& link) : FLink(&link) {}

    const TNodePtr& operator*() const { return *FLink; }
    TIterator& operator++();
    bool operator==(std::default_sentinel_t) const { return *FLink == nullptr; }

   private:
    const TNodePtr* FLink;
  };

  TNodeList() = default;
  TNodeList(TNodeList&& other) noexcept;
  ~TNodeList();

  TIterator begin() const { return TIterator(FFirst); }
  std::default_sentinel_t end() const { return {}; }
  // Null in an empty list.
  TSyntaxNode* First() const { return FFirst.get(); }
  TSyntaxNode* Last() const { return FLast; }

  void PushFront(TNodePtr node);
  void PushBack(TNodePtr node);
  // Null when there is no such node.
  TNodePtr PopFront();
  TNodePtr Extract(const TSyntaxNode* node);

 private:
  void FreeAll();

  TNodePtr FFirst;
  TSyntaxNode* FLast = nullptr;
};

// A node owns its children, and refers to neither the parser nor the source. A tree may be of any
// depth: cloning and destroying it need no stack.
class TSyntaxNode {
 public:
  using TAttribute = std::pair<TAttributeName, std::u16string>;

  explicit TSyntaxNode(TSyntaxNodeType typ) : FTyp(typ) {}
  TSyntaxNode(const TSyntaxNode&) = delete;
  TSyntaxNode& operator=(const TSyntaxNode&) = delete;
  virtual ~TSyntaxNode() = default;

  // A deep copy in which every node keeps its class. It has no parent.
  TNodePtr Clone() const;
  // Roughly the bytes that such a copy takes.
  std::size_t Footprint() const;

  TSyntaxNodeType Typ() const { return FTyp; }
  // The node that this one was last added to.
  TSyntaxNode* ParentNode() const { return FParentNode; }

  void AssignPositionFrom(const TSyntaxNode& node) {
    Col = node.Col;
    Line = node.Line;
    FileName = node.FileName;
  }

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
  bool HasChildren() const { return FChildNodes.First() != nullptr; }
  TSyntaxNode& AddChild(TNodePtr node);
  TSyntaxNode& AddChild(TSyntaxNodeType typ) {
    return AddChild(std::make_unique<TSyntaxNode>(typ));
  }
  void AddChildren(TNodeList nodes);
  // Null when the node is no child.
  TNodePtr ExtractChild(const TSyntaxNode* node) { return FChildNodes.Extract(node); }
  TNodeList ExtractChildren() { return std::move(FChildNodes); }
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
  friend class TNodeList;

  // A node of this class with the class's own fields and nothing else.
  virtual TNodePtr CloneOwnFields() const;
  virtual std::size_t OwnTextLength() const { return 0; }
  TNodePtr CloneWithoutChildren() const;

  TSyntaxNodeType FTyp;
  TSyntaxNode* FParentNode = nullptr;
  std::vector<TAttribute> FAttributes;
  TNodeList FChildNodes;
  TNodePtr FNext;  // in the list that holds this node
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

inline TNodeList::TIterator& TNodeList::TIterator::operator++() {
  FLink = &(*FLink)->FNext;
  return *this;
}

inline TNodeList::TNodeList(TNodeList&& other) noexcept
    : FFirst(std::move(other.FFirst)), FLast(std::exchange(other.FLast, nullptr)) {}

inline TNodeList::~TNodeList() {
  if (FFirst) FreeAll();
}

inline void TNodeList::PushFront(TNodePtr node) {
  if (!FFirst) FLast = node.get();
  node->FNext.swap(FFirst);
  FFirst.swap(node);
}

inline void TNodeList::PushBack(TNodePtr node) {
  TNodePtr& link = FLast ? FLast->FNext : FFirst;
  FLast = node.get();
  link.swap(node);
}

inline TNodePtr TNodeList::PopFront() {
  TNodePtr node = std::move(FFirst);
  if (node) FFirst.swap(node->FNext);
  if (!FFirst) FLast = nullptr;
  return node;
}

inline TSyntaxNode& TSyntaxNode::AddChild(TNodePtr node) {
  Platform::Assert(node != nullptr);
  node->FParentNode = this;
  FChildNodes.PushBack(std::move(node));
  return *FChildNodes.Last();
}

}  // namespace Syntax
