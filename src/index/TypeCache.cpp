/*
 * Builds and queries an index from lower-cased symbols to the units that declare them. A directory
 * scan filters file names and hands the rest to IndexUnitFiles, where worker threads parse while
 * the calling thread alone merges results into FSymbols and logs. The index can be written to a
 * file and read back, and several indexes can be queried as one.
 */
#include "index/TypeCache.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <map>

#include "index/IndexFile.h"
#include "index/UnitSymbols.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/Text.h"
#include "toolkit/Utils.h"

namespace DelphiTavrel {
namespace {

using namespace Platform;
using ToolsAPI::LogAsync;

// The first of the texts that the file's folder contains, or null.
const std::u16string* FindExclusion(std::u16string_view fileName,
                                    const std::vector<std::u16string>& excluded) {
  // Both sides are lower-cased with forward slashes, so "Lib\Old" also excludes "c:/lib/older/".
  // An empty text would be found in every folder, so it is skipped.
  const std::u16string folder = LowerCase(WithForwardSlashes(ExtractFilePath(fileName)));
  for (const std::u16string& text : excluded) {
    if (!text.empty() && folder.find(LowerCase(WithForwardSlashes(text))) != std::u16string::npos) {
      return &text;
    }
  }
  return nullptr;
}

// The compiler uses these two by itself, so they belong in no uses clause.
bool IsImplicitUnit(std::u16string_view fileName) {
  const std::u16string_view name = ExtractFileName(fileName);
  return SameText(name, u"System.pas") || SameText(name, u"SysInit.pas");
}

}  // namespace

bool IsUnitFile(std::u16string_view fileName) {
  return SameText(ExtractFileExt(fileName), u".pas");
}

std::vector<TSymbolInfo> TTypeCache::Lookup(std::u16string_view symbol) const {
  return FSymbols.GetSymbols(LowerCase(symbol));
}

void TTypeCache::ScanDirectory(std::u16string_view path,
                               const std::vector<std::u16string>& excluded, bool recursive,
                               const std::stop_token& stop) {
  std::vector<std::u16string> units;
  for (std::u16string& file : GetFiles(path, recursive)) {
    // Stopping here indexes nothing, as parsing starts only after the whole list is filtered.
    if (stop.stop_requested()) return;
    if (!IsUnitFile(file)) continue;
    if (const std::u16string* text = FindExclusion(file, excluded)) {
      LogAsync(u"Excluded by: " + *text);
    } else if (!IsImplicitUnit(file)) {
      units.push_back(std::move(file));
    }
  }
  IndexUnitFiles(units, stop);
}

void TTypeCache::IndexUnitFiles(const std::vector<std::u16string>& fileNames,
                                const std::stop_token& stop) {
  // One promise per file, in list order. They are declared before the workers, so they outlive the
  // threads that fill them.
  std::vector<std::promise<TUnitSymbols>> promises(fileNames.size());
  std::vector<std::future<TUnitSymbols>> results;
  results.reserve(promises.size());
  for (auto& promise : promises) results.push_back(promise.get_future());

  std::atomic<std::size_t> next = 0;
  const auto parse = [&] {
    // The atomic counter gives each index to one worker, so no two threads touch the same promise.
    for (std::size_t i = next++; i < fileNames.size(); i = next++) {
      try {
        promises[i].set_value(TUnitSymbols(fileNames[i]));
      } catch (...) {
        promises[i].set_exception(std::current_exception());
      }
    }
  };
  // However this ends, the workers get no further file and are joined.
  std::vector<std::jthread> workers;
  // Declared after the workers, so it is destroyed before them: the counter jumps to the end
  // first, and then the jthreads join. In the other order, an early return would wait until all
  // files were parsed.
  const TScopeExit leaveTheRest([&] { next = fileNames.size(); });
  // With 8 allowed and 3 files, 3 threads start. A worker count of 0, which hardware_concurrency
  // may return, counts as 1.
  while (workers.size() < std::min<std::size_t>(std::max(FWorkers, 1U), fileNames.size())) {
    workers.emplace_back(parse);
  }

  // Takes results in list order, not in order of completion, because the table keeps the first
  // position for a key and unit.
  for (auto& result : results) {
    if (stop.stop_requested()) return;
    // Raises here what the worker caught; units merged before it stay in the table.
    const TUnitSymbols unit = result.get();
    unit.AddTo(FSymbols);
    if (unit.ParseError()) LogAsync(*unit.ParseError());
  }
}

void TTypeCache::SaveToFile(std::u16string_view fileName) const {
  WriteFileAtomically(fileName,
                      [this](const TByteSink& write) { FormatIndexFile(FSymbols, write); });
}

void TTypeCache::LoadFromFile(std::u16string_view fileName) {
  Clear();
  if (!FileExists(fileName)) return;
  // Parsed into a local table, so an error midway leaves the index empty and not half filled.
  TSymbolTable loaded;
  ReadTextFile(fileName, [&loaded](std::u16string_view lines) { ParseIndexLines(lines, loaded); });
  FSymbols = std::move(loaded);
}

std::vector<TSymbolInfo> TTypeCaches::GetUnitsOfSymbol(std::u16string_view symbol) const {
  std::map<std::u16string, std::int32_t> positions;
  for (const TTypeCache* cache : FCaches) {
    // A later index overwrites the position of an earlier one, and the map's order sorts the
    // units.
    for (const TSymbolInfo& info : cache->Lookup(symbol)) positions[info.UnitName] = info.Position;
  }
  std::vector<TSymbolInfo> units;
  units.reserve(positions.size());
  for (const auto& [unitName, position] : positions) units.push_back({unitName, position});
  return units;
}

}  // namespace DelphiTavrel
