#include "syntax/tree/Nodes.h"

#include <algorithm>
#include <span>

#include "platform/runtime/Errors.h"

namespace Syntax {
namespace {

template <class Attributes>
auto FindAttribute(Attributes& attributes, TAttributeName key) {
  return std::find_if(attributes.begin(), attributes.end(),
                      [key](const auto& attribute) { return attribute.first == key; });
}

TSyntaxNode* FindAlong(const TSyntaxNode& node, std::span<const TSyntaxNodeType> path) {
  for (const TNodePtr& child : node.ChildNodes()) {
    if (path.front() != ntUnknown && path.front() != child->Typ()) continue;
    if (path.size() == 1) return child.get();
    if (TSyntaxNode* found = FindAlong(*child, path.subspan(1))) return found;
  }
  return nullptr;
}

}  // namespace

// Frees the tree from its leaves up, so that no destructor meets a node with children.
TSyntaxNode::~TSyntaxNode() {
  for (TSyntaxNode* node = this; HasChildren();) {
    if (node->HasChildren()) {
      node = node->FChildNodes.back().get();
    } else {
      node = node->FParentNode;
      node->FChildNodes.pop_back();
    }
  }
}

TNodePtr TSyntaxNode::Clone() const {
  TNodePtr root = CloneWithoutChildren();
  const TSyntaxNode* original = this;
  // The number of children that a copy has so far is the index of the next one to copy.
  for (TSyntaxNode* copy = root.get(); copy;) {
    if (const std::size_t next = copy->FChildNodes.size(); next < original->FChildNodes.size()) {
      original = original->FChildNodes[next].get();
      copy = &copy->AddChild(original->CloneWithoutChildren());
    } else {
      original = original->FParentNode;
      copy = copy->FParentNode;
    }
  }
  return root;
}

TNodePtr TSyntaxNode::CloneWithoutChildren() const {
  TNodePtr copy = CloneOwnFields();
  copy->FAttributes = FAttributes;
  copy->AssignPositionFrom(*this);
  copy->FChildNodes.reserve(FChildNodes.size());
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
    bytes += sizeof(TValuedSyntaxNode) + node.OwnTextLength() * sizeof(char16_t);
    for (const TAttribute& attribute : node.FAttributes) {
      bytes += sizeof(attribute) + attribute.second.size() * sizeof(char16_t);
    }
    for (const TNodePtr& child : node.FChildNodes) pending.push_back(child.get());
  }
  return bytes;
}

void TSyntaxNode::AssignPositionFrom(const TSyntaxNode& node) {
  Col = node.Col;
  Line = node.Line;
  FileName = node.FileName;
}

bool TSyntaxNode::HasAttribute(TAttributeName key) const {
  return FindAttribute(FAttributes, key) != FAttributes.end();
}

std::u16string_view TSyntaxNode::GetAttribute(TAttributeName key) const {
  const auto found = FindAttribute(FAttributes, key);
  return found != FAttributes.end() ? found->second : std::u16string_view();
}

void TSyntaxNode::SetAttribute(TAttributeName key, std::u16string value) {
  if (const auto found = FindAttribute(FAttributes, key); found != FAttributes.end()) {
    found->second = std::move(value);
  } else {
    FAttributes.emplace_back(key, std::move(value));
  }
}

void TSyntaxNode::SetAttribute(TAttributeName key, TAttributeValue word) {
  SetAttribute(key, std::u16string(AttributeValueStrings[word]));
}

TSyntaxNode& TSyntaxNode::AddChild(TNodePtr node) {
  Platform::Assert(node != nullptr);
  node->FParentNode = this;
  return *FChildNodes.emplace_back(std::move(node));
}

TSyntaxNode& TSyntaxNode::AddChild(TSyntaxNodeType typ) {
  return AddChild(std::make_unique<TSyntaxNode>(typ));
}

TNodePtr TSyntaxNode::ExtractChild(const TSyntaxNode* node) {
  const auto found = std::find_if(FChildNodes.begin(), FChildNodes.end(),
                                  [node](const TNodePtr& child) { return child.get() == node; });
  if (found == FChildNodes.end()) return nullptr;
  TNodePtr child = std::move(*found);
  FChildNodes.erase(found);
  return child;
}

TSyntaxNode* TSyntaxNode::FindNode(TSyntaxNodeType typ) const {
  for (const TNodePtr& child : FChildNodes) {
    if (child->FTyp == typ) return child.get();
  }
  return nullptr;
}

TSyntaxNode* TSyntaxNode::FindNode(std::initializer_list<TSyntaxNodeType> path) const {
  const std::span types(path.begin(), path.size());
  return types.empty() || types.back() == ntUnknown ? nullptr : FindAlong(*this, types);
}

std::u16string_view ValueOf(const TSyntaxNode& node) {
  const auto* valued = dynamic_cast<const TValuedSyntaxNode*>(&node);
  return valued ? valued->Value : std::u16string_view();
}

}  // namespace Syntax
