#pragma once

#include <string>
#include <string_view>

#include "platform/controls/Graphics.h"

namespace ToolsAPI {

// Writes a line to the IDE's messages, from any thread, and returns when the main thread has
// written it. So hold no lock that the main thread may want.
void LogAsync(std::u16string_view text);

// Replaces each "$(name)" by that environment variable, itself expanded. Raises for a variable that
// is missing or refers back to itself. Any thread may call this.
std::u16string ExpandEnvVars(std::u16string_view text);

// One colour of the editor's highlighting. Raises EConvertError when the IDE has stored none.
Platform::TColor ReadHighlightColor(std::u16string_view element, std::u16string_view valueName);

}  // namespace ToolsAPI
