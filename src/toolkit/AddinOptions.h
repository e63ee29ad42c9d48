#pragma once

#include <memory>
#include <string>

#include "platform/ide/Options.h"
#include "toolkit/NotifierBase.h"

namespace ToolsAPI {

// What the frame of a TAddinOptions has to implement.
class IAddinFrame : public virtual Platform::IInterface {
 public:
  virtual void LoadSettings() = 0;
  virtual void SaveSettings() = 0;
  virtual bool ValidateSettings() = 0;
};

// One page of the IDE's options dialog, from Create until Released.
class TAddinOptions : public TNotifierBase, public Platform::INTAAddInOptions {
  // Lets only Create construct a page, since registering needs the shared pointer.
  struct TPassKey {
    explicit TPassKey() = default;
  };

 public:
  static std::shared_ptr<TAddinOptions> Create(std::u16string caption,
                                               Platform::TFrameClass frameClass);
  TAddinOptions(TPassKey key, std::u16string caption, Platform::TFrameClass frameClass);

  void Released() override;

  std::u16string Area() const override { return {}; }
  std::u16string Caption() const override { return FCaption; }
  Platform::TFrameClass FrameClass() const override { return FFrameClass; }
  void FrameCreated(Platform::TFrame& frame) override;
  void DialogClosed(bool accepted) override;
  bool ValidateContents() override;
  int HelpContext() const override { return 0; }
  bool IncludeInIDESearch() const override { return true; }

 private:
  std::u16string FCaption;
  Platform::TFrameClass FFrameClass;
  IAddinFrame* FFrame = nullptr;
  Platform::INTAEnvironmentOptionsServices* FServices;
};

}  // namespace ToolsAPI
