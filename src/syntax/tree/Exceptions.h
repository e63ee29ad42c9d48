#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/runtime/Errors.h"
#include "syntax/tree/Nodes.h"

namespace Syntax {

// A parse has failed at this place. The file name is empty in the main text.
class EParserException : public Platform::Exception {
 public:
  EParserException(int line, int col, TFileName fileName, std::u16string_view message)
      : Exception(std::u16string(message)), FFileName(fileName), FLine(line), FCol(col) {}

  std::u16string_view FileName() const { return FFileName.View(); }
  int Line() const { return FLine; }
  int Col() const { return FCol; }

 private:
  TFileName FFileName;
  int FLine;
  int FCol;
};

// Also owns the tree as far as it was built.
class ESyntaxTreeException : public EParserException {
 public:
  ESyntaxTreeException(int line, int col, TFileName fileName, std::u16string_view message,
                       TNodePtr tree)
      : EParserException(line, col, fileName, message), FSyntaxTree(std::move(tree)) {}

  // Null once it has been taken.
  const TSyntaxNode* SyntaxTree() const { return FSyntaxTree.get(); }
  TNodePtr TakeSyntaxTree() { return std::move(FSyntaxTree); }

 private:
  TNodePtr FSyntaxTree;
};

}  // namespace Syntax
