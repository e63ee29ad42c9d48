// Measures Tavrel on a library of Delphi units, side by side with Universal Ctags.
//
//     tavrel-bench LIBRARY SCRATCH
//
// Every sample is a new process, this program again with a workload's name, and the workloads take
// turns, so that a busy moment of the machine hits all of them alike.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <thread>

#include "bench/Process.h"
#include "bench/Workloads.h"

namespace Bench {
namespace {

namespace fs = std::filesystem;

// An odd number makes the median a sample that was really measured: of 15, index 7 has seven on
// each side.
constexpr int Rounds = 15;

// A workload that times itself leaves the result in its home.
void RunWorkload(const std::string& name, const fs::path& home) {
  if (name == "--rebuild") return Rebuild(home);
  const double seconds = name == "--request" ? TimeRequest(home) : TimeLoading(home);
  std::ofstream(home / "seconds") << seconds;
}

TCost Spawn(const std::string& workload, const fs::path& home) {
  return RunProcess({fs::read_symlink("/proc/self/exe"), workload, home});
}

double OwnTime(const std::string& workload, const fs::path& home) {
  // The cost of the whole process is dropped, as it includes the preparations. A failed child
  // raises here, so a time left by an earlier run is not read in its place.
  Spawn(workload, home);
  double seconds = 0;
  std::ifstream(home / "seconds") >> seconds;
  return seconds;
}

double Median(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  // Needs at least one sample. Of an even number this takes the upper of the middle two: index 2
  // of 4.
  return samples[samples.size() / 2];
}

void PrintRow(const char* work, double seconds, double base, const char* baseName, double target) {
  // The limit itself still counts as met: 0.2 s against a base of 0.4 s prints 200.0 ms and 0.50
  // x, within a target of 0.5.
  std::printf("%-26s %7.1f ms  %5.2f x %-11s at most %-5g %s\n", work, seconds * 1000,
              seconds / base, baseName, target, seconds / base <= target ? "met" : "MISSED");
}

void Compare(const fs::path& library, const fs::path& scratch) {
  const fs::path one = scratch / "one";
  const fs::path ten = scratch / "ten";
  const std::vector<fs::path> units = UnitFiles(library);
  // Both homes must be new, since MakeHome raises when the add-in or the link is there already.
  MakeHome(one, library, 1);
  MakeHome(ten, library, 10);

  std::uintmax_t bytes = 0;
  std::ofstream list(scratch / "units");
  for (const fs::path& unit : units) {
    list << unit.native() << '\n';
    bytes += fs::file_size(unit);
  }
  // Writes out what is still buffered, before ctags reads the list.
  list.close();

  std::map<std::string, std::vector<double>> samples;
  for (int round = 0; round < Rounds; ++round) {
    for (const fs::path& output : {scratch / "tags", IndexFile(one), IndexFile(ten)}) {
      // With an index file in place the add-in would start no rebuild and there would be nothing
      // to measure. A file that isn't there yet, as in the first round, is no error.
      fs::remove(output);
    }
    const TCost ctags = RunProcess(
        {"ctags", "--language-force=Pascal", "-f", scratch / "tags", "-L", scratch / "units"});
    samples["ctags wall"].push_back(ctags.WallSeconds);
    samples["ctags cpu"].push_back(ctags.CpuSeconds);
    const TCost rebuild = Spawn("--rebuild", one);
    samples["wall"].push_back(rebuild.WallSeconds);
    samples["cpu"].push_back(rebuild.CpuSeconds);
    samples["memory"].push_back(rebuild.PeakMegabytes);
    // After the rebuild, whose index file this and the next workload need.
    samples["request"].push_back(OwnTime("--request", one));
    samples["load"].push_back(OwnTime("--load", one));
    samples["ten"].push_back(Spawn("--rebuild", ten).WallSeconds);
  }

  const auto median = [&samples](const char* name) { return Median(samples.at(name)); };
  std::ifstream index(IndexFile(one));
  std::printf("%zu units, %.1f MB, %td index lines; %u cores; medians of %d runs\n\n", units.size(),
              static_cast<double>(bytes) / 1e6,
              std::count(std::istreambuf_iterator(index), {}, '\n'),
              std::thread::hardware_concurrency(), Rounds);
  const double wall = median("ctags wall");
  std::printf("%-26s %7.1f ms\n", "ctags, wall", wall * 1000);
  std::printf("%-26s %7.1f ms\n", "ctags, CPU", median("ctags cpu") * 1000);
  PrintRow("full rebuild, wall", median("wall"), wall, "ctags wall", 1);
  PrintRow("full rebuild, CPU", median("cpu"), median("ctags cpu"), "ctags CPU", 5);
  PrintRow("one request", median("request"), wall, "ctags wall", 0.75);
  PrintRow("loading index.dat", median("load"), wall, "ctags wall", 0.3);
  PrintRow("rebuild of ten copies", median("ten"), median("wall"), "one copy", 12);
  std::printf("%-26s %7.1f MB  %19s at most %-5d %s\n", "peak memory of a rebuild",
              median("memory"), "", 150, median("memory") <= 150 ? "met" : "MISSED");
}

}  // namespace
}  // namespace Bench

int main(int argc, char** argv) try {
  if (argc != 3) throw std::invalid_argument("usage: tavrel-bench LIBRARY SCRATCH");
  // Spawn passes a workload's name in the place of the library, told apart by its dash.
  if (argv[1][0] == '-') {
    Bench::RunWorkload(argv[1], argv[2]);
  } else {
    // Absolute paths, because the link in a home is resolved from the home and not from the
    // current folder. Both folders must exist.
    Bench::Compare(std::filesystem::canonical(argv[1]), std::filesystem::canonical(argv[2]));
  }
  return 0;
} catch (const std::exception& error) {
  std::cerr << "tavrel-bench: " << error.what() << '\n';
  return 1;
}
