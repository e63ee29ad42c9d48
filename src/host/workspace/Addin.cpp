#include "host/workspace/Addin.h"

#include <memory>
#include <utility>
#include <vector>

#include "platform/controls/Application.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Text.h"

namespace Host {

using namespace Platform;

namespace {

std::vector<std::shared_ptr<IOTANotifier>> Wizards;

bool RegisterWizard(std::shared_ptr<IOTANotifier> wizard) {
  Wizards.push_back(std::move(wizard));
  return true;
}

void CreateFolderBeside(std::u16string_view library) {
  try {
    ForceDirectories(Concat(ExtractFilePath(library), ExtractFileName(BaseKey)));
  } catch (const EInOutError&) {
    // An add-in in a read-only place still works, and says so when it has something to store.
  }
}

}  // namespace

TAddin::TAddin(TWorkspace& workspace, const std::u16string& fileName)
    : FWorkspace(workspace), FLibrary(fileName) {
  auto* init = reinterpret_cast<TWizardInitProc*>(FLibrary.Symbol(WizardEntryPoint));
  CreateFolderBeside(fileName);

  // Only the message is kept: the error's own code may be unloaded with the library.
  std::u16string reason = u"Its entry point failed";
  try {
    if (init(*BorlandIDEServices, RegisterWizard, FTerminate)) return;
  } catch (const std::exception& error) {
    reason = MessageOf(error);
  } catch (...) {
  }
  DropRegistrations();
  throw Exception(Concat(u"Cannot start add-in \"", fileName, u"\". ", reason));
}

TAddin::~TAddin() {
  Wizards.clear();
  if (FTerminate) RunHandler(FTerminate);
  DropRegistrations();
}

// What the add-in left behind couldn't even be destroyed once its code is gone.
void TAddin::DropRegistrations() {
  Wizards.clear();
  FWorkspace.Keyboard().Clear();
  FWorkspace.OptionsPages().Clear();
}

}  // namespace Host
