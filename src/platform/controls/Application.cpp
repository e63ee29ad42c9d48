/*
 * Holds the one display that the program talks to the user through, and turns exceptions from
 * handlers into error boxes on it. SetDisplay must come before any use of Display.
 */
#include "platform/controls/Application.h"

#include "platform/runtime/Errors.h"

namespace Platform {
namespace {

IDisplay* CurrentDisplay = nullptr;

}  // namespace

IDisplay& Display() {
  Assert(CurrentDisplay != nullptr, u"There is no display");
  return *CurrentDisplay;
}

void SetDisplay(IDisplay* display) { CurrentDisplay = display; }

bool RunHandler(const std::function<void()>& handler) {
  std::u16string message;
  try {
    handler();
    return true;
  } catch (const std::exception& error) {
    message = MessageOf(error);
  } catch (...) {
    message = u"Unknown error";
  }
  // Outside the catch blocks, so the exception is released before the box opens.
  Display().ShowErrorBox(message);
  return false;
}

}  // namespace Platform
