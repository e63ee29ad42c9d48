#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/runtime/Encoding.h"
#include "platform/runtime/Files.h"
#include "syntax/lexer/Types.h"

// Source texts for the tests of the lexer, the parser and the tree. Tests write them in UTF-8.
namespace Syntax {

using Platform::FromUtf8;
using Platform::ToUtf8;

// One row of a table of cases.
struct TCase {
  std::string Source;
  std::string Result;
};

// Together they reach every rule of the grammar.
inline constexpr std::string_view Samples[] = {"Harbour.pas", "Ferry.dpr", "Sonar.dpr", "Port.dpk",
                                               "Moorings.inc"};

inline std::string ReadSample(std::string_view name) {
  return Platform::ReadFile(FromUtf8(TAVREL_SYNTAX_SAMPLES "/") + FromUtf8(name));
}

inline std::string Repeat(std::string_view text, int count) {
  std::string result;
  while (count-- > 0) result += text;
  return result;
}

inline std::string LineAndColumn(int line, int column) {
  return std::to_string(line) + ":" + std::to_string(column);
}

// Adds an item to a list in a text.
inline void Append(std::string& list, std::string_view item, std::string_view separator = " ") {
  if (!list.empty()) list += separator;
  list += item;
}

// Include files by name. The name recorded for one is the name asked for.
class TIncludeFiles : public IIncludeHandler {
 public:
  using TFiles = std::map<std::string, std::string>;

  explicit TIncludeFiles(TFiles files) : FFiles(std::move(files)) {}

  bool GetIncludeText(std::u16string_view parentFileName, std::u16string_view includeName,
                      std::u16string& content, std::u16string& fileName) override {
    Append(Requests, ToUtf8(parentFileName) + ">" + ToUtf8(includeName), "|");
    const auto found = FFiles.find(ToUtf8(includeName));
    if (found == FFiles.end()) return false;
    content = FromUtf8(found->second);
    fileName = includeName;
    return true;
  }

  std::string Requests;

 private:
  TFiles FFiles;
};

inline std::shared_ptr<TIncludeFiles> IncludeFiles(TIncludeFiles::TFiles files) {
  return std::make_shared<TIncludeFiles>(std::move(files));
}

}  // namespace Syntax
