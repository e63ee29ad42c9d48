#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/window/KeyEvents.h"
#include "platform/ide/Editor.h"

namespace Host {

struct TCommandLine {
  std::u16string Addin;
  std::u16string Settings;
  std::vector<std::u16string> Projects;
  std::optional<std::vector<TKeyStroke>> Keys;
  std::optional<std::u16string> File;
  Platform::TOTAEditPos Cursor;
};

// The arguments after the program's name. Fills in the defaults, and raises an error that names a
// bad argument.
TCommandLine ParseCommandLine(const std::vector<std::u16string>& arguments);

}  // namespace Host
