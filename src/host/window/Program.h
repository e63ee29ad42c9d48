#pragma once

#include <ostream>

#include "host/window/CommandLine.h"

namespace Host {

// Runs the host in the existing QApplication and gives its exit status: 1 when playing the keys
// showed an error box, otherwise 0. Raises when it can't start.
int RunHost(const TCommandLine& commandLine, std::ostream& output);

}  // namespace Host
