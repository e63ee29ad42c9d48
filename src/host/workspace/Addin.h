#pragma once

#include <string>

#include "host/workspace/Workspace.h"
#include "platform/ide/Wizard.h"
#include "platform/runtime/Modules.h"

namespace Host {

// The workspace's one add-in, loaded for as long as this object lives.
class TAddin {
 public:
  // Creates the add-in's folder beside the library, and calls the entry point. A failure raises an
  // error that names the library.
  TAddin(TWorkspace& workspace, const std::u16string& fileName);
  // Calls the terminate procedure, and unloads the library.
  ~TAddin();

 private:
  void DropRegistrations();

  TWorkspace& FWorkspace;
  Platform::TLibrary FLibrary;
  Platform::TWizardTerminateProc FTerminate = nullptr;
};

}  // namespace Host
