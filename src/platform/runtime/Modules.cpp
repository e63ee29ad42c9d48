/*
 * Asks the dynamic loader about the modules of this process, and opens further ones.
 * GetModuleFileName goes from an address to a file, KeepModuleLoaded from a file name to the
 * loaded modules that match it. TLibrary owns one handle, which its constructor obtains and Symbol
 * then searches.
 */
#include "platform/runtime/Modules.h"

#include <dlfcn.h>
#include <link.h>

#include <utility>
#include <vector>

#include "platform/runtime/Encoding.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Text.h"

namespace Platform {
namespace {

std::vector<std::string> LoadedModules() {
  std::vector<std::string> files;
  dl_iterate_phdr(
      [](dl_phdr_info* module, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(module->dlpi_name);
        // Zero lets the walk go on; another value would end it at this module.
        return 0;
      },
      &files);
  return files;
}

[[noreturn]] void Fail(std::u16string_view fileName, std::string_view reason) {
  throw Exception(Concat(u"Cannot load library \"", fileName, u"\". ", FromUtf8(reason)));
}

}  // namespace

std::u16string GetModuleFileName(const void* address) {
  Dl_info module{};
  Assert(dladdr(address, &module) != 0);
  return ExpandFileName(FromNative(module.dli_fname));
}

void KeepModuleLoaded(std::u16string_view name) {
  for (const std::string& file : LoadedModules()) {
    if (SameText(ExtractFileName(FromNative(file)), name)) {
      // RTLD_NOLOAD gives a handle only for what is loaded already, and counts one more reference.
      // The handle isn't kept, so nothing can give that reference back.
      dlopen(file.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    }
  }
}

TLibrary::TLibrary(std::u16string fileName)
    : FFileName(std::move(fileName)), FHandle(nullptr, dlclose) {
  if (!FileExists(FFileName)) Fail(FFileName, "No such file");
  // A bare name would be looked for among the system's libraries.
  FHandle.reset(dlopen(ToNative(ExpandFileName(FFileName)).c_str(), RTLD_NOW | RTLD_LOCAL));
  // RTLD_NOW makes an unresolved function fail here, not at its first call.
  if (!FHandle) Fail(FFileName, dlerror());
}

void* TLibrary::Symbol(const char* name) const {
  void* symbol = dlsym(FHandle.get(), name);
  if (!symbol) Fail(FFileName, std::string("It does not export ") + name);
  return symbol;
}

}  // namespace Platform
