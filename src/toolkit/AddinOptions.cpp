/*
 * Keeps one page registered with the IDE's options dialog and links the dialog to the frame on it.
 * Create registers the page under the same shared pointer that it returns. FrameCreated then
 * remembers the frame until DialogClosed, and validation and saving go through it.
 */
#include "toolkit/AddinOptions.h"

#include <utility>

namespace ToolsAPI {

using namespace Platform;

std::shared_ptr<TAddinOptions> TAddinOptions::Create(std::u16string caption,
                                                     TFrameClass frameClass) {
  auto page =
      std::make_shared<TAddinOptions>(TPassKey(), std::move(caption), std::move(frameClass));
  page->FServices->RegisterAddInOptions(page);
  return page;
}

TAddinOptions::TAddinOptions(TPassKey /*key*/, std::u16string caption, TFrameClass frameClass)
    : FCaption(std::move(caption)),
      FFrameClass(std::move(frameClass)),
      FServices(&IDEService<INTAEnvironmentOptionsServices>()) {}

void TAddinOptions::Released() {
  // Clears the pointer before the call, so a second Released unregisters nothing.
  if (auto* services = std::exchange(FServices, nullptr)) services->UnregisterAddInOptions(*this);
}

void TAddinOptions::FrameCreated(TFrame& frame) {
  FFrame = dynamic_cast<IAddinFrame*>(&frame);
  if (!FFrame) throw EIntfCastError();
  FFrame->LoadSettings();
}

void TAddinOptions::DialogClosed(bool accepted) {
  // Forgotten first: the IDE destroys the frame also when saving raises.
  IAddinFrame* frame = std::exchange(FFrame, nullptr);
  if (accepted && frame) frame->SaveSettings();
}

// Without a frame there is nothing to check, so the page passes.
bool TAddinOptions::ValidateContents() { return !FFrame || FFrame->ValidateSettings(); }

}  // namespace ToolsAPI
