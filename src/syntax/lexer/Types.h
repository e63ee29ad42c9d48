#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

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

// The name of an included file, shared by all that comes from that file. Empty for the main text.
class TFileName {
 public:
  TFileName() = default;
  explicit TFileName(std::u16string name)
      : FName(std::make_shared<const std::u16string>(std::move(name))) {}

  std::u16string_view View() const { return FName ? *FName : std::u16string_view(); }

 private:
  std::shared_ptr<const std::u16string> FName;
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
