/*
 * Lists the files below a folder, picks the project file among them, and looks up the project's
 * options in the settings under its bare name. The settings are held by reference, so they must
 * outlive the project.
 */
#include "host/workspace/Project.h"

#include <algorithm>

#include "platform/runtime/Encoding.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Text.h"

namespace Host {

using namespace Platform;

namespace {

bool IsProjectFile(std::u16string_view file) {
  return SameText(ExtractFileExt(file), u".dpr") || SameText(ExtractFileExt(file), u".dpk");
}

auto Depth(std::u16string_view file) { return std::count(file.begin(), file.end(), u'/'); }

}  // namespace

TProject::TProject(std::u16string_view folder, const TSettings& settings)
    : FSettings(settings), FFiles(GetFiles(ExpandFileName(folder), true)) {
  for (const std::u16string& file : FFiles) {
    // Among equally deep files the first one stays. After "/p/b/X.dpr" with three slashes,
    // "/p/Y.dpk" with two takes its place.
    if (IsProjectFile(file) && (FFileName.empty() || Depth(file) < Depth(FFileName))) {
      FFileName = file;
    }
  }
  if (FFileName.empty()) {
    // A folder given as "." or with a slash at its end has no usable last part until canonical
    // resolves it.
    const std::string name = std::filesystem::canonical(NativePath(folder)).filename();
    FFileName = CombinePath(ExpandFileName(folder), FromNative(name + ".dpr"));
  }
}

std::u16string TProject::CurrentConfiguration() const {
  return ConfigurationValue(u"Configuration");
}

std::u16string TProject::CurrentPlatform() const { return ConfigurationValue(u"Platform"); }

std::u16string TProject::ConfigurationValue(std::u16string_view name) const {
  std::u16string_view project = ExtractFileName(FFileName);
  // Demo.dpr is thus looked up as "Demo".
  project.remove_suffix(ExtractFileExt(project).size());
  return FSettings.ProjectOption(project, name);
}

}  // namespace Host
