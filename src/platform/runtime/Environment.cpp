/*
 * Looks a variable up by walking the process's environment block, and stops early only at the
 * exact spelling.
 */
#include "platform/runtime/Environment.h"

#include <unistd.h>

#include "platform/runtime/Encoding.h"
#include "platform/runtime/Text.h"

namespace Platform {

std::optional<std::u16string> GetEnvironmentVariable(std::u16string_view name) {
  std::optional<std::u16string> found;
  for (char** entry = environ; entry && *entry; ++entry) {
    const std::string_view variable = *entry;
    const std::size_t equals = variable.find('=');
    if (equals == 0 || equals == std::string_view::npos) continue;
    const std::u16string candidate = FromNative(variable.substr(0, equals));
    if (candidate == name) return FromNative(variable.substr(equals + 1));
    // The first name that differs only in case is kept while the search goes on for an exact one.
    if (!found && SameText(candidate, name)) found = FromNative(variable.substr(equals + 1));
  }
  return found;
}

}  // namespace Platform
