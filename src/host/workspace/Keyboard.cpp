/*
 * Keeps the bound keys of the keyboard bindings in one list and offers a pressed key to their
 * handlers. A binder collects a binding's keys first, and they join the list together. Each entry
 * shares ownership of its binding, so Press's copy keeps it alive even if a handler removes it.
 */
#include "host/workspace/Keyboard.h"

#include <algorithm>
#include <utility>

#include "platform/controls/Application.h"

namespace Host {

using namespace Platform;

// Collects the keys of one binding.
class TKeyboard::TBinder : public IOTAKeyBindingServices {
 public:
  TBinder(std::int32_t index, std::shared_ptr<IOTAKeyboardBinding> binding)
      : FIndex(index), FBinding(std::move(binding)) {}

  std::vector<TBoundKey> Bind() {
    FBinding->BindKeyboard(*this);
    return std::move(FKeys);
  }

  void AddKeyBinding(const std::vector<TShortCut>& keys, TKeyBindingProc keyProc, void* context,
                     int /*flags*/, std::u16string_view /*keyboard*/,
                     std::u16string_view /*menuItemName*/) override {
    for (const TShortCut key : keys) {
      // 0 is what every key without a code comes as.
      if (key != 0) FKeys.push_back({FIndex, FBinding, key, keyProc, context});
    }
  }

 private:
  std::int32_t FIndex;
  std::shared_ptr<IOTAKeyboardBinding> FBinding;
  std::vector<TBoundKey> FKeys;
};

std::int32_t TKeyboard::AddKeyboardBinding(std::shared_ptr<IOTAKeyboardBinding> binding) {
  const std::int32_t index = FNextIndex++;
  // The list changes only after the binding has named its keys, so an error in there leaves it as
  // it was.
  const std::vector<TBoundKey> keys = TBinder(index, std::move(binding)).Bind();
  // New keys go in front, so the latest binding is asked first.
  FKeys.insert(FKeys.begin(), keys.begin(), keys.end());
  return index;
}

void TKeyboard::RemoveKeyboardBinding(std::int32_t index) {
  std::erase_if(FKeys, [&](const TBoundKey& key) { return key.Index == index; });
}

bool TKeyboard::IsBound(TShortCut shortCut) const {
  return std::any_of(FKeys.begin(), FKeys.end(),
                     [&](const TBoundKey& key) { return key.ShortCut == shortCut; });
}

bool TKeyboard::Press(TShortCut shortCut) {
  // A copy, since a handler may change the bindings.
  const std::vector<TBoundKey> keys = FKeys;
  for (const TBoundKey& key : keys) {
    if (key.ShortCut != shortCut) continue;
    TKeyBindingResult result = krUnhandled;
    // A handler that fails ends the search, and the key counts as used. One that leaves the result
    // unhandled passes it on to the next.
    if (!RunHandler([&] { key.Proc(key.Context, shortCut, result); })) return true;
    if (result == krHandled) return true;
  }
  return false;
}

}  // namespace Host
