#pragma once

#include <memory>
#include <string>
#include <string_view>

// The shared libraries of this process.
namespace Platform {

// The full path of the library that holds this code or data.
std::u16string GetModuleFileName(const void* address);

// If a library with this file name is loaded, takes a reference on it that is never given back.
void KeepModuleLoaded(std::u16string_view name);

// A library that stays loaded while this object lives. Failures raise an error that names the file.
class TLibrary {
 public:
  explicit TLibrary(std::u16string fileName);

  void* Symbol(const char* name) const;

 private:
  std::u16string FFileName;
  std::unique_ptr<void, int (*)(void*)> FHandle;
};

}  // namespace Platform
