#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/Keys.h"
#include "platform/ide/Services.h"

namespace Platform {

enum TKeyBindingResult { krUnhandled, krHandled };

// The context is the one that the key was bound with. The result comes in as krUnhandled, which
// leaves the key to the IDE.
using TKeyBindingProc =
    std::function<void(void* context, TShortCut keyCode, TKeyBindingResult& result)>;

class IOTAKeyBindingServices : public virtual IInterface {
 public:
  virtual void AddKeyBinding(const std::vector<TShortCut>& keys, TKeyBindingProc keyProc,
                             void* context, int flags, std::u16string_view keyboard,
                             std::u16string_view menuItemName) = 0;
};

class IOTAKeyboardBinding : public virtual IInterface {
 public:
  virtual std::uint8_t BindingKind() const = 0;
  virtual std::u16string DisplayName() const = 0;
  virtual std::u16string Name() const = 0;
  virtual void BindKeyboard(IOTAKeyBindingServices& services) = 0;
};

class IOTAKeyboardServices : public virtual IInterface {
 public:
  // Gives the index by which the binding is removed.
  virtual std::int32_t AddKeyboardBinding(std::shared_ptr<IOTAKeyboardBinding> binding) = 0;
  virtual void RemoveKeyboardBinding(std::int32_t index) = 0;
};

}  // namespace Platform
