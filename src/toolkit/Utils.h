#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/controls/Graphics.h"

namespace ToolsAPI {

// Writes a line to the IDE's messages, from any thread, and returns when the main thread has
// written it. So hold no lock that the main thread may want.
void LogAsync(std::u16string_view text);

using TVariableLookup = std::function<std::u16string(std::u16string_view name)>;

// Replaces each "$(name)" by the variable's value, itself expanded. A variable that refers back to
// itself, or an unclosed "$(", whose name is empty, raises the failure text followed by "$(name)".
std::u16string ExpandVariables(std::u16string_view text, const TVariableLookup& valueOf,
                               std::u16string_view failure);

// The same from the environment, where a missing variable raises too. Any thread may call this.
std::u16string ExpandEnvVars(std::u16string_view text);

// One colour of the editor's highlighting. Raises EConvertError when the IDE has stored none.
Platform::TColor ReadHighlightColor(std::u16string_view element, std::u16string_view valueName);

}  // namespace ToolsAPI
