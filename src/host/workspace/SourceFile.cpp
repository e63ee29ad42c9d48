/*
 * Reads a file into UTF-8 and remembers its encoding and byte-order mark, so that Save can write
 * the same form back. Save makes all its checks before it writes, and changes FText only once the
 * write has succeeded.
 */
#include "host/workspace/SourceFile.h"

#include <optional>
#include <utility>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"

namespace Host {

using namespace Platform;

namespace {

bool LooksLikeUtf8(std::string_view bytes) {
  const std::u16string text = FromUtf8(bytes);
  // Fewer code units than bytes means that some character took several bytes: "é" has two bytes
  // but one unit. Pure ASCII has as many of both and isn't taken for UTF-8 here. The way back must
  // also give the same bytes.
  return text.size() < bytes.size() && ToUtf8(text) == bytes;
}

std::optional<std::string> Transcode(std::string_view bytes, TEncoding from, TEncoding to) {
  // Equal encodings skip the conversion, so the bytes pass through unchanged even where they are
  // malformed.
  return from == to ? std::string(bytes) : Encode(Decode(bytes, from), to);
}

}  // namespace

TSourceFile::TSourceFile(std::u16string fileName) : FFileName(std::move(fileName)) {
  const std::string bytes = ReadFile(FFileName);
  FOpened = ResolvedPath(FFileName);
  FEncoding = DetectEncoding(bytes);
  FMark = ByteOrderMark(FEncoding);
  if (FMark.empty() && LooksLikeUtf8(bytes)) FEncoding = TEncoding::Utf8;

  const std::string_view content = std::string_view(bytes).substr(FMark.size());
  FText = *Transcode(content, FEncoding, TEncoding::Utf8);
  // Encodes the unchanged text back as a trial; if the bytes differ, saving would alter parts that
  // nobody edited.
  FReadOnly = FileIsReadOnly(FFileName) || Transcode(FText, TEncoding::Utf8, FEncoding) != content;
}

void TSourceFile::Save(std::string_view text) {
  const auto require = [this](bool condition, std::u16string_view failure) {
    if (!condition) throw EInOutError(Concat(u"Cannot save \"", FFileName, u"\". ", failure));
  };
  const auto content = Transcode(text, TEncoding::Utf8, FEncoding);
  require(content.has_value(), u"The text has characters that an ANSI file cannot hold");
  // A link was changed, or the file is gone and another differs from it in letter case only.
  require(ResolvedPath(FFileName) == FOpened, u"The name now leads to another file");
  require(!FileIsReadOnly(FFileName), u"The file is read only");
  WriteFileAtomically(FFileName, std::string(FMark) + *content);
  FText = text;
}

}  // namespace Host
