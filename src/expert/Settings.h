/*
 * Names the registry values and their defaults, and opens the key that holds them, below the IDE's
 * own base key. OpenSettings has to succeed on a registry object before ReadShortCut or any other
 * read or write uses it.
 */
#pragma once

#include <string_view>

#include "platform/controls/Keys.h"
#include "platform/ide/Services.h"
#include "platform/runtime/Registry.h"

// Where the settings are in the registry. Directory lists are stored with their variables
// unexpanded.
namespace DelphiTavrel {

inline constexpr std::u16string_view SearchPathValue = u"SearchPath";
inline constexpr std::u16string_view ExcludedDirsValue = u"ExcludedDirs";
inline constexpr std::u16string_view ShortCutValue = u"ShortCut";
inline constexpr std::u16string_view UnitScopeNamesValue = u"UnitScopeNames";

inline constexpr std::u16string_view DefaultSearchPath = u"$(BDS)\\source";
inline constexpr Platform::TShortCut DefaultShortCut =
    Platform::ShortCut('A', Platform::ssShift | Platform::ssCtrl);

// With canCreate false a missing key gives false and is not created, so that merely loading leaves
// the registry as it was.
inline bool OpenSettings(Platform::TRegistry& registry, bool canCreate) {
  return registry.OpenKey(
      Platform::IDEService<Platform::IOTAServices>().BaseRegistryKey() + u"\\Tavrel", canCreate);
}

// Falls back to Shift+Ctrl+A when nothing is stored.
inline Platform::TShortCut ReadShortCut(const Platform::TRegistry& registry) {
  return registry.ValueExists(ShortCutValue)
             ? static_cast<Platform::TShortCut>(registry.ReadInteger(ShortCutValue))
             : DefaultShortCut;
}

}  // namespace DelphiTavrel
