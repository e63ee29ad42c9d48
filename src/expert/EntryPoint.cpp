/*
 * Gives the IDE the add-in's entry point, which creates the one instance and hands back a callback
 * that destroys it.
 */
#include <memory>

#include "expert/Expert.h"
#include "platform/ide/Wizard.h"
#include "platform/runtime/Modules.h"
#include "platform/runtime/Text.h"
#include "syntax/lexer/Builds.h"

namespace {

std::unique_ptr<DelphiTavrel::TDelphiTavrel> ExpertInstance;

}  // namespace

extern "C" bool INITWIZARD0001(const Platform::TIDEServices& /*services*/,
                               Platform::TWizardRegisterProc /*registerProc*/,
                               Platform::TWizardTerminateProc& terminate) {
  // The IDE's exception diagnostics must outlive the add-in, whose errors they report.
  Platform::KeepModuleLoaded(u"exceptiondiag" +
                             Platform::IntToStr(Syntax::ThisBuild().PackageVersion) + u".bpl");
  ExpertInstance = std::make_unique<DelphiTavrel::TDelphiTavrel>();
  // Without this the instance would live on until static destruction, with its registrations and
  // threads.
  terminate = [] { ExpertInstance.reset(); };
  return true;
}
