/*
 * Connects the parser of uses clauses with the editor's buffer. Both the lookup and the insertion
 * read the buffer afresh and parse it with the includes that the caller passes in, made by
 * EditedFileIncludes. For an insertion the planned offset in the text is then turned into an
 * editor position. Failures while parsing give an empty result, not an exception.
 */
#include "expert/EditorUses.h"

#include "index/IncludeHandler.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Text.h"
#include "toolkit/EditorAccess.h"

namespace DelphiTavrel {
namespace {

using namespace Platform;
using namespace ToolsAPI;

std::u16string EditedSource() {
  IOTASourceEditor* editor = GetCurrentSourceEditor();
  return editor ? GetEditorText(*editor) : u"";
}

template <class Analysis>
auto EmptyOnFailure(Analysis analysis) -> decltype(analysis()) {
  try {
    return analysis();
  } catch (const std::exception&) {
    return {};
  }
}

// Nothing for a place that the editor can't express, such as one too far to the right.
std::optional<TOTAEditPos> EditPosOf(std::u16string_view source, std::size_t offset) {
  TOTACharPos place;
  // For "ab", a line break of one character and "cd", offset 4 first yields "ab", which adds one
  // to Line, and then "c", the last piece, whose size 1 becomes CharIndex.
  for (std::u16string_view rest = source.substr(0, offset); !rest.empty();) {
    const std::size_t size = rest.size();
    if (TakeLine(rest).size() == size) {
      place.CharIndex = static_cast<std::int32_t>(size);
    } else {
      ++place.Line;
    }
  }
  const TOTAEditPos position = GetTopView().ToEditPos(place);
  return GetTopView().ToCharPos(position) == place ? std::optional(position) : std::nullopt;
}

}  // namespace

TIncludes EditedFileIncludes() {
  const IOTASourceEditor* editor = GetCurrentSourceEditor();
  return std::make_shared<TIncludeHandler>(ExtractFilePath(editor ? editor->FileName() : u""));
}

TUsedUnits GetUsedUnits(const TIncludes& includes) {
  const std::u16string source = EditedSource();
  return EmptyOnFailure([&] { return GetUsedUnits(source, includes); });
}

bool AddUnitToUses(const TIncludes& includes, std::u16string_view unitName, TSection section) {
  // One copy of the text serves both steps, since the offset counts in it.
  const std::u16string source = EditedSource();
  const auto insertion =
      EmptyOnFailure([&] { return PlanInsertion(source, includes, unitName, section); });
  const auto position = insertion ? EditPosOf(source, insertion->Offset) : std::nullopt;
  if (position) InsertText(insertion->Text, *position);
  return position.has_value();
}

}  // namespace DelphiTavrel
