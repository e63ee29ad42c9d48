#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Puts the text between quotes, and doubles those inside it.
std::u16string Quoted(std::u16string_view text, char16_t quote);

// Takes such a text off the front. Gives nothing, and takes nothing, when none stands there whole.
std::optional<std::u16string> TakeQuoted(std::u16string_view& text, char16_t quote);

// A list as one text. Only the delimiter separates; an item that holds it, or a double quote,
// stands in double quotes.
std::u16string ToDelimitedText(const std::vector<std::u16string>& items, char16_t delimiter);
std::vector<std::u16string> FromDelimitedText(std::u16string_view text, char16_t delimiter);

}  // namespace Platform
