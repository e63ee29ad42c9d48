/*
 * Takes paths apart, joins them and compares them, purely by their characters. The extracting
 * functions return views into the caller's text, which must outlive them; those that change
 * something return a new string.
 */
#include "platform/runtime/Paths.h"

#include <algorithm>

#include "platform/runtime/Text.h"

namespace Platform {

std::u16string_view ExtractFilePath(std::u16string_view path) {
  // Without a delimiter, npos + 1 wraps to 0 and the result is empty. In "ab/c" the delimiter is
  // at 2, so the first 3 characters are taken.
  return path.substr(0, path.find_last_of(u"/\\") + 1);
}

std::u16string_view ExtractFileName(std::u16string_view path) {
  return path.substr(ExtractFilePath(path).size());
}

std::u16string_view ExtractFileExt(std::u16string_view path) {
  const std::u16string_view name = ExtractFileName(path);
  // The search is confined to the name, so "a.b/c" has no extension. The minimum turns npos into
  // the name's length, which substr accepts.
  return name.substr(std::min(name.rfind(u'.'), name.size()));
}

std::u16string IncludeTrailingPathDelimiter(std::u16string_view path) {
  return Concat(path, !path.empty() && IsPathDelimiter(path.back()) ? u"" : u"/");
}

std::u16string WithForwardSlashes(std::u16string_view path) {
  std::u16string result(path);
  std::replace(result.begin(), result.end(), u'\\', u'/');
  return result;
}

bool IsRelativePath(std::u16string_view path) {
  const bool rooted = !path.empty() && IsPathDelimiter(path[0]);
  // "C:x" counts as not relative too, although no delimiter follows the colon.
  const bool onDrive = path.size() > 1 && path[1] == u':';
  return !rooted && !onDrive;
}

bool HasValidPathChars(std::u16string_view path) {
  return std::none_of(path.begin(), path.end(), [](char16_t c) {
    return c < u' ' || c == u'"' || c == u'<' || c == u'>' || c == u'|';
  });
}

std::u16string CombinePath(std::u16string_view folder, std::u16string_view path) {
  if (folder.empty() || !IsRelativePath(path)) return std::u16string(path);
  return Concat(IncludeTrailingPathDelimiter(folder), path);
}

bool SameFileName(std::u16string_view a, std::u16string_view b) {
  return SameText(WithForwardSlashes(a), WithForwardSlashes(b));
}

}  // namespace Platform
