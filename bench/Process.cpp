/*
 * Starts a child process, waits for its end and measures it: the wall time comes from a stopwatch
 * started just before the spawn, the CPU time and peak memory from what wait4 reports for this
 * child.
 */
#include "bench/Process.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "bench/Stopwatch.h"

namespace Bench {
namespace {

double Seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

}  // namespace

TCost RunProcess(std::vector<std::string> command) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  const TStopwatch stopwatch;
  pid_t child = 0;
  int status = 0;
  rusage usage{};
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
      wait4(child, &status, 0, &usage) != child || status != 0) {
    throw std::runtime_error(command[0] + " has failed");
  }
  // Linux gives ru_maxrss in units of 1024 bytes, so 100000 becomes 102.4 MB.
  return {stopwatch.Seconds(), Seconds(usage.ru_utime) + Seconds(usage.ru_stime),
          static_cast<double>(usage.ru_maxrss) * 1024 / 1e6};
}

}  // namespace Bench
