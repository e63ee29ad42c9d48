#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/workspace/Settings.h"
#include "platform/ide/Projects.h"

namespace Host {

// The files that lie below a folder when it is opened. The project file is the first .dpr or .dpk,
// nearest the top; without one, a .dpr is made up from the folder's name.
class TProject : public Platform::IOTAProject {
 public:
  TProject(std::u16string_view folder, const TSettings& settings);

  std::u16string FileName() const override { return FFileName; }
  std::vector<std::u16string> CompleteFileList() const override { return FFiles; }
  std::u16string CurrentConfiguration() const override;
  std::u16string CurrentPlatform() const override;
  std::u16string ConfigurationValue(std::u16string_view name) const override;

 private:
  const TSettings& FSettings;
  std::vector<std::u16string> FFiles;
  std::u16string FFileName;
};

}  // namespace Host
