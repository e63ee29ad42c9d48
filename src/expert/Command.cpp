// The one command: from the identifier at the caret to a unit in a uses clause.

#include <optional>
#include <vector>

#include "expert/Expert.h"
#include "platform/controls/Application.h"
#include "platform/runtime/Text.h"
#include "toolkit/EditorAccess.h"

namespace DelphiTavrel {
namespace {

using namespace Platform;
using namespace ToolsAPI;

// Whatever else goes wrong in the parser must not reach the editor.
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

// False when the source stays as it is.
bool AddUnitToUses(std::u16string_view source, std::u16string_view unitName, TSection section) {
  const auto insertion = EmptyOnFailure([&] { return PlanInsertion(source, unitName, section); });
  const auto position = insertion ? EditPosOf(source, insertion->Offset) : std::nullopt;
  if (position) InsertText(insertion->Text, *position);
  return position.has_value();
}

}  // namespace

void TDelphiTavrel::GetCurrentSymbolProc(TKeyBindingResult& result) {
  const std::u16string name = GetIdentifierAtCaret();
  if (name.empty()) return;

  UpdateIndex();
  IndexProjectFiles();
  std::vector<TSymbolInfo> candidates = FIndexes.GetUnitsOfSymbol(name);
  // An attribute is written without its class's suffix.
  if (candidates.empty()) candidates = FIndexes.GetUnitsOfSymbol(name + u"Attribute");

  if (candidates.empty()) {
    Display().ShowErrorBox(u"No unit found for identifier " + name);
  } else {
    if (!UsesDialogForm) UsesDialogForm = std::make_unique<TUsesDialogForm>(*this);
    UsesDialogForm->MoveTo(GetCaretScreenPos());
    if (UsesDialogForm->Execute(candidates) == mrOk) {
      UseUnit(UsesDialogForm->SelectedUnit(), UsesDialogForm->Section());
    }
    GetEditControl().SetFocus();
  }
  result = krHandled;
}

// Adds the unit, or tells the user why not.
void TDelphiTavrel::UseUnit(std::u16string_view unitName, TSection section) const {
  IOTASourceEditor* editor = GetCurrentSourceEditor();
  const std::u16string source = editor ? GetEditorText(*editor) : u"";
  const std::u16string_view shortName = TrimUnitScopeName(unitName, FUnitScopeNames);

  const TUsedUnits used = EmptyOnFailure([&] { return GetUsedUnits(source); });
  if (used.Contains(unitName) || used.Contains(shortName)) {
    Display().ShowErrorBox(Concat(u"Unit ", unitName, u" already in uses"));
  } else if (SameText(unitName, used.OwnName) || !AddUnitToUses(source, shortName, section)) {
    Display().ShowErrorBox(Concat(u"Unit ", unitName, u" could not be added to uses"));
  }
}

}  // namespace DelphiTavrel
