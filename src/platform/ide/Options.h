#pragma once

#include <memory>
#include <string>

#include "platform/controls/Forms.h"
#include "platform/ide/Services.h"

namespace Platform {

// A page of the IDE's options dialog. Each time the dialog opens, the IDE makes a frame of the
// page's class, and keeps it until DialogClosed has returned.
class INTAAddInOptions : public virtual IInterface {
 public:
  virtual std::u16string Area() const = 0;
  virtual std::u16string Caption() const = 0;
  virtual TFrameClass FrameClass() const = 0;
  virtual void FrameCreated(TFrame& frame) = 0;
  virtual void DialogClosed(bool accepted) = 0;
  virtual bool ValidateContents() = 0;
  virtual int HelpContext() const = 0;
  virtual bool IncludeInIDESearch() const = 0;
};

class INTAEnvironmentOptionsServices : public virtual IInterface {
 public:
  virtual void RegisterAddInOptions(std::shared_ptr<INTAAddInOptions> page) = 0;
  virtual void UnregisterAddInOptions(const INTAAddInOptions& page) = 0;
};

}  // namespace Platform
