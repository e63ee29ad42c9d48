/*
 * Runs the host from start to exit status: it makes the workspace, the window and the add-in in
 * that order, then plays the given keys or enters Qt's event loop.
 */
#include "host/window/Program.h"

#include <QApplication>
#include <optional>

#include "host/window/KeyPlayer.h"
#include "host/window/MainWindow.h"
#include "host/workspace/Addin.h"
#include "platform/runtime/Errors.h"

namespace Host {

int RunHost(const TCommandLine& commandLine, std::ostream& output) {
  TWorkspace workspace(commandLine.Settings);
  for (const std::u16string& folder : commandLine.Projects) workspace.Modules().AddProject(folder);

  // The window must exist before the file is opened, as it hooks itself to the modules' OnShow.
  TMainWindow window(workspace);
  TModule* module = commandLine.File ? &workspace.Modules().Open(*commandLine.File) : nullptr;
  std::optional<TKeyPlayer> player;
  if (commandLine.Keys) player.emplace(window, output);
  {
    // The block unloads the add-in while the window and the player are still there.
    const TAddin addin(workspace, commandLine.Addin);
    window.show();
    if (module) {
      module->View().SetCursorPos(commandLine.Cursor);
      module->View().MoveViewToCursor();
    }

    if (player) {
      player->Play(*commandLine.Keys);
    } else if (QApplication::platformName() == "offscreen") {
      throw Platform::Exception(u"There is no display. Without one, use --keys");
    } else {
      QApplication::exec();
    }
  }
  // Only now, since unloading the add-in may show an error too.
  return player && player->ShowedErrorBox() ? 1 : 0;
}

}  // namespace Host
