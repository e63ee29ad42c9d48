#pragma once

#include <filesystem>
#include <vector>

// What is measured. Each works in a "home": a folder with a copy of the add-in, in which "source"
// is the library to index.
namespace Bench {

std::vector<std::filesystem::path> UnitFiles(const std::filesystem::path& folder);

// With one copy "source" is a link to the library. With more, each copy's units have new names.
void MakeHome(const std::filesystem::path& home, const std::filesystem::path& library, int copies);
std::filesystem::path IndexFile(const std::filesystem::path& home);

// Starts the add-in without an index file, and waits until it has written one.
void Rebuild(const std::filesystem::path& home);

// The seconds from the key to the popup, with the library as the open project and the index loaded.
double TimeRequest(const std::filesystem::path& home);
double TimeLoading(const std::filesystem::path& home);

}  // namespace Bench
