#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/runtime/Encoding.h"

namespace Platform {

// The bytes of a text in memory, with the encoding they are in.
class TStringStream {
 public:
  // Bytes in the default encoding, which a byte-order mark overrides.
  explicit TStringStream(std::string bytes, TEncoding encoding = TEncoding::Ansi)
      : FBytes(std::move(bytes)), FEncoding(encoding) {}

  // A text as UTF-16, little-endian.
  explicit TStringStream(std::u16string_view text)
      : TStringStream(*Encode(text, TEncoding::Utf16LE), TEncoding::Utf16LE) {}

  std::string_view Bytes() const { return FBytes; }
  TEncoding Encoding() const { return FEncoding; }

 private:
  std::string FBytes;
  TEncoding FEncoding;
};

}  // namespace Platform
