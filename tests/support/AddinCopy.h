#pragma once

#include <cstdlib>
#include <string>

#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"
#include "support/TempDir.h"

// Where a copy of the add-in keeps its index, below the test's folder.
inline constexpr std::string_view IndexFile = "addin/TavrelHost/index.dat";

// Installs the real add-in in a test's folder, whose "source" becomes the IDE's library. Gives the
// file to load.
inline std::u16string InstallAddin(const TTempDir& dir, int version = 290) {
  setenv("BDS", dir.Native().c_str(), 1);
  const std::u16string built =
      Platform::Concat(ADDIN_FOLDER, u"/libTavrel", Platform::IntToStr(version), u".so");
  return dir.Write("addin/Tavrel.so", Platform::ReadFile(built));
}
