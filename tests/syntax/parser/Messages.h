#pragma once

#include <string>

#include "syntax/Sources.h"
#include "syntax/parser/Parser.h"

namespace Syntax {

// Parses with a handler that returns, and lists what was reported or raised, each with its place.
inline std::string Messages(const std::string& source,
                            TkvSimplePasPar&& parser = TkvSimplePasPar()) {
  std::string list;
  parser.OnMessage = [&](const void*, TMessageEventType typ, std::u16string_view msg, int x,
                         int y) {
    Append(list, (typ == meError ? "" : "note ") + LineAndColumn(y, x) + " " + ToUtf8(msg), "\n");
  };
  try {
    parser.Run(u"", Platform::TStringStream(source, Platform::TEncoding::Utf8));
  } catch (const ESyntaxError& error) {
    Append(list, "fatal " + LineAndColumn(error.PosXY().Y, error.PosXY().X) + " " + error.what(),
           "\n");
  }
  return list;
}

inline std::string FirstMessage(const std::string& source) {
  const std::string list = Messages(source);
  return list.substr(0, list.find('\n'));
}

}  // namespace Syntax
