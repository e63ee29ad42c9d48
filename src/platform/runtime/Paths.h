#pragma once

#include <string>
#include <string_view>

// Paths as text; nothing here looks at the disk. Both "\" and "/" separate.
namespace Platform {

constexpr bool IsPathDelimiter(char16_t c) { return c == u'/' || c == u'\\'; }

// The folder with its trailing delimiter; empty for a bare name.
std::u16string_view ExtractFilePath(std::u16string_view path);
std::u16string_view ExtractFileName(std::u16string_view path);
// With its dot; empty when the name has none.
std::u16string_view ExtractFileExt(std::u16string_view path);

std::u16string IncludeTrailingPathDelimiter(std::u16string_view path);
std::u16string WithForwardSlashes(std::u16string_view path);

// Starts with neither a delimiter nor a drive letter.
bool IsRelativePath(std::u16string_view path);
// Free of what Windows forbids in a path: control characters, quotes, "<", ">" and "|".
bool HasValidPathChars(std::u16string_view path);

// A path that is not relative stands for itself.
std::u16string CombinePath(std::u16string_view folder, std::u16string_view path);

// Ignores letter case and the kind of delimiter.
bool SameFileName(std::u16string_view a, std::u16string_view b);

}  // namespace Platform
