/*
 * Resolves an include's name against FPath and returns the file's text with CR LF after each line,
 * whatever line ends the file has.
 */
#include "index/IncludeHandler.h"

#include <utility>

#include "platform/runtime/Encoding.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Memory.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Text.h"

namespace DelphiTavrel {

using namespace Platform;

bool TIncludeHandler::GetIncludeText(std::u16string_view /*parentFileName*/,
                                     std::u16string_view includeName, std::u16string& content,
                                     std::u16string& fileName) {
  // Cleared first, so that a failed lookup leaves nothing from an earlier call.
  content.clear();
  fileName.clear();
  if (!HasValidPathChars(includeName)) return false;
  std::u16string path = CombinePath(FPath, includeName);
  const std::u16string onDisk = FromNative(FPathFinder.Find(path).native());
  const std::optional<std::size_t> size = FileSize(onDisk);
  if (!size) return false;

  // With room for a CR in each line of the usual length.
  ReserveToFill(content, *size + *size / 16 + 16);
  // Each piece has to hold whole lines, since a line split between two would get a line end in its
  // middle.
  ReadTextFile(onDisk, [&content](std::u16string_view piece) {
    while (!piece.empty()) {
      content += TakeLine(piece);
      content += u'\r';
      content += u'\n';
    }
  });
  // The caller gets the path as it was put together, not as spelled on disk.
  fileName = std::move(path);
  return true;
}

}  // namespace DelphiTavrel
