// Delphi code that nobody here wrote: 224 units of Windows headers, full of conditionals and
// includes. It comes from a Debian package; see scripts/real-library.sh.

#include <gmock/gmock.h>

#include "index/IncludeHandler.h"
#include "index/TypeCache.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Text.h"
#include "support/InsertionCheck.h"

namespace DelphiTavrel {
namespace {

using namespace Platform;
using testing::ContainsRegex;
using testing::ElementsAre;

TEST(RealLibrary, WellKnownSymbolsAreIndexedAtTheirTruePositions) {
  const TTestIde ide;
  TTypeCache cache;
  cache.ScanDirectory(REAL_LIBRARY, {}, true);

  const struct {
    std::u16string_view Symbol, Unit, TextThere;
  } cases[] = {
      {u"max_path", u"JwaWinType", u"MAX_PATH = 260;"},
      {u"ERROR_ACCESS_DENIED", u"JwaWinError", u"ERROR_ACCESS_DENIED = DWORD(5);"},
      {u"IID_IADs", u"JwaAdsTLB", u"IID_IADs: TGUID = "},
      {u"in6addr_any", u"JwaWS2tcpip", u"in6addr_any: in6_addr"},
      {u"TSecurityAttributes", u"JwaWinBase", u"TSecurityAttributes = "},
      {u"IADs", u"JwaAdsTLB", u"IADs = interface(IDispatch)"},
      {u"SecurityIdentification", u"JwaWinNT", u"SecurityIdentification,"},
      {u"CreateFileW", u"JwaWinBase", u"function CreateFileW(lpFileName"},
      {u"ExitProcess", u"JwaWinBase", u"procedure ExitProcess("},
  };
  for (const auto& [symbol, unit, textThere] : cases) {
    SCOPED_TRACE(ToUtf8(symbol));
    const std::vector<TSymbolInfo> found = cache.Lookup(symbol);
    const auto info = std::find_if(found.begin(), found.end(), [unit = unit](const TSymbolInfo& i) {
      return i.UnitName == unit;
    });
    ASSERT_NE(info, found.end());
    const std::u16string source =
        DecodeTextFile(ReadFile(Concat(REAL_LIBRARY, u"/src/", unit, u".pas")));
    std::u16string_view rest = source;
    for (int line = 1; line < LineOf(info->Position); ++line) TakeLine(rest);
    EXPECT_EQ(ToUtf8(rest.substr(ColOf(info->Position) - 1, textThere.size())), ToUtf8(textThere));
  }

  // None of these is Delphi: "constref" is Free Pascal's, and JwaLM includes a unit with its
  // heading.
  const std::string constref = ".*'Colon' expected found 'riid'";
  EXPECT_THAT(ide.Messages, ElementsAre(ContainsRegex("jwaactiveds.pas" + constref),
                                        ContainsRegex("jwalm.pas.*found 'unit'"),
                                        ContainsRegex("jwantquery.pas" + constref),
                                        ContainsRegex("jwawindows.pas" + constref)));
}

TEST(RealLibrary, AUnitIsAddedToEachSectionOfEachUnit) {
  TInsertionCheck check;
  int added = 0;
  std::vector<std::string> refused;
  for (const std::u16string& file : GetFiles(REAL_LIBRARY, true)) {
    if (!IsUnitFile(file)) continue;
    const std::string name = ToUtf8(ExtractFileName(file));
    SCOPED_TRACE(name);
    const std::string source = ToUtf8(DecodeTextFile(ReadFile(file)));
    const auto includes = std::make_shared<TIncludeHandler>(ExtractFilePath(file));
    for (const TSection section : {TSection::Interface, TSection::Implementation}) {
      if (check.Add(source, includes, section)) {
        ++added;
      } else {
        refused.push_back(name +
                          (section == TSection::Interface ? " interface" : " implementation"));
      }
    }
  }
  EXPECT_EQ(added + refused.size(), 2 * 224);
  EXPECT_THAT(
      refused,
      ElementsAre(
          "jwaactiveds.pas implementation",   // the parse ends at "constref" in the interface
          "jwahtmlhelp.pas implementation",   // its only clause is in an inactive region
          "jwalm.pas implementation",         // the parse ends at an included unit's heading
          "jwantquery.pas implementation",    // "constref" again
          "jwawindows.pas implementation"));  // it includes jwaactiveds.pas
}

}  // namespace
}  // namespace DelphiTavrel
