/*
 * Offers helpers for messages, variables in text and the editor's colours. ExpandEnvVars supplies
 * a lookup in the environment to ExpandVariables, which starts the recursive Expand with no names
 * open. Each level of the recursion expands one variable's value and shares the list of open names
 * with the others.
 */
#include "toolkit/Utils.h"

#include <algorithm>
#include <vector>

#include "platform/ide/Services.h"
#include "platform/runtime/Environment.h"
#include "platform/runtime/Registry.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Threads.h"

namespace ToolsAPI {

using namespace Platform;

namespace {

// The open names are those of the variables whose values are being expanded.
std::u16string Expand(std::u16string_view text, const TVariableLookup& valueOf,
                      std::u16string_view failure, std::vector<std::u16string>& openNames) {
  constexpr std::size_t none = std::u16string_view::npos;
  std::u16string result;
  // Only the rest of the text is searched again, as values are expanded before they are added.
  // With A as "x$(B)" and B as "y", "$(A)!" gives "xy" and then "!".
  for (std::size_t start = text.find(u"$("); start != none; start = text.find(u"$(")) {
    const std::size_t end = text.find(u')', start);
    const std::u16string_view name = end == none ? u"" : text.substr(start + 2, end - start - 2);
    // The lookup runs before the check below, so an exception from it comes first.
    const std::u16string value = valueOf(name);
    if (end == none ||
        std::find(openNames.begin(), openNames.end(), LowerCase(name)) != openNames.end()) {
      throw Exception(Concat(failure, u"$(", name, u")"));
    }

    // A name is open only while its own value is expanded, so "$(A)$(A)" is no cycle. Lower case
    // lets "$(a)" inside A's value be caught.
    openNames.push_back(LowerCase(name));
    result += Concat(text.substr(0, start), Expand(value, valueOf, failure, openNames));
    openNames.pop_back();
    text.remove_prefix(end + 1);
  }
  return Concat(result, text);
}

}  // namespace

void LogAsync(std::u16string_view text) {
  // Capturing a view is enough, because Synchronize returns only after the lambda has run.
  Synchronize([text] { IDEService<IOTAMessageServices>().AddMessage(text); });
}

std::u16string ExpandVariables(std::u16string_view text, const TVariableLookup& valueOf,
                               std::u16string_view failure) {
  std::vector<std::u16string> openNames;
  return Expand(text, valueOf, failure, openNames);
}

std::u16string ExpandEnvVars(std::u16string_view text) {
  const auto valueOf = [](std::u16string_view name) {
    if (auto value = GetEnvironmentVariable(name)) return *value;
    throw Exception(Concat(u"Environment variable not found: $(", name, u")"));
  };
  return ExpandVariables(text, valueOf, u"Environment variable refers to itself: ");
}

TColor ReadHighlightColor(std::u16string_view element, std::u16string_view valueName) {
  TRegistry registry;
  registry.OpenKey(
      Concat(IDEService<IOTAServices>().BaseRegistryKey(), u"\\Editor\\Highlight\\", element),
      false);
  return StringToColor(registry.ReadString(valueName));
}

}  // namespace ToolsAPI
