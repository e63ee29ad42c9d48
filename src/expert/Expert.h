#pragma once

#include <atomic>
#include <filesystem>
#include <list>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>

#include "expert/UsesDialog.h"
#include "index/TypeCache.h"
#include "platform/ide/Keyboard.h"
#include "platform/ide/Notifier.h"
#include "platform/runtime/Threads.h"

namespace DelphiTavrel {

// The add-in: its indexes, its settings and its one command. For the main thread. A rebuild works
// aside on a thread of its own and has the main thread take over the result, so nothing is locked.
class TDelphiTavrel {
 public:
  TDelphiTavrel();
  TDelphiTavrel(const TDelphiTavrel&) = delete;
  TDelphiTavrel& operator=(const TDelphiTavrel&) = delete;

  // Directory lists, ";"-separated and expanded.
  const std::u16string& SearchPath() const { return FSearchPath; }
  void SetSearchPath(std::u16string path) { FSearchPath = std::move(path); }
  void SetExcludedDirs(std::u16string dirs) { FExcludedDirs = std::move(dirs); }
  void SetUnitScopeNames(std::u16string names) { FUnitScopeNames = std::move(names); }
  void SetShortCut(Platform::TShortCut shortCut);

  // Rebuilds the library index in the background, from lists that are not expanded yet. While one
  // rebuild runs, another is dropped. Progress and errors go to the log.
  void StartRebuild(std::u16string searchPath, std::u16string excluded);

 private:
  // Ends a registration with the IDE when it goes.
  class TRegistration {
   public:
    TRegistration() = default;
    TRegistration(const TRegistration&) = delete;
    TRegistration& operator=(const TRegistration&) = delete;
    ~TRegistration() { Reset(); }

    void Reset(std::shared_ptr<Platform::IOTANotifier> notifier = {}) {
      if (const auto old = std::exchange(FNotifier, std::move(notifier))) old->Released();
    }

   private:
    std::shared_ptr<Platform::IOTANotifier> FNotifier;
  };

  // Expert.cpp
  Platform::TShortCut ReadSettings();
  void UpdateIndex();
  void UpdateIndex(std::u16string_view searchPath, std::u16string_view excluded,
                   const std::stop_token& stop);
  void ReplaceSourceIndex(TTypeCache index);
  void IndexProjectFiles();

  // Command.cpp
  void GetCurrentSymbolProc(Platform::TKeyBindingResult& result);
  void UseUnit(std::u16string_view unitName, TSection section) const;

  TTypeCache FSourceIndex;
  TTypeCache FProjectIndex;
  TTypeCaches FIndexes;
  std::u16string FIndexFileName;
  // The file is loaded only when it is newer than this.
  std::filesystem::file_time_type IndexFileTime = std::filesystem::file_time_type::min();
  std::atomic<bool> FIndexing = false;

  std::u16string FSearchPath;
  std::u16string FExcludedDirs;
  std::u16string FUnitScopeNames;
  Platform::TShortCut FShortCut = 0;

  // These go first, from the last one up, while all that they use is still there. A rebuild that
  // still runs is stopped between two files.
  std::list<Platform::TThread> FRebuildThreads;
  TRegistration FAddinOptions;
  TRegistration FKeyBinding;
  std::unique_ptr<TUsesDialogForm> UsesDialogForm;
};

}  // namespace DelphiTavrel
