/*
 * Parses the settings text into lines and writes it back. Each line keeps its original text beside
 * the key, name and value read from it; lookups use the parsed parts, and Bytes uses only the
 * text. A change must therefore set both, as Set and AddKey do. The order of the lines matters,
 * since the last of several equal names wins.
 */
#include "platform/runtime/SettingsFile.h"

#include <algorithm>

#include "platform/runtime/DelimitedText.h"
#include "platform/runtime/Encoding.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Text.h"

namespace Platform {
namespace {

constexpr char16_t Quote = u'\'';

// Drops everything up to the space character, and with it the CR of a CR LF line end.
std::u16string_view Trim(std::u16string_view text) {
  text = TrimLeft(text);
  while (!text.empty() && text.back() <= u' ') text.remove_suffix(1);
  return text;
}

// A number is tried first; otherwise the text must be quoted pieces and # codes without gaps.
// 'a'#13#10 gives "a", then 13 and 10. Whatever else is found makes the whole value invalid.
std::optional<TSettingValue> ParseValue(std::u16string_view text) {
  if (const auto number = TryStrToInt(text)) return *number;
  std::u16string value;
  do {
    if (const auto quoted = TakeQuoted(text, Quote)) {
      value += *quoted;
      continue;
    }
    if (!text.starts_with(u'#')) return std::nullopt;
    // A code reaches to the next # or quote, or to the end. In "#13#10" that is 3, so "13" is
    // converted.
    const std::size_t end = std::min(text.find_first_of(u"#'", 1), text.size());
    const auto code = TryStrToInt(text.substr(1, end - 1));
    // A code stands for one UTF-16 unit, hence the upper bound.
    if (!code || *code < 0 || *code > 0xFFFF) return std::nullopt;
    value += static_cast<char16_t>(*code);
    text.remove_prefix(end);
  } while (!text.empty());
  return value;
}

std::u16string FormatValue(const TSettingValue& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) return IntToStr(*number);
  std::u16string text;
  for (const char16_t c : Quoted(std::get<std::u16string>(value), Quote)) {
    // A control character closes the quotes, is written as a code and opens them again: a, CR, b
    // becomes 'a'#13'b'. A line break written as it is would split the value over two lines of the
    // file.
    text += c < u' ' ? Concat(u"'#", IntToStr(c), u"'") : std::u16string(1, c);
  }
  return text;
}

}  // namespace

TSettingsFile::TSettingsFile(std::string_view bytes, std::u16string_view fileName) {
  if (DetectEncoding(bytes) == TEncoding::Utf8) {
    bytes.remove_prefix(ByteOrderMark(TEncoding::Utf8).size());
  }
  std::u16string key;
  while (!bytes.empty()) {
    const std::string_view raw = bytes.substr(0, bytes.find('\n'));
    // The last line may lack its line feed, so the one extra byte is limited to what is left.
    bytes.remove_prefix(std::min(raw.size() + 1, bytes.size()));
    TLine& line = FLines.emplace_back(TLine{FromUtf8(raw)});
    const auto require = [&](bool condition) {
      if (condition) return;
      throw Exception(Concat(u"The settings file \"", fileName, u"\" is damaged at line ",
                             IntToStr(std::ssize(FLines))));
    };

    // Bytes that aren't valid UTF-8 don't survive the round trip. They are refused, because saving
    // would alter them.
    require(ToUtf8(line.Text) == raw);
    const std::u16string_view text = Trim(line.Text);
    if (text.empty() || text.starts_with(u';')) continue;
    if (text.starts_with(u'[') && text.ends_with(u']')) {
      key = text.substr(1, text.size() - 2);
    } else {
      const std::size_t equals = text.find(u'=');
      // The first equals sign divides the line, so a value may contain more of them but a name
      // can't.
      require(equals != 0 && equals != std::u16string_view::npos);
      const auto value = ParseValue(Trim(text.substr(equals + 1)));
      require(value.has_value());
      line.Name = Trim(text.substr(0, equals));
      line.Value = *value;
    }
    // Refuses a value above the first heading, and the empty heading "[]".
    require(!key.empty());
    line.Key = key;
  }
}

std::string TSettingsFile::Bytes() const {
  std::string bytes;
  // A CR is still part of the line's text, so CR LF files stay so. A last line without a line feed
  // gets one.
  for (const TLine& line : FLines) bytes += ToUtf8(line.Text) + '\n';
  return bytes;
}

bool TSettingsFile::HasKey(std::u16string_view key) const {
  return std::any_of(FLines.begin(), FLines.end(),
                     [&](const TLine& line) { return SameText(line.Key, key); });
}

std::optional<TSettingValue> TSettingsFile::Find(std::u16string_view key,
                                                 std::u16string_view name) const {
  // From the end, so that a value added below overrides an earlier one.
  const auto found = std::find_if(FLines.rbegin(), FLines.rend(), [&](const TLine& line) {
    return SameText(line.Key, key) && SameText(line.Name, name);
  });
  return found == FLines.rend() ? std::nullopt : std::optional(found->Value);
}

void TSettingsFile::AddKey(std::u16string_view key) {
  if (HasKey(key)) return;
  // An empty line sets the new heading apart from what is above it.
  if (!FLines.empty()) FLines.emplace_back();
  FLines.push_back({Concat(u"[", key, u"]"), std::u16string(key)});
}

void TSettingsFile::Set(std::u16string_view key, std::u16string_view name,
                        const TSettingValue& value) {
  // Ensures that the loop below meets at least one line of this key.
  AddKey(key);
  const TLine updated{Concat(name, u"=", FormatValue(value)), std::u16string(key),
                      std::u16string(name), value};
  auto endOfKey = FLines.end();
  bool replaced = false;
  for (auto line = FLines.begin(); line != FLines.end(); ++line) {
    if (!SameText(line->Key, key)) continue;
    // Ends up behind the key's last heading or value. Comments and empty lines have no key, so
    // those that follow stay below an inserted value.
    endOfKey = line + 1;
    if (!SameText(line->Name, name)) continue;
    *line = updated;
    // The loop goes on, so that duplicates of the name all get the new value.
    replaced = true;
  }
  if (!replaced) FLines.insert(endOfKey, updated);
}

}  // namespace Platform
