#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ide/Editor.h"
#include "platform/ide/Services.h"

namespace Platform {

// A file that is open in the IDE.
class IOTAModule : public virtual IInterface {
 public:
  virtual std::vector<IOTAEditor*> Editors() = 0;
  // Makes it the current module, and its view the top one.
  virtual void Show() = 0;
};

class IOTAProject : public virtual IInterface {
 public:
  virtual std::u16string FileName() const = 0;
  // Full paths.
  virtual std::vector<std::u16string> CompleteFileList() const = 0;

  virtual std::u16string CurrentConfiguration() const = 0;
  virtual std::u16string CurrentPlatform() const = 0;
  // An option of the active build configuration, such as "DCC_UnitSearchPath"; empty when unset.
  virtual std::u16string ConfigurationValue(std::u16string_view name) const = 0;
};

class IOTAProjectGroup : public virtual IInterface {
 public:
  virtual std::vector<IOTAProject*> Projects() = 0;
};

class IOTAModuleServices : public virtual IInterface {
 public:
  virtual IOTAModule* CurrentModule() = 0;
  // None unless the file is open.
  virtual IOTAModule* FindModule(std::u16string_view fileName) = 0;
  virtual IOTAProjectGroup* MainProjectGroup() = 0;
  virtual IOTAProject* ActiveProject() = 0;
};

class IOTAActionServices : public virtual IInterface {
 public:
  // False when the file can't be read.
  virtual bool OpenFile(std::u16string_view fileName) = 0;
};

}  // namespace Platform
