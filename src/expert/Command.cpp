// The one command: from the identifier at the caret to a unit in a uses clause.

#include <vector>

#include "expert/EditorUses.h"
#include "expert/Expert.h"
#include "platform/controls/Application.h"
#include "platform/runtime/Text.h"
#include "toolkit/EditorAccess.h"

namespace DelphiTavrel {

using namespace Platform;
using namespace ToolsAPI;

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
  const std::u16string_view shortName = TrimUnitScopeName(unitName, FUnitScopeNames);

  const TIncludes includes = EditedFileIncludes();
  const TUsedUnits used = GetUsedUnits(includes);
  if (used.Contains(unitName) || used.Contains(shortName)) {
    Display().ShowErrorBox(Concat(u"Unit ", unitName, u" already in uses"));
  } else if (SameText(unitName, used.OwnName) || !AddUnitToUses(includes, shortName, section)) {
    Display().ShowErrorBox(Concat(u"Unit ", unitName, u" could not be added to uses"));
  }
}

}  // namespace DelphiTavrel
