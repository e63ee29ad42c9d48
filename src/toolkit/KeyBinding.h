#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/ide/Keyboard.h"
#include "platform/ide/Notifier.h"

namespace ToolsAPI {

// Calls a handler for one shortcut of the code editor, from Register until Released. The IDE shares
// it, so make it with std::make_shared, and set its properties before registering it.
class TKeyBinding : public Platform::TNotifierObject,
                    public Platform::IOTAKeyboardBinding,
                    public std::enable_shared_from_this<TKeyBinding> {
 public:
  void SetBindingKind(std::uint8_t kind) { FBindingKind = kind; }
  void SetBindingTitle(std::u16string title) { FBindingTitle = std::move(title); }
  void SetBindingName(std::u16string name) { FBindingName = std::move(name); }
  void SetKeyHandler(Platform::TKeyBindingProc handler) { FKeyHandler = std::move(handler); }
  void SetShortCut(Platform::TShortCut shortCut) { FShortCut = shortCut; }

  void Register(Platform::IOTAKeyboardServices& keyboardServices);
  void Released() override;

  std::uint8_t BindingKind() const override { return FBindingKind; }
  std::u16string DisplayName() const override { return FBindingTitle; }
  std::u16string Name() const override { return FBindingName; }
  void BindKeyboard(Platform::IOTAKeyBindingServices& services) override;

 private:
  std::uint8_t FBindingKind = 0;
  std::u16string FBindingTitle;
  std::u16string FBindingName;
  Platform::IOTAKeyboardServices* FKeyboardServices = nullptr;
  std::int32_t FBindingIndex = 0;
  Platform::TKeyBindingProc FKeyHandler;
  Platform::TShortCut FShortCut = 0;
};

}  // namespace ToolsAPI
