#include "index/IncludeHandler.h"

#include <utility>

#include "platform/runtime/Encoding.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Text.h"

namespace DelphiTavrel {

using namespace Platform;

bool TIncludeHandler::GetIncludeText(std::u16string_view /*parentFileName*/,
                                     std::u16string_view includeName, std::u16string& content,
                                     std::u16string& fileName) {
  content.clear();
  fileName.clear();
  std::u16string path = CombinePath(FPath, includeName);
  if (!HasValidPathChars(includeName) || !FileExists(path)) return false;

  const std::u16string text = DecodeTextFile(ReadFile(path));
  for (std::u16string_view rest = text; !rest.empty();)
    content.append(TakeLine(rest)).append(u"\r\n");
  fileName = std::move(path);
  return true;
}

}  // namespace DelphiTavrel
