#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Syntax {

// A column and a line, both counted from 1. Columns count UTF-16 code units; a tab is one.
struct TTokenPoint {
  int X = 0;
  int Y = 0;

  bool operator==(const TTokenPoint&) const = default;
};

enum TMessageEventType { meError, meNotSupported };

using TMessageEvent = std::function<void(const void* sender, TMessageEventType typ,
                                         std::u16string_view msg, int x, int y)>;

enum TCommentState { csAnsi, csBor, csNo };

// The name of an included file; empty for the main text. Every node has one, so it is a mere
// pointer to a text that is kept, once for each distinct name, for as long as the library is
// loaded.
class TFileName {
 public:
  TFileName() = default;
  explicit TFileName(std::u16string name);

  std::u16string_view View() const { return FName ? *FName : std::u16string_view(); }

 private:
  const std::u16string* FName = nullptr;
};

class IIncludeHandler {
 public:
  virtual ~IIncludeHandler() = default;

  // Supplies the text that a directive in parentFileName asks for, and the file name to record for
  // it. False makes the lexer drop the directive.
  virtual bool GetIncludeText(std::u16string_view parentFileName, std::u16string_view includeName,
                              std::u16string& content, std::u16string& fileName) = 0;
};

}  // namespace Syntax
