#pragma once

#include <string>
#include <vector>

namespace Bench {

struct TCost {
  double WallSeconds = 0;
  double CpuSeconds = 0;
  double PeakMegabytes = 0;
};

// Runs a program from the PATH to its end. Raises when it fails.
TCost RunProcess(std::vector<std::string> command);

}  // namespace Bench
