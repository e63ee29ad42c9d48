// Start-up, settings and the upkeep of the indexes.

#include "expert/Expert.h"

#include <vector>

#include "expert/OptionsFrame.h"
#include "expert/Settings.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Modules.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/Text.h"
#include "toolkit/AddinOptions.h"
#include "toolkit/EditorAccess.h"
#include "toolkit/KeyBinding.h"
#include "toolkit/Utils.h"

namespace DelphiTavrel {
namespace {

using namespace Platform;
using namespace ToolsAPI;
using TFileTime = std::filesystem::file_time_type;

// Beside this library, in a folder per IDE version, which the installer creates.
std::u16string IndexFileName() {
  static constexpr char inThisLibrary = 0;
  return Concat(
      ExtractFilePath(GetModuleFileName(&inThisLibrary)),
      IncludeTrailingPathDelimiter(ExtractFileName(IDEService<IOTAServices>().BaseRegistryKey())),
      u"index.dat");
}

template <class Action>
void LoggingErrors(Action action) {
  try {
    action();
  } catch (const std::exception& error) {
    LogAsync(u"Error: " + MessageOf(error));
  }
}

}  // namespace

TDelphiTavrel::TDelphiTavrel() : FIndexFileName(IndexFileName()) {
  FIndexes.Add(FSourceIndex);
  FIndexes.Add(FProjectIndex);
  if (!FileExists(FIndexFileName)) StartRebuild(std::u16string(DefaultSearchPath), {});

  SetShortCut(ReadSettings());
  FAddinOptions.Reset(
      TAddinOptions::Create(u"Tavrel", [this] { return std::make_unique<TOptionsFrame>(*this); }));
}

// Gives the shortcut.
TShortCut TDelphiTavrel::ReadSettings() {
  TRegistry registry;
  if (!OpenSettings(registry, /*canCreate=*/true)) return DefaultShortCut;
  FUnitScopeNames = registry.ReadString(UnitScopeNamesValue);
  const TShortCut shortCut = ReadShortCut(registry);
  const std::u16string searchPath = registry.ValueExists(SearchPathValue)
                                        ? registry.ReadString(SearchPathValue)
                                        : std::u16string(DefaultSearchPath);
  const std::u16string excludedDirs = registry.ReadString(ExcludedDirsValue);

  // An unknown variable must not keep the add-in from loading: it is mended on the add-in's own
  // page.
  LoggingErrors([&] { FSearchPath = ExpandEnvVars(searchPath); });
  LoggingErrors([&] { FExcludedDirs = ExpandEnvVars(excludedDirs); });
  return shortCut;
}

void TDelphiTavrel::SetShortCut(TShortCut shortCut) {
  if (shortCut == FShortCut) return;
  FKeyBinding.Reset();
  FShortCut = shortCut;

  const auto binding = std::make_shared<TKeyBinding>();
  binding->SetBindingKind(1);
  binding->SetBindingTitle(u"Get current symbol");
  binding->SetBindingName(u"GetCurrentSymbol");
  binding->SetShortCut(shortCut);
  binding->SetKeyHandler(
      [this](void*, TShortCut, TKeyBindingResult& result) { GetCurrentSymbolProc(result); });
  binding->Register(IDEService<IOTAKeyboardServices>());
  FKeyBinding.Reset(binding);
}

void TDelphiTavrel::StartRebuild(std::u16string searchPath, std::u16string excluded) {
  FRebuildThreads.remove_if([](const TThread& thread) { return thread.Finished(); });
  FRebuildThreads.emplace_back([this, searchPath = std::move(searchPath),
                                excluded = std::move(excluded)](const std::stop_token& stop) {
    LoggingErrors([&] {
      const std::u16string expandedExcluded = ExpandEnvVars(excluded);
      UpdateIndex(ExpandEnvVars(searchPath), expandedExcluded, stop);
    });
  });
}

// Loads the index file if it is newer than the index.
void TDelphiTavrel::UpdateIndex() {
  const std::optional<TFileTime> written = LastWriteTime(FIndexFileName);
  if (!written || *written <= IndexFileTime) return;
  IndexFileTime = *written;
  FSourceIndex.LoadFromFile(FIndexFileName);
}

// Rebuilds the index. Runs on a rebuild thread.
void TDelphiTavrel::UpdateIndex(std::u16string_view searchPath, std::u16string_view excluded,
                                const std::stop_token& stop) {
  std::vector<std::u16string> dirs = Split(searchPath, u';');
  std::erase(dirs, u"");
  if (dirs.empty() || FIndexing.exchange(true)) return;
  const TScopeExit done([this] { FIndexing = false; });

  LogAsync(u"Indexing sources ...");
  TTypeCache index;
  for (const std::u16string& dir : dirs) {
    index.ScanDirectory(dir, Split(excluded, u';'), /*recursive=*/true, stop);
    if (stop.stop_requested()) return;
  }
  ReplaceSourceIndex(std::move(index));
  LogAsync(u"Completed");
}

// Runs on a rebuild thread. While it saves, no file counts as newer, so the main thread only reads
// the index too. Afterwards the file on the disk, new or old, counts as loaded.
void TDelphiTavrel::ReplaceSourceIndex(TTypeCache index) {
  Synchronize([&] {
    std::swap(FSourceIndex, index);
    IndexFileTime = TFileTime::max();
  });
  const TScopeExit allowLoading([this] {
    Synchronize(
        [this] { IndexFileTime = LastWriteTime(FIndexFileName).value_or(TFileTime::min()); });
  });
  index.Clear();
  FSourceIndex.SaveToFile(FIndexFileName);
}

void TDelphiTavrel::IndexProjectFiles() {
  FProjectIndex.Clear();
  IOTAProjectGroup* group = GetModuleServices().MainProjectGroup();
  if (!group) return;
  std::vector<std::u16string> units;
  for (const IOTAProject* project : group->Projects()) {
    for (std::u16string& file : project->CompleteFileList()) {
      if (IsUnitFile(file)) units.push_back(std::move(file));
    }
  }
  FProjectIndex.IndexUnitFiles(units);
}

}  // namespace DelphiTavrel
