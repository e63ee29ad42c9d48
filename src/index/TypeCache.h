#pragma once

#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "index/SymbolTable.h"

namespace DelphiTavrel {

// Ends in ".pas", in any letter case.
bool IsUnitFile(std::u16string_view fileName);

// One symbol index. It locks nothing: several threads may read it at once, but none while one
// changes it.
//
// A unit that doesn't parse is logged, so indexing waits for the main thread; any other error ends
// the indexing and is raised.
class TTypeCache {
 public:
  // So many threads parse a list of files. The table, the log and the first error are the same for
  // any number.
  explicit TTypeCache(unsigned workers = std::thread::hardware_concurrency()) : FWorkers(workers) {}

  void Clear() { FSymbols.Clear(); }
  // Ignores the symbol's letter case.
  std::vector<TSymbolInfo> Lookup(std::u16string_view symbol) const;

  // Passes over the folders whose path contains one of the excluded texts. Both of these return
  // early, between two files, when they are asked to stop.
  void ScanDirectory(std::u16string_view path, const std::vector<std::u16string>& excluded,
                     bool recursive, const std::stop_token& stop = {});
  void IndexUnitFiles(const std::vector<std::u16string>& fileNames,
                      const std::stop_token& stop = {});
  void IndexUnitFile(std::u16string_view fileName) { IndexUnitFiles({std::u16string(fileName)}); }

  // A failure leaves the earlier file whole.
  void SaveToFile(std::u16string_view fileName) const;
  // Empties the index first, also when there is no such file.
  void LoadFromFile(std::u16string_view fileName);

 private:
  TSymbolTable FSymbols;
  unsigned FWorkers;
};

// Several indexes as one. It doesn't own them.
class TTypeCaches {
 public:
  void Add(const TTypeCache& cache) { FCaches.push_back(&cache); }

  // Sorted by unit name, each unit once, with the position from the last index that has it.
  std::vector<TSymbolInfo> GetUnitsOfSymbol(std::u16string_view symbol) const;

 private:
  std::vector<const TTypeCache*> FCaches;
};

}  // namespace DelphiTavrel
