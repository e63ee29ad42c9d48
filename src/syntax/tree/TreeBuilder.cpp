// The builder's frame: running, failing, comments, and the pieces that all areas share.

#include "syntax/tree/TreeBuilder.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Memory.h"

namespace Syntax {

// The callback keeps this, so a builder must stay at its address for as long as it lives.
TPasSyntaxTreeBuilder::TPasSyntaxTreeBuilder(TBuild build) : Inherited(build) {
  SetOnComment([this](const void*, std::u16string_view text) { HandleCommentToken(text); });
}

// Sets no options and no predefined symbols, unlike RunOnFile: the parser's present settings
// apply.
TNodePtr TPasSyntaxTreeBuilder::Run(const Platform::TStringStream& source) {
  return BuildTree(StreamToString(source));
}

TNodePtr TPasSyntaxTreeBuilder::BuildTree(std::u16string text) {
  auto root = std::make_unique<TSyntaxNode>(ntUnit);
  // The stack and the copy count start anew with each run, unlike FComments, which goes on
  // growing.
  FStack.Clear();
  FBytesCopied = 0;
  // Replaces a handler that the caller may have set. Throwing from it is what ends the parse at
  // the first error.
  OnMessage = [this](const void*, TMessageEventType typ, std::u16string_view msg, int x, int y) {
    HandleParserMessage(typ, msg, x, y);
  };
  // When a catch block runs, Collect has already taken the root off the stack, so the root can
  // move into the exception with all that hangs on it.
  try {
    Collect(*root, [&] { ParseText(std::move(text)); });
  } catch (const EParserException& error) {
    throw ESyntaxTreeException(error.Line(), error.Col(), Lexer().FileName(), error.Message(),
                               std::move(root));
  } catch (const ESyntaxError& error) {
    // Y is the line and X the column; the exception takes the line first.
    throw ESyntaxTreeException(error.PosXY().Y, error.PosXY().X, Lexer().FileName(),
                               error.Message(), std::move(root));
  }
  Platform::Assert(FStack.Count() == 0);
  return root;
}

TNodePtr TPasSyntaxTreeBuilder::Run(std::u16string_view fileName, bool interfaceOnly,
                                    std::shared_ptr<IIncludeHandler> includeHandler,
                                    TStringEvent onHandleString) {
  // Each call has a builder of its own, so no state is carried over; the comments it gathered are
  // lost when it goes.
  TPasSyntaxTreeBuilder builder;
  builder.OnHandleString = std::move(onHandleString);
  return builder.RunOnFile(fileName, interfaceOnly, std::move(includeHandler));
}

TNodePtr TPasSyntaxTreeBuilder::RunOnFile(std::u16string_view fileName, bool interfaceOnly,
                                          std::shared_ptr<IIncludeHandler> includeHandler) {
  SetInterfaceOnly(interfaceOnly);
  InitDefinesDefinedByCompiler();
  SetIncludeHandler(std::move(includeHandler));
  std::u16string text;
  // The size is only a hint: when it is unknown, 0 is passed and the text still grows as the
  // pieces arrive.
  Platform::ReserveToFill(text, Platform::FileSize(fileName).value_or(0));
  Platform::ReadTextFile(fileName, [&text](std::u16string_view piece) { text += piece; });
  return BuildTree(std::move(text));
}

void TPasSyntaxTreeBuilder::HandleParserMessage(TMessageEventType typ, std::u16string_view msg,
                                                int x, int y) const {
  // Other kinds of message are dropped. Here x is the column, and the exception wants the line
  // first.
  if (typ == meError) throw EParserException(y, x, Lexer().FileName(), msg);
}

void TPasSyntaxTreeBuilder::HandleCommentToken(std::u16string_view text) {
  const auto typ = [this] {
    switch (TokenID()) {
      case ptAnsiComment: return ntAnsiComment;
      case ptBorComment: return ntBorComment;
      case ptSlashesComment: return ntSlashesComment;
      default:
        throw EParserException(Lexer().PosXY().Y, Lexer().PosXY().X, Lexer().FileName(),
                               u"Invalid comment type");
    }
  }();
  // The reference survives growth of the vector, which moves the pointers and not the nodes.
  TCommentNode& comment = *FComments.emplace_back(std::make_unique<TCommentNode>(typ));
  FStack.PlaceAtToken(comment);
  comment.Text = text;
}

void TPasSyntaxTreeBuilder::SetCompoundEndPosition() {
  // The cast is unchecked: the node on top must come from OpenCompound.
  auto& node = static_cast<TCompoundSyntaxNode&>(FStack.Peek());
  node.EndCol = Lexer().PosXY().X;
  node.EndLine = Lexer().PosXY().Y;
  // The file in which the construct ends, which may differ from the one it began in.
  node.FileName = Lexer().FileName();
}

TNodeStack::TOpenNode TPasSyntaxTreeBuilder::OpenWith(TSyntaxNodeType typ, TAttributeName key,
                                                      TAttributeValue word) {
  TSyntaxNode& node = FStack.AddChild(typ);
  node.SetAttribute(key, word);
  return FStack.Open(node);
}

TNodeStack::TOpenNode TPasSyntaxTreeBuilder::OpenWithToken(TSyntaxNodeType typ,
                                                           TAttributeName key) {
  TSyntaxNode& node = FStack.AddChild(typ);
  node.SetAttribute(key, Lexer().Token());
  return FStack.Open(node);
}

// The members of an object type have no nodes of their own, and must not rename the type.
void TPasSyntaxTreeBuilder::SetMemberName() {
  if (FStack.Peek().Typ() != ntTypeDecl) FStack.Peek().SetAttribute(anName, Lexer().Token());
}

std::u16string TPasSyntaxTreeBuilder::JoinChildNamesDotted(const TSyntaxNode& node) const {
  // Reads anName, not the Value that RoutineName uses: children named System and Classes give
  // System.Classes.
  std::u16string name;
  for (const TNodePtr& part : node.ChildNodes()) {
    if (!name.empty()) name += u'.';
    name += part->GetAttribute(anName);
  }
  return ApplyHandleString(std::move(name));
}

// Turns "a, b: T" into one item per name, each at its name. An item holds the name and, of each
// shared type, the group's first child.
TNodeList TPasSyntaxTreeBuilder::SplitGroup(TSyntaxNode& group, TSyntaxNodeType itemType,
                                            std::initializer_list<TSyntaxNodeType> shared) {
  TNodeList items;
  // For "a, b: T" the children are a, b and T. The names become items and T goes back to the
  // group; then a gets a copy of T, and b the original.
  TNodeList children = group.ExtractChildren();
  while (TNodePtr child = children.PopFront()) {
    if (child->Typ() == ntName) {
      items.PushBack(std::make_unique<TSyntaxNode>(itemType));
      items.Last()->AssignPositionFrom(*child);
      items.Last()->AddChild(std::move(child));
    } else {
      group.AddChild(std::move(child));
    }
  }
  for (const TSyntaxNodeType typ : shared) {
    const TSyntaxNode* part = group.FindNode(typ);
    if (!part) continue;
    for (const TNodePtr& item : items) {
      // The last item takes the original, so n names cost n - 1 copies, and part stays in the
      // group until its last use.
      item->AddChild(item.get() == items.Last() ? group.ExtractChild(part) : Copy(*part));
    }
  }
  return items;
}

TNodePtr TPasSyntaxTreeBuilder::Copy(const TSyntaxNode& node) {
  // Counted before cloning, so a copy beyond the budget is refused before it is made. A total of
  // exactly CopyBudget, 134217728 bytes, still passes.
  FBytesCopied += node.Footprint();
  if (FBytesCopied > CopyBudget) {
    throw ESyntaxError(std::u16string(NestingTooDeep), Lexer().PosXY());
  }
  return node.Clone();
}

}  // namespace Syntax
