#pragma once

#include <memory>
#include <vector>

#include "platform/ide/Options.h"

namespace Host {

// The pages that an add-in has registered for the options dialog.
class TOptionsPages : public Platform::INTAEnvironmentOptionsServices {
 public:
  void RegisterAddInOptions(std::shared_ptr<Platform::INTAAddInOptions> page) override;
  void UnregisterAddInOptions(const Platform::INTAAddInOptions& page) override;

  const std::vector<std::shared_ptr<Platform::INTAAddInOptions>>& All() const { return FPages; }
  void Clear() { FPages.clear(); }

 private:
  std::vector<std::shared_ptr<Platform::INTAAddInOptions>> FPages;
};

// The pages with their frames, for one opening of the dialog. A page's errors are shown in error
// boxes. One that fails to load is left out, so that it can't save what it has half read.
class TOpenOptions {
 public:
  struct TPage {
    std::shared_ptr<Platform::INTAAddInOptions> Options;
    std::unique_ptr<Platform::TFrame> Frame{};
  };

  explicit TOpenOptions(const TOptionsPages& pages);
  // Cancels, unless closed before.
  ~TOpenOptions() { Close(false); }

  const std::vector<TPage>& Pages() const { return FPages; }
  // Whether every page would accept its content.
  bool Validate() const;
  // Destroys the frames.
  void Close(bool accepted);

 private:
  std::vector<TPage> FPages;
};

}  // namespace Host
