/*
 * Runs a form modally through the display and maps Enter and Escape to its buttons, whose clicks
 * can set the result.
 */
#include "platform/controls/Forms.h"

#include "platform/controls/Application.h"
#include "platform/controls/StandardControls.h"

namespace Platform {

TModalResult TForm::ShowModal() {
  // Without this, a second showing would start with the last result.
  FModalResult = mrNone;
  Display().ShowModal(*this);
  return FModalResult == mrNone ? mrCancel : FModalResult;
}

bool TForm::HandleKey(TKey key, TShiftState shift) {
  TButton* button = nullptr;
  if (key == vkReturn && (shift & ssShift) == 0) button = FDefaultButton;
  if (key == vkEscape) button = FCancelButton;
  if (button) button->Click();
  return button != nullptr;
}

}  // namespace Platform
