// Whatever an edit buffer and its includes hold, adding a unit to it does no damage.
//
// An input is the buffer, then the texts of the includes "a", "b" and so on, each behind a "~".

#include <cstdint>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Text.h"
#include "support/InsertionCheck.h"

namespace {

using namespace Platform;
using DelphiTavrel::TSection;

// Serves from memory, so that no input can have a file opened. Includes of includes multiply, so
// past a number that keeps one input quick they can't be read any more.
class TLetterIncludes : public Syntax::IIncludeHandler {
 public:
  explicit TLetterIncludes(std::string_view input) : FTexts(Split(FromUtf8(input), u'~')) {}

  bool GetIncludeText(std::u16string_view, std::u16string_view includeName, std::u16string& content,
                      std::u16string& fileName) override {
    if (includeName.empty() || includeName[0] < u'a') return false;
    const std::size_t number = includeName[0] - u'a' + 1;
    if (number >= FTexts.size()) return false;
    if (++FServed > 64) throw EInOutError(u"Too many includes");
    content = FTexts[number];
    fileName = includeName;
    return true;
  }

 private:
  std::vector<std::u16string> FTexts;
  int FServed = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static TInsertionCheck check;
  const std::string input(data, data + size);
  for (const TSection section : {TSection::Interface, TSection::Implementation}) {
    try {
      check.Add(input.substr(0, input.find('~')), std::make_shared<TLetterIncludes>(input),
                section);
    } catch (const EInOutError&) {
      // The includes lasted for the command, but not for the check's own parses.
    }
  }
  return 0;
}
