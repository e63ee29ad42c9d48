#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/runtime/Encoding.h"

namespace Host {

// A text file, read as UTF-8 and written back in the encoding it came in. Without a byte-order mark
// it is UTF-8 if its bytes beyond ASCII say so, and ANSI otherwise.
class TSourceFile {
 public:
  // Raises EInOutError when the file can't be read.
  explicit TSourceFile(std::u16string fileName);

  const std::u16string& FileName() const { return FFileName; }
  // As last read or saved. Malformed bytes of a UTF-8 file are kept as they are.
  const std::string& Text() const { return FText; }
  // Without write permission, or UTF-16 so malformed that it couldn't be written back as it is.
  bool IsReadOnly() const { return FReadOnly; }

  // Raises, and leaves the file as it is, when its encoding can't hold the text, when it has become
  // read-only, or when its name has come to lead to another file.
  void Save(std::string_view text);

 private:
  std::u16string FFileName;
  std::filesystem::path FOpened;  // where the name led then
  Platform::TEncoding FEncoding;
  std::string_view FMark;
  std::string FText;
  bool FReadOnly;
};

}  // namespace Host
