#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform {

using TSettingValue = std::variant<std::u16string, std::int32_t>;

// The text in which the registry is kept. Values are written as in Pascal:
//
//   ; A comment
//   [Software\Some\Key]
//   Text='it''s'#13#10
//   Number=42
//
// Keys and names ignore letter case. Lines that aren't changed stay as the user wrote them.
class TSettingsFile {
 public:
  TSettingsFile() = default;
  // Raises an error with the file's name and the line when the text is damaged.
  TSettingsFile(std::string_view bytes, std::u16string_view fileName);

  std::string Bytes() const;

  bool HasKey(std::u16string_view key) const;
  std::optional<TSettingValue> Find(std::u16string_view key, std::u16string_view name) const;

  void AddKey(std::u16string_view key);
  void Set(std::u16string_view key, std::u16string_view name, const TSettingValue& value);

 private:
  // A heading has only a key; a comment or an empty line has not even that.
  struct TLine {
    std::u16string Text;
    std::u16string Key{};
    std::u16string Name{};
    TSettingValue Value{};
  };

  std::vector<TLine> FLines;
};

}  // namespace Platform
