/*
 * Gives the seconds since construction, on a clock that setting the system time can't disturb.
 */
#pragma once

#include <chrono>

namespace Bench {

class TStopwatch {
 public:
  double Seconds() const { return std::chrono::duration<double>(TClock::now() - FStart).count(); }

 private:
  using TClock = std::chrono::steady_clock;
  TClock::time_point FStart = TClock::now();
};

}  // namespace Bench
