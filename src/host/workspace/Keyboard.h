#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ide/Keyboard.h"

namespace Host {

// The keys that an add-in has bound in the code editor. The latest binding is asked first.
class TKeyboard : public Platform::IOTAKeyboardServices {
 public:
  std::int32_t AddKeyboardBinding(std::shared_ptr<Platform::IOTAKeyboardBinding> binding) override;
  void RemoveKeyboardBinding(std::int32_t index) override;

  bool IsBound(Platform::TShortCut shortCut) const;
  // False when the key is left to the editor. A handler's error is shown, and uses the key up.
  bool Press(Platform::TShortCut shortCut);

  void Clear() { FKeys.clear(); }

 private:
  struct TBoundKey {
    std::int32_t Index;
    std::shared_ptr<Platform::IOTAKeyboardBinding> Binding;
    Platform::TShortCut ShortCut;
    Platform::TKeyBindingProc Proc;
    void* Context;
  };
  class TBinder;

  std::vector<TBoundKey> FKeys;
  std::int32_t FNextIndex = 0;
};

}  // namespace Host
