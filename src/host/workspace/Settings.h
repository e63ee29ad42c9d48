#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/controls/Graphics.h"
#include "platform/ide/Services.h"

namespace Host {

// Its last part names the folder, beside an add-in, in which that may keep its files.
constexpr std::u16string_view BaseKey = u"Software\\TavrelHost";

struct TColorPair {
  Platform::TColor Foreground;
  Platform::TColor Background;
};

// What an IDE keeps in its own options, read from the settings file on each call. The theme follows
// the colours of the editor's plain text.
class TSettings : public Platform::IOTAServices, public Platform::IOTAIDEThemingServices {
 public:
  // Makes the file the registry, and creates it when it is missing.
  explicit TSettings(std::u16string_view fileName);

  std::u16string BaseRegistryKey() const override { return std::u16string(BaseKey); }
  std::u16string EnvironmentOption(std::u16string_view name) const override;

  bool IDEThemingEnabled() const override;
  void RegisterFormClass(const std::type_info& formClass) override;
  void ApplyTheme(Platform::TControl& control) override;

  TColorPair TextColors() const;
  TColorPair SelectionColors() const;
  // The project's own value, or else the one for all projects.
  std::u16string ProjectOption(std::u16string_view project, std::u16string_view name) const;

 private:
  // By name, since a type_info goes with its library.
  std::set<std::string> FThemedClasses;
};

}  // namespace Host
