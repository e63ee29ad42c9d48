#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Ansi is Windows-1252, in which all 256 bytes round-trip. It is the default encoding.
enum class TEncoding { Ansi, Utf8, Utf16LE, Utf16BE };

// Empty for Ansi.
std::string_view ByteOrderMark(TEncoding encoding);

// The encoding whose byte-order mark starts the bytes; Ansi when there is none.
TEncoding DetectEncoding(std::string_view bytes);

// Decodes all the bytes, a mark included. What is malformed becomes U+FFFD.
std::u16string Decode(std::string_view bytes, TEncoding encoding);

// Decodes a text file's content by its byte-order mark, which is no part of the text.
std::u16string DecodeTextFile(std::string_view bytes);

// Writes no mark. Gives nothing when the code page lacks a character; the Unicode encodings never
// fail, and write U+FFFD for half a surrogate pair.
std::optional<std::string> Encode(std::u16string_view text, TEncoding encoding);

bool FitsAnsi(std::u16string_view text);

std::string ToUtf8(std::u16string_view text);
std::u16string FromUtf8(std::string_view bytes);

// For what the system hands over as bytes: file names, arguments, the environment. This is UTF-8,
// but a malformed byte becomes half a surrogate pair and comes back as it was, so that two names
// never decode alike.
std::u16string FromNative(std::string_view bytes);
std::string ToNative(std::u16string_view text);

// How many of the bytes decode to the first so many UTF-16 code units. Never splits a character.
std::size_t Utf8Length(std::string_view bytes, std::size_t units);

}  // namespace Platform
