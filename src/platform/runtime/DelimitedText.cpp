/*
 * Joins a list of strings into one delimited text and splits it again, where quoting is added on
 * the way out only when needed and undone by TakeQuoted on the way in.
 */
#include "platform/runtime/DelimitedText.h"

#include <algorithm>

namespace Platform {

std::u16string Quoted(std::u16string_view text, char16_t quote) {
  std::u16string result(1, quote);
  for (const char16_t c : text) result.append(c == quote ? 2 : 1, c);
  return result + quote;
}

std::optional<std::u16string> TakeQuoted(std::u16string_view& text, char16_t quote) {
  if (!text.starts_with(quote)) return std::nullopt;
  std::u16string result;
  for (std::size_t i = 1; i < text.size(); ++i) {
    // At a doubled quote, i moves to the second one, which is then added once. A single quote ends
    // the text and leaves i just past it.
    if (text[i] == quote && !text.substr(++i).starts_with(quote)) {
      text.remove_prefix(i);
      return result;
    }
    result += text[i];
  }
  return std::nullopt;
}

std::u16string ToDelimitedText(const std::vector<std::u16string>& items, char16_t delimiter) {
  std::u16string text;
  for (const std::u16string& item : items) {
    const bool plain = item.find_first_of(std::u16string{delimiter, u'"'}) == std::u16string::npos;
    text += plain ? item : Quoted(item, u'"');
    text += delimiter;
  }
  if (!text.empty()) text.pop_back();
  return text;
}

std::vector<std::u16string> FromDelimitedText(std::u16string_view text, char16_t delimiter) {
  std::vector<std::u16string> items;
  for (bool more = !text.empty(); more;) {
    std::u16string& item = items.emplace_back(TakeQuoted(text, u'"').value_or(u""));
    const std::size_t end = std::min(text.find(delimiter), text.size());
    item += text.substr(0, end);
    // A delimiter at the very end still asks for another round, so "a," gives a and an empty item.
    more = end < text.size();
    text.remove_prefix(end + more);
  }
  return items;
}

}  // namespace Platform
