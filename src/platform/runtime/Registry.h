#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/Errors.h"
#include "platform/runtime/SettingsFile.h"

// The user's registry, kept in one settings file. For the main thread only. A damaged file raises
// an error that names it, and is never overwritten.
namespace Platform {

// A value is not of the type that was asked for.
class ERegistryException : public Exception {
 public:
  using Exception::Exception;
};

// For the host: chooses the file. The defaults are the text of a new one, and answer for the values
// that an existing one lacks.
void OpenRegistry(std::u16string_view fileName, std::string_view defaults);

// One key. It reads the values as they were when it was opened or last written to; each write goes
// to the disk at once.
class TRegistry {
 public:
  // False when the key is missing and may not, or can't, be created.
  bool OpenKey(std::u16string_view key, bool canCreate);

  bool ValueExists(std::u16string_view name) const;
  // Empty when there is no such value, or no open key.
  std::u16string ReadString(std::u16string_view name) const;
  std::int32_t ReadInteger(std::u16string_view name) const;

  void WriteString(std::u16string_view name, std::u16string_view value);
  void WriteInteger(std::u16string_view name, std::int32_t value);

 private:
  std::optional<TSettingValue> Find(std::u16string_view name) const;
  void Write(std::u16string_view name, const TSettingValue& value);

  std::u16string FKey;
  TSettingsFile FFile;
};

}  // namespace Platform
