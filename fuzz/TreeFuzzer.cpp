// Any bytes give a tree, or an error with a position and a partial tree.

#include <cstdint>

#include "platform/runtime/Errors.h"
#include "syntax/tree/TreeBuilder.h"

namespace {

using namespace Syntax;

// Every include is the text after the input's first "~", under the name that was asked for. Serving
// a few is enough to reach all of the lexer, and keeps one input quick.
class TTailIncluder : public IIncludeHandler {
 public:
  explicit TTailIncluder(std::u16string_view text) : FTail(text.substr(text.find(u'~') + 1)) {}

  bool GetIncludeText(std::u16string_view, std::u16string_view includeName, std::u16string& content,
                      std::u16string& fileName) override {
    content = FTail;
    fileName = includeName;
    return ++FServed <= 8;
  }

 private:
  std::u16string FTail;
  int FServed = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Platform::TStringStream source(std::string(data, data + size));
  TPasSyntaxTreeBuilder builder;
  builder.InitDefinesDefinedByCompiler();
  builder.SetIncludeHandler(std::make_shared<TTailIncluder>(StreamToString(source)));
  TNodePtr root;
  try {
    root = builder.Run(source);
  } catch (ESyntaxTreeException& error) {
    Platform::Assert(error.Line() > 0 && error.Col() > 0);
    root = error.TakeSyntaxTree();
  }
  Platform::Assert(root->Clone()->Footprint() == root->Footprint());
  return 0;
}
