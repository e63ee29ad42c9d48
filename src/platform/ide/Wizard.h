#pragma once

#include <memory>

#include "platform/ide/Notifier.h"
#include "platform/ide/Services.h"

namespace Platform {

// Hands the IDE an object that it releases before it calls the terminate procedure.
using TWizardRegisterProc = bool (*)(std::shared_ptr<IOTANotifier> wizard);
// When this returns, no code of the add-in may run any more: its library is unloaded.
using TWizardTerminateProc = void (*)();

// What an add-in exports under the name below, with C linkage. It fails by raising or with false.
using TWizardInitProc = bool(const TIDEServices& services, TWizardRegisterProc registerProc,
                             TWizardTerminateProc& terminate);

constexpr const char* WizardEntryPoint = "INITWIZARD0001";

}  // namespace Platform
