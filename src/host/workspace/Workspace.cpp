/*
 * Publishes its services through the global BorlandIDEServices while it lives, and drops messages
 * when OnMessage is unset.
 */
#include "host/workspace/Workspace.h"

namespace Host {

using namespace Platform;

TWorkspace::TWorkspace(std::u16string_view settingsFile) : FSettings(settingsFile) {
  BorlandIDEServices = &FServices;
}

TWorkspace::~TWorkspace() { BorlandIDEServices = nullptr; }

void TWorkspace::AddMessage(std::u16string_view line) {
  if (OnMessage) OnMessage(line);
}

}  // namespace Host
