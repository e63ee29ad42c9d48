/*
 * Keeps named values in one settings file, with a set of defaults behind it. OpenRegistry must
 * come first, as it sets the file name and the defaults that all keys share. A TRegistry reads
 * from its own copy of the file and then from the defaults. A write loads the file again, changes
 * it, saves it and makes it the new copy.
 */
#include "platform/runtime/Registry.h"

#include <utility>

#include "platform/runtime/Files.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Text.h"

namespace Platform {
namespace {

std::u16string FileName;
TSettingsFile Defaults;

bool IsMissing() {
  std::error_code ignored;
  return !std::filesystem::exists(NativePath(FileName), ignored);
}

TSettingsFile Load() {
  Assert(!FileName.empty(), u"The registry is not open");
  return IsMissing() ? Defaults : TSettingsFile(ReadFile(FileName), FileName);
}

void Save(const TSettingsFile& file) {
  // Replacing a file doesn't need write permission on the file itself, so without this test a
  // read-only one would be overwritten.
  if (FileIsReadOnly(FileName)) {
    throw EInOutError(Concat(u"The settings file \"", FileName, u"\" is read only"));
  }
  ForceDirectories(ExtractFilePath(FileName));
  WriteFileAtomically(FileName, file.Bytes());
}

template <class Type>
Type ValueAs(const std::optional<TSettingValue>& value, std::u16string_view name) {
  // A missing value fails here like one of the wrong type. ReadInteger therefore raises for it,
  // while ReadString returns early with an empty text.
  if (value && std::holds_alternative<Type>(*value)) return std::get<Type>(*value);
  throw ERegistryException(Concat(u"Invalid data type for '", name, u"' in \"", FileName, u"\""));
}

}  // namespace

void OpenRegistry(std::u16string_view fileName, std::string_view defaults) {
  FileName = ExpandFileName(fileName);
  Defaults = TSettingsFile(defaults, fileName);
  // An existing file is parsed here, so damage shows at once. For a missing one this yields the
  // defaults, which are then saved as its first content.
  const TSettingsFile file = Load();
  if (IsMissing()) Save(file);
}

bool TRegistry::OpenKey(std::u16string_view key, bool canCreate) {
  // Cleared first, so that a failure below leaves no key open.
  FKey.clear();
  FFile = Load();
  // A key that only the defaults have counts as present, and isn't added to the file until a value
  // is written.
  if (!FFile.HasKey(key) && !Defaults.HasKey(key)) {
    if (!canCreate) return false;
    FFile.AddKey(key);
    try {
      Save(FFile);
    } catch (const EInOutError&) {
      return false;
    }
  }
  FKey = key;
  return true;
}

bool TRegistry::ValueExists(std::u16string_view name) const { return Find(name).has_value(); }

std::u16string TRegistry::ReadString(std::u16string_view name) const {
  const auto value = Find(name);
  return value ? ValueAs<std::u16string>(value, name) : std::u16string();
}

std::int32_t TRegistry::ReadInteger(std::u16string_view name) const {
  return ValueAs<std::int32_t>(Find(name), name);
}

void TRegistry::WriteString(std::u16string_view name, std::u16string_view value) {
  Write(name, std::u16string(value));
}

void TRegistry::WriteInteger(std::u16string_view name, std::int32_t value) { Write(name, value); }

std::optional<TSettingValue> TRegistry::Find(std::u16string_view name) const {
  if (FKey.empty()) return std::nullopt;
  const auto value = FFile.Find(FKey, name);
  return value ? value : Defaults.Find(FKey, name);
}

void TRegistry::Write(std::u16string_view name, const TSettingValue& value) {
  Assert(!FKey.empty(), u"No registry key is open");
  // Read afresh, to keep what others have written since the key was opened.
  TSettingsFile file = Load();
  // The defaults aren't consulted here: a value equal to its default is still stored if the file
  // lacks it. An unchanged value causes no save, and so succeeds even when the file is read-only.
  if (file.Find(FKey, name) != value) {
    file.Set(FKey, name, value);
    Save(file);
  }
  // Reached only after a successful save; if that raises, the object keeps its earlier values.
  FFile = std::move(file);
}

}  // namespace Platform
