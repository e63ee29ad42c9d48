/*
 * Implements the tree's storage, copying and lookup. Siblings form a singly linked list in which
 * each node owns the next. Freeing, cloning and measuring go through the tree with loops instead
 * of recursion, so that a very deep tree cannot exhaust the call stack. Attributes are key and
 * value pairs searched one by one.
 */
#include "syntax/tree/Nodes.h"

#include <algorithm>
#include <span>

namespace Syntax {
namespace {

template <class Attributes>
auto FindAttribute(Attributes& attributes, TAttributeName key) {
  return std::find_if(attributes.begin(), attributes.end(),
                      [key](const auto& attribute) { return attribute.first == key; });
}

// Searches depth first and goes on with the next sibling when a matching child does not lead to
// the rest of the path. An ntUnknown step matches any type. The path must not be empty; the
// recursion is no deeper than its length.
TSyntaxNode* FindAlong(const TSyntaxNode& node, std::span<const TSyntaxNodeType> path) {
  for (const TNodePtr& child : node.ChildNodes()) {
    if (path.front() != ntUnknown && path.front() != child->Typ()) continue;
    if (path.size() == 1) return child.get();
    if (TSyntaxNode* found = FindAlong(*child, path.subspan(1))) return found;
  }
  return nullptr;
}

}  // namespace

TNodePtr TNodeList::Extract(const TSyntaxNode* node) {
  if (node == First()) return PopFront();
  TSyntaxNode* before = First();
  while (before && before->FNext.get() != node) before = before->FNext.get();
  // Null for a node that is not in this list, and for a null argument.
  if (!before || !node) return nullptr;
  if (node == FLast) FLast = before;
  TNodePtr extracted = std::move(before->FNext);
  // The move has left before->FNext null, so the swap closes the gap and at the same time cuts the
  // extracted node off from its former siblings.
  before->FNext.swap(extracted->FNext);
  return extracted;
}

// A node's children take its place before it goes, so that no destructor meets any.
void TNodeList::FreeAll() {
  while (const TNodePtr node = std::move(FFirst)) {
    TNodeList& children = node->FChildNodes;
    FFirst.swap(node->FNext);
    if (children.FFirst) {
      // Hangs the remaining list behind the last child, then starts from the first one. With A, B
      // in the list and C, D under A, what remains after A is C, D, B.
      children.FLast->FNext.swap(FFirst);
      FFirst.swap(children.FFirst);
    }
  }
}

TNodePtr TSyntaxNode::Clone() const {
  TNodePtr root = CloneWithoutChildren();
  std::vector<std::pair<const TSyntaxNode*, TSyntaxNode*>> pending;
  if (HasChildren()) pending.emplace_back(this, root.get());
  while (!pending.empty()) {
    const auto [original, copy] = pending.back();
    pending.pop_back();
    for (const TNodePtr& child : original->FChildNodes) {
      // Children join the copy here in their original order. Taking the latest pair first only
      // changes which subtree is filled next.
      pending.emplace_back(child.get(), &copy->AddChild(child->CloneWithoutChildren()));
    }
  }
  return root;
}

// Attributes and position are copied here for all node classes; CloneOwnFields creates the right
// class and adds what only that class has.
TNodePtr TSyntaxNode::CloneWithoutChildren() const {
  TNodePtr copy = CloneOwnFields();
  copy->FAttributes = FAttributes;
  copy->AssignPositionFrom(*this);
  return copy;
}

TNodePtr TSyntaxNode::CloneOwnFields() const { return std::make_unique<TSyntaxNode>(FTyp); }

TNodePtr TCompoundSyntaxNode::CloneOwnFields() const {
  auto copy = std::make_unique<TCompoundSyntaxNode>(Typ());
  copy->EndCol = EndCol;
  copy->EndLine = EndLine;
  return copy;
}

TNodePtr TValuedSyntaxNode::CloneOwnFields() const {
  auto copy = std::make_unique<TValuedSyntaxNode>(Typ());
  copy->Value = Value;
  return copy;
}

TNodePtr TCommentNode::CloneOwnFields() const {
  auto copy = std::make_unique<TCommentNode>(Typ());
  copy->Text = Text;
  return copy;
}

std::size_t TSyntaxNode::Footprint() const {
  std::size_t bytes = 0;
  for (std::vector<const TSyntaxNode*> pending{this}; !pending.empty();) {
    const TSyntaxNode& node = *pending.back();
    pending.pop_back();
    // An estimate: each node counts with the size of a valued one, whatever its class, and text
    // counts by length, not by reserved capacity.
    bytes += sizeof(TValuedSyntaxNode) + node.OwnTextLength() * sizeof(char16_t);
    for (const TAttribute& attribute : node.FAttributes) {
      bytes += sizeof(attribute) + attribute.second.size() * sizeof(char16_t);
    }
    for (const TNodePtr& child : node.FChildNodes) pending.push_back(child.get());
  }
  return bytes;
}

bool TSyntaxNode::HasAttribute(TAttributeName key) const {
  return FindAttribute(FAttributes, key) != FAttributes.end();
}

// Empty when the attribute is missing, so only HasAttribute tells that from an empty value. The
// view points into this node and must not be used after a later SetAttribute, which may replace or
// move the string.
std::u16string_view TSyntaxNode::GetAttribute(TAttributeName key) const {
  const auto found = FindAttribute(FAttributes, key);
  return found != FAttributes.end() ? found->second : std::u16string_view();
}

void TSyntaxNode::SetAttribute(TAttributeName key, std::u16string value) {
  // An existing key is overwritten in place, so a key occurs at most once.
  if (const auto found = FindAttribute(FAttributes, key); found != FAttributes.end()) {
    found->second = std::move(value);
  } else {
    FAttributes.emplace_back(key, std::move(value));
  }
}

void TSyntaxNode::SetAttribute(TAttributeName key, TAttributeValue word) {
  SetAttribute(key, std::u16string(AttributeValueStrings[word]));
}

void TSyntaxNode::AddChildren(TNodeList nodes) {
  while (TNodePtr node = nodes.PopFront()) AddChild(std::move(node));
}

// Looks at direct children only and returns the first match.
TSyntaxNode* TSyntaxNode::FindNode(TSyntaxNodeType typ) const {
  for (const TNodePtr& child : FChildNodes) {
    if (child->FTyp == typ) return child.get();
  }
  return nullptr;
}

TSyntaxNode* TSyntaxNode::FindNode(std::initializer_list<TSyntaxNodeType> path) const {
  const std::span types(path.begin(), path.size());
  // Ruling out an empty path here keeps FindAlong's precondition. A path that ends in ntUnknown
  // finds nothing, as the wildcard serves only for the steps before the last.
  return types.empty() || types.back() == ntUnknown ? nullptr : FindAlong(*this, types);
}

// Empty for a node without a value. The view is valid only as long as the node and its value stay
// unchanged.
std::u16string_view ValueOf(const TSyntaxNode& node) {
  const auto* valued = dynamic_cast<const TValuedSyntaxNode*>(&node);
  return valued ? valued->Value : std::u16string_view();
}

}  // namespace Syntax
