/*
 * Takes the registered pages through one opening of the dialog. The constructor makes each frame
 * and lets its page fill it, Validate asks the pages, and Close tells them the outcome.
 */
#include "host/workspace/OptionsPages.h"

#include <algorithm>
#include <utility>

#include "platform/controls/Application.h"

namespace Host {

using namespace Platform;

void TOptionsPages::RegisterAddInOptions(std::shared_ptr<INTAAddInOptions> page) {
  FPages.push_back(std::move(page));
}

void TOptionsPages::UnregisterAddInOptions(const INTAAddInOptions& page) {
  std::erase_if(FPages, [&](const auto& registered) { return registered.get() == &page; });
}

TOpenOptions::TOpenOptions(const TOptionsPages& pages) {
  // A copy, since a page may register or unregister while it loads.
  for (auto& options : std::vector(pages.All())) {
    TPage page{std::move(options)};
    const bool loaded = RunHandler([&] {
      page.Frame = page.Options->FrameClass()();
      page.Options->FrameCreated(*page.Frame);
    });
    if (loaded) {
      FPages.push_back(std::move(page));
    } else {
      // Close won't reach a page that is left out of FPages, so it hears here that the dialog was
      // cancelled.
      RunHandler([&] { page.Options->DialogClosed(false); });
    }
  }
}

bool TOpenOptions::Validate() const {
  return std::all_of(FPages.begin(), FPages.end(), [](const TPage& page) {
    // Stays false when the page raises, so a failed check counts as invalid. all_of then stops,
    // and later pages aren't asked.
    bool valid = false;
    RunHandler([&] { valid = page.Options->ValidateContents(); });
    return valid;
  });
}

void TOpenOptions::Close(bool accepted) {
  // Empties FPages first, so a second Close, such as the destructor's, tells no page twice.
  for (const TPage& page : std::exchange(FPages, {})) {
    RunHandler([&] { page.Options->DialogClosed(accepted); });
  }
}

}  // namespace Host
