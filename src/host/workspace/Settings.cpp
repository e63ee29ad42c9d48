/*
 * Answers questions about options, themes and colours from the registry that the constructor opens
 * on the settings file. Each lookup opens its key anew below BaseKey, and no value is cached here.
 * The one thing kept in memory is the set of form classes registered for theming, which ApplyTheme
 * consults before it recolours a control.
 */
#include "host/workspace/Settings.h"

#include "platform/controls/Control.h"
#include "platform/runtime/Registry.h"
#include "platform/runtime/Text.h"

namespace Host {

using namespace Platform;

namespace {

// The text starts right after the parenthesis, so that no blank line comes first. In a raw string
// the backslashes of the keys stand single.
constexpr std::string_view Defaults =
    R"(; The settings of tavrel-host and its add-in. A value that is left out has its default.

[Software\TavrelHost\Environment]
BrowsingPath=''

; With Enabled=1, the windows follow the colours of Identifier.
[Software\TavrelHost\Theme]
Enabled=1

; For all projects. The key Projects\Demo holds what differs for Demo.dpr.
[Software\TavrelHost\Projects]
Configuration='Debug'
Platform='Win32'
DCC_UnitSearchPath=''

; A colour is a name, or '$00BBGGRR'.
[Software\TavrelHost\Editor\Highlight\Identifier]
Foreground Color New='clBlack'
Background Color New='clWhite'

[Software\TavrelHost\Editor\Highlight\Reserved word]
Foreground Color New='clNavy'
Background Color New='clWhite'

[Software\TavrelHost\Editor\Highlight\Marked block]
Foreground Color New='clWhite'
Background Color New='$00C56A31'
)";

// Reads as empty when the key is missing.
TRegistry OpenSubKey(std::u16string_view key) {
  TRegistry registry;
  // The false asks not to create the key, so that a lookup doesn't change the settings.
  registry.OpenKey(Concat(BaseKey, u"\\", key), false);
  return registry;
}

TColorPair HighlightColors(std::u16string_view element) {
  const TRegistry key = OpenSubKey(Concat(u"Editor\\Highlight\\", element));
  try {
    return {StringToColor(key.ReadString(u"Foreground Color New")),
            StringToColor(key.ReadString(u"Background Color New"))};
  } catch (const EConvertError& error) {
    // Names the element, so that the user can find the bad colour in the file. The error keeps its
    // type for those who catch it.
    throw EConvertError(Concat(error.Message(), u" for \"", element, u"\" in the settings file"));
  }
}

}  // namespace

TSettings::TSettings(std::u16string_view fileName) { OpenRegistry(fileName, Defaults); }

std::u16string TSettings::EnvironmentOption(std::u16string_view name) const {
  return OpenSubKey(u"Environment").ReadString(name);
}

bool TSettings::IDEThemingEnabled() const {
  return OpenSubKey(u"Theme").ReadInteger(u"Enabled") != 0;
}

void TSettings::RegisterFormClass(const std::type_info& formClass) {
  FThemedClasses.emplace(formClass.name());
}

void TSettings::ApplyTheme(TControl& control) {
  const TControl& form = control.Root();
  // The class of the outermost form decides, not that of the control. It must be the very class
  // that was registered; one derived from it has another name and is left alone.
  if (!FThemedClasses.contains(typeid(form).name())) return;
  const TColorPair theme = TextColors();
  // Changes a copy of the font, so that all but its colour stays as the control had it.
  TFont font = control.Font();
  font.Color = theme.Foreground;
  control.SetFont(font);
  control.SetColor(theme.Background);
}

TColorPair TSettings::TextColors() const { return HighlightColors(u"Identifier"); }

TColorPair TSettings::SelectionColors() const { return HighlightColors(u"Marked block"); }

std::u16string TSettings::ProjectOption(std::u16string_view project,
                                        std::u16string_view name) const {
  const TRegistry own = OpenSubKey(Concat(u"Projects\\", project));
  // Asks whether the value exists, not what it holds, so a project can also override a shared
  // value with an empty one.
  return own.ValueExists(name) ? own.ReadString(name) : OpenSubKey(u"Projects").ReadString(name);
}

}  // namespace Host
