/*
 * Links controls into a tree and resolves through it what a control lacks itself. A child
 * registers with its parent on construction and leaves on destruction, while fonts and unhandled
 * keys go up the parent chain.
 */
#include "platform/controls/Control.h"

#include <algorithm>

namespace Platform {

TControl::TControl(TControl* parent, TBounds bounds, std::u16string text)
    : FParent(parent), FBounds(bounds), FText(std::move(text)) {
  if (FParent) FParent->FControls.push_back(this);
}

TControl::~TControl() {
  if (FParent) std::erase(FParent->FControls, this);
}

TControl& TControl::Root() { return FParent ? FParent->Root() : *this; }

std::vector<TControl*> TControl::Controls() const {
  std::vector<TControl*> controls = FControls;
  // Stable, so controls with equal tab orders stay in order of creation.
  std::stable_sort(controls.begin(), controls.end(), [](const TControl* a, const TControl* b) {
    return a->FTabOrder < b->FTabOrder;
  });
  return controls;
}

TFont TControl::Font() const {
  if (FFont) return *FFont;
  return FParent ? FParent->Font() : TFont();
}

bool TControl::KeyDown(TKey key, TShiftState shift) {
  if (OnKeyDown) OnKeyDown(key, shift);
  // The handler takes the key by reference; a zeroed key goes no further.
  if (key == 0) return true;
  for (TControl* control = this; control; control = control->FParent) {
    if (control->HandleKey(key, shift)) return true;
  }
  return false;
}

}  // namespace Platform
