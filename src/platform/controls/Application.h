#pragma once

#include <functional>
#include <string_view>

#include "platform/controls/Graphics.h"

// The program around the forms. For the main thread only.
namespace Platform {

class TForm;

// How the user is reached: through windows, or through whatever a test puts in their place.
class IDisplay {
 public:
  virtual ~IDisplay() = default;

  virtual TFont MainFormFont() const = 0;
  // Returns when the form has a modal result, or to cancel it. Keys go to its first control.
  virtual void ShowModal(TForm& form) = 0;
  // An error message box with one OK button. Returns when it is closed.
  virtual void ShowErrorBox(std::u16string_view text) = 0;
};

// Asserts that the host has set one.
IDisplay& Display();
void SetDisplay(IDisplay* display);

// For the host: runs a handler and shows what it raises in an error box. False after an error.
bool RunHandler(const std::function<void()>& handler);

}  // namespace Platform
