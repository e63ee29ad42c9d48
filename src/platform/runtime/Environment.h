#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Names ignore letter case, but the variable that is spelled as given comes first. Any thread may
// call this.
std::optional<std::u16string> GetEnvironmentVariable(std::u16string_view name);

}  // namespace Platform
