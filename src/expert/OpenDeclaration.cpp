/*
 * Finds a file by its bare name, shows it in the editor and puts the caret on a given line and
 * column. The files of the open project group are searched first, then the directories of the
 * search path, the browsing path and the active project's unit search path, in that order, and the
 * first match wins. When the file isn't found or can't be shown, the call ends without a message.
 */
#include "expert/OpenDeclaration.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "platform/runtime/Environment.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Text.h"
#include "syntax/lexer/Builds.h"
#include "toolkit/EditorAccess.h"
#include "toolkit/Utils.h"

namespace DelphiTavrel {
namespace {

using namespace Platform;
using namespace ToolsAPI;

std::vector<std::u16string> SearchDirectories(std::u16string_view searchPath) {
  std::vector<std::u16string> dirs = Split(searchPath, u';');
  // Expanded entry by entry, because each one is joined to the project's folder by itself. The
  // entries of searchPath are used as given.
  const auto add = [&dirs](std::u16string_view list, const IOTAProject* project) {
    for (const std::u16string& entry : Split(list, u';')) {
      dirs.push_back(ExpandProjectVars(entry, project));
    }
  };
  add(IDEService<IOTAServices>().EnvironmentOption(u"BrowsingPath"), nullptr);
  if (const IOTAProject* project = GetModuleServices().ActiveProject()) {
    add(project->ConfigurationValue(u"DCC_UnitSearchPath"), project);
  }
  return dirs;
}

std::optional<std::u16string> FindAmong(const std::vector<std::u16string>& files,
                                        std::u16string_view name) {
  for (const std::u16string& file : files) {
    if (SameText(ExtractFileName(file), name)) return file;
  }
  return std::nullopt;
}

std::optional<std::u16string> FindFile(std::u16string_view name,
                                       const std::vector<std::u16string>& dirs) {
  if (IOTAProjectGroup* group = GetModuleServices().MainProjectGroup()) {
    for (const IOTAProject* project : group->Projects()) {
      if (auto file = FindAmong(project->CompleteFileList(), name)) return file;
    }
  }
  for (const std::u16string& dir : dirs) {
    if (!DirectoryExists(dir)) continue;
    if (auto file = FindAmong(GetFiles(dir, /*recursive=*/true), name)) return file;
  }
  return std::nullopt;
}

bool ShowFile(std::u16string_view file) {
  IOTAModule* module = GetModuleServices().FindModule(file);
  // A file that is open already is not opened again. After opening, the module has to be looked
  // up, as OpenFile only tells whether it worked.
  if (!module && IDEService<IOTAActionServices>().OpenFile(file)) {
    module = GetModuleServices().FindModule(file);
  }
  if (module) module->Show();
  return module != nullptr;
}

}  // namespace

void OpenDeclaration(std::u16string_view fileName, int line, int col,
                     std::u16string_view searchPath) {
  const std::optional<std::u16string> file = FindFile(fileName, SearchDirectories(searchPath));
  if (!file || !ShowFile(*file)) return;

  IOTAEditView& view = GetTopView();
  view.SetCursorPos(view.ToEditPos({std::max(col - 1, 0), std::max(line, 1)}));
  // A view that has only just opened may need a second call, and a moment, to settle.
  view.MoveViewToCursor();
  view.MoveViewToCursor();
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
  view.Paint();
  view.EditControl().SetFocus();
}

std::u16string ExpandProjectVars(std::u16string_view text, const IOTAProject* project) {
  // The oldest IDE doesn't tell a project's configuration and platform.
  const bool askProject = project && Syntax::ThisBuild().PackageVersion > 150;
  const auto valueOf = [&](std::u16string_view name) {
    // Without a project to ask, these two names are looked up in the environment like all others.
    if (askProject && SameText(name, u"config")) return project->CurrentConfiguration();
    if (askProject && SameText(name, u"platform")) return project->CurrentPlatform();
    return GetEnvironmentVariable(name).value_or(u"");
  };
  const std::u16string path = ExpandVariables(text, valueOf, u"Could not expand variable ");
  return project ? CombinePath(ExtractFilePath(project->FileName()), path) : path;
}

}  // namespace DelphiTavrel
