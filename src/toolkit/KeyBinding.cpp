#include "toolkit/KeyBinding.h"

namespace ToolsAPI {

using namespace Platform;

void TKeyBinding::Register(IOTAKeyboardServices& keyboardServices) {
  FBindingIndex = keyboardServices.AddKeyboardBinding(shared_from_this());
  // Only now: after a failed registration the index would be another binding's.
  FKeyboardServices = &keyboardServices;
}

void TKeyBinding::Released() {
  if (auto* services = std::exchange(FKeyboardServices, nullptr)) {
    services->RemoveKeyboardBinding(FBindingIndex);
  }
}

void TKeyBinding::BindKeyboard(IOTAKeyBindingServices& services) {
  constexpr int flags = 7;
  services.AddKeyBinding({FShortCut}, FKeyHandler, nullptr, flags, {}, {});
}

}  // namespace ToolsAPI
