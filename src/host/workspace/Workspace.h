#pragma once

#include <functional>
#include <string_view>

#include "host/workspace/Keyboard.h"
#include "host/workspace/ModuleList.h"
#include "host/workspace/OptionsPages.h"
#include "host/workspace/Settings.h"
#include "platform/ide/Services.h"

namespace Host {

// The IDE without a window. While it lives it is BorlandIDEServices and its settings file is the
// registry, so there is one at a time. Forms and error boxes go to Platform::Display.
class TWorkspace : public Platform::IOTAMessageServices {
 public:
  // Raises when the settings file is damaged, or is missing and can't be created.
  explicit TWorkspace(std::u16string_view settingsFile);
  TWorkspace(const TWorkspace&) = delete;
  TWorkspace& operator=(const TWorkspace&) = delete;
  ~TWorkspace() override;

  const TSettings& Settings() const { return FSettings; }
  TModuleList& Modules() { return FModules; }
  TKeyboard& Keyboard() { return FKeyboard; }
  TOptionsPages& OptionsPages() { return FOptionsPages; }

  void AddMessage(std::u16string_view line) override;
  std::function<void(std::u16string_view line)> OnMessage;

 private:
  TSettings FSettings;
  TModuleList FModules{FSettings};
  TKeyboard FKeyboard;
  TOptionsPages FOptionsPages;
  Platform::TIDEServices FServices{{this, &FSettings, &FModules, &FKeyboard, &FOptionsPages}};
};

}  // namespace Host
