#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/Files.h"
#include "syntax/lexer/Types.h"

namespace DelphiTavrel {

// Looks for every include, also one inside an included file, from the folder of the unit.
class TIncludeHandler : public Syntax::IIncludeHandler {
 public:
  explicit TIncludeHandler(std::u16string_view path) : FPath(path) {}

  // False for a name that is no file, or no valid path. A file that can't be read raises.
  bool GetIncludeText(std::u16string_view parentFileName, std::u16string_view includeName,
                      std::u16string& content, std::u16string& fileName) override;

 private:
  std::u16string FPath;
  Platform::TPathFinder FPathFinder;
};

}  // namespace DelphiTavrel
