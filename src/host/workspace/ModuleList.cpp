/*
 * Keeps one module for each open file and tracks the current one. Open, OpenFile and a module's
 * own Show all end in TModuleList::Show, which sets FCurrent before it calls OnShow, so a listener
 * that asks for the top buffer or view gets the new one.
 */
#include "host/workspace/ModuleList.h"

#include "platform/runtime/Errors.h"
#include "platform/runtime/Files.h"

namespace Host {

using namespace Platform;

void TModule::Show() { FList.Show(*this); }

TModule& TModuleList::Open(std::u16string_view fileName) {
  TModule* module = FindModule(fileName);
  if (!module) module = &FModules.emplace_back(*this, ExpandFileName(fileName));
  Show(*module);
  return *module;
}

void TModuleList::Show(TModule& module) {
  FCurrent = &module;
  if (OnShow) OnShow(module);
}

TModule* TModuleList::FindModule(std::u16string_view fileName) {
  // By the file, not its name: two buffers of one file would overwrite each other's edits.
  const std::filesystem::path file = NativePath(fileName);
  // With an error code, equivalent returns false instead of raising when the files can't be
  // compared, so a file that is gone from the disk just doesn't match.
  std::error_code ignored;
  for (TModule& module : FModules) {
    if (equivalent(file, NativePath(module.Buffer().FileName()), ignored)) return &module;
  }
  return nullptr;
}

IOTAProjectGroup* TModuleList::MainProjectGroup() { return FProjects.empty() ? nullptr : this; }

IOTAProject* TModuleList::ActiveProject() {
  return FProjects.empty() ? nullptr : &FProjects.front();
}

std::vector<IOTAProject*> TModuleList::Projects() {
  std::vector<IOTAProject*> projects;
  for (TProject& project : FProjects) projects.push_back(&project);
  return projects;
}

// Turns only EInOutError into false; other errors, also from OnShow, reach the caller.
bool TModuleList::OpenFile(std::u16string_view fileName) {
  try {
    Open(fileName);
    return true;
  } catch (const EInOutError&) {
    return false;
  }
}

}  // namespace Host
