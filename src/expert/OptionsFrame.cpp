/*
 * Fills the options page from the registry and, on saving, writes back what has changed and hands
 * it to the running expert. The constructor puts in the defaults, LoadSettings overlays those
 * values that exist, and SaveSettings compares the page with the registry. A changed directory
 * list also starts a rebuild of the index.
 */
#include "expert/OptionsFrame.h"

#include "expert/Expert.h"
#include "platform/runtime/DelimitedText.h"
#include "toolkit/Utils.h"

namespace DelphiTavrel {
namespace {

using namespace Platform;

// A memo shows one directory per line.
std::u16string DirectoryList(const TMemo& memo) { return ToDelimitedText(memo.Lines(), u';'); }

// Without a stored value the memo keeps its lines, which for the search path are the default from
// the constructor.
void LoadDirectories(const TRegistry& registry, std::u16string_view name, TMemo& memo) {
  if (registry.ValueExists(name)) memo.SetLines(FromDelimitedText(registry.ReadString(name), u';'));
}

// False when the stored list is the same.
bool SaveDirectories(TRegistry& registry, std::u16string_view name, std::u16string_view list) {
  if (registry.ReadString(name) == list) return false;
  registry.WriteString(name, list);
  return true;
}

}  // namespace

TOptionsFrame::TOptionsFrame(TDelphiTavrel& expert) : TFrame({0, 0, 480, 577}), FExpert(expert) {
  SetFont({u"Tahoma", -11});
  mmoSearchPath.SetLines({std::u16string(DefaultSearchPath)});
  mmoSearchPath.SetWordWrap(false);
  mmoExcludedDirectories.SetTabOrder(1);
  edUnitScopeNames.SetTabOrder(2);
  edShortcut.SetTabOrder(3);
  edShortcut.OnKeyDown = std::bind_front(&TOptionsFrame::edShortcutKeyDown, this);
  // Drops the typed character, so that the box shows only the text that ShowShortCut gives it.
  edShortcut.OnKeyPress = [](char16_t& character) { character = 0; };
  btnRebuildIndex.SetTabOrder(4);
  btnRebuildIndex.OnClick = std::bind_front(&TOptionsFrame::RebuildIndex, this);
}

void TOptionsFrame::LoadSettings() {
  TRegistry registry;
  // Without a key to open, the page stays at its defaults.
  if (!OpenSettings(registry, /*canCreate=*/false)) return;
  LoadDirectories(registry, SearchPathValue, mmoSearchPath);
  LoadDirectories(registry, ExcludedDirsValue, mmoExcludedDirectories);
  ShowShortCut(ReadShortCut(registry));
  if (registry.ValueExists(UnitScopeNamesValue)) {
    edUnitScopeNames.SetText(registry.ReadString(UnitScopeNamesValue));
  }
}

void TOptionsFrame::SaveSettings() {
  TRegistry registry;
  if (!OpenSettings(registry, /*canCreate=*/true)) return;

  const std::u16string searchPath = DirectoryList(mmoSearchPath);
  const bool pathChanged = SaveDirectories(registry, SearchPathValue, searchPath);
  // The registry keeps the variables as typed, while the expert gets the expanded paths.
  if (pathChanged) FExpert.SetSearchPath(ToolsAPI::ExpandEnvVars(searchPath));
  const std::u16string excluded = DirectoryList(mmoExcludedDirectories);
  const bool excludedChanged = SaveDirectories(registry, ExcludedDirsValue, excluded);
  if (excludedChanged) FExpert.SetExcludedDirs(ToolsAPI::ExpandEnvVars(excluded));
  // Comes after both lists are handled, so that a change to both starts one rebuild and not two.
  if (pathChanged || excludedChanged) RebuildIndex();

  // A missing value is written even if the shortcut is still the default. Testing for it first
  // also avoids reading an integer that isn't there.
  if (!registry.ValueExists(ShortCutValue) || registry.ReadInteger(ShortCutValue) != FShortCut) {
    registry.WriteInteger(ShortCutValue, FShortCut);
    FExpert.SetShortCut(FShortCut);
  }
  registry.WriteString(UnitScopeNamesValue, edUnitScopeNames.Text());
  FExpert.SetUnitScopeNames(edUnitScopeNames.Text());
}

// Every key counts, also a modifier alone: the last one pressed wins.
void TOptionsFrame::edShortcutKeyDown(TKey key, TShiftState shift) {
  ShowShortCut(ShortCut(key, shift));
}

void TOptionsFrame::ShowShortCut(TShortCut shortCut) {
  FShortCut = shortCut;
  edShortcut.SetText(ShortCutToText(shortCut));
}

// From the directories as the page shows them, saved or not.
void TOptionsFrame::RebuildIndex() const {
  FExpert.StartRebuild(DirectoryList(mmoSearchPath), DirectoryList(mmoExcludedDirectories));
}

}  // namespace DelphiTavrel
