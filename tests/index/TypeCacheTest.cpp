/*
 * Writes small Pascal units into a temporary library, indexes them, and checks which names are
 * found, where, and what is logged. A cache is filled by scanning folders, by indexing listed
 * files or by loading a saved index, and is then queried or saved. The tests also pin down how it
 * behaves with several workers, on errors, when stopped midway and when the disk refuses a write.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "index/IncludeHandler.h"
#include "index/TypeCache.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/ScopeExit.h"
#include "support/TestIde.h"

namespace DelphiTavrel {
namespace {

using namespace Platform;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view EveryKind = R"(unit My.Kinds;
interface
uses Other;
const
  Answer = 42; Typed: Byte = 1;
resourcestring
  SHello = 'hello';
type
  TNode = class;
  TNode = class
    type TNested = (NestedValue);
    const NestedConst = 1;
    procedure Method(Parameter: Byte);
  end;
  TColor = (Red, Green = 5);
  TFlags = SET OF (Quick);
  TRows = array of (NotSearched);
  TBox<T> = record Field: T end;
  TOld = object constructor Init; end;
var
  Left,
    Right: (NorThis);
  function Twice(X: Byte): Byte; overload;
function Twice(X: Word): Word; overload;
{$IFDEF MSWINDOWS} procedure Active; {$ELSE} procedure Inactive; {$ENDIF}
{$I ..\INC\more.INC} {$I missing.inc} {$I a|b}
implementation
const Hidden = 1; this is never read
)";

class TypeCacheTest : public testing::Test {
 protected:
  std::u16string WriteUnit(const std::string& name, const std::string& declarations) const {
    return Ide.Dir.Write("lib/" + name + ".pas", "unit " + name + "; interface\n" + declarations);
  }

  std::string ParseError(const std::string& file, int line, int col,
                         const std::string& message) const {
    return "Error while parsing file \"" + ToUtf8(Ide.Dir.Path(file)) + "\" at line " +
           std::to_string(line) + " col " + std::to_string(col) + " - \"" + message + "\"";
  }

  TTestIde Ide;
};

// Workers may finish in any order, yet symbols and messages must come out in the order of the
// files. Each pass uses a new cache and an emptied log, so nothing carries over from the pass
// before.
TEST_F(TypeCacheTest, ATreeGivesTheSameIndexAndLogWithAnyNumberOfWorkers) {
  const auto utf16 =
      "\xFF\xFE" + *Encode(u"unit Wide; interface var Wär: Byte;", TEncoding::Utf16LE);
  Ide.Dir.Write("lib/core/kinds.PAS", EveryKind);
  // The two includes name each other, so following them has to end by itself. The name beside.inc
  // is found next to the unit, not next to More.inc, and positions count within the include.
  Ide.Dir.Write("lib/inc/More.inc", "\nconst Included = 1;\n{$I beside.inc}");
  Ide.Dir.Write("lib/core/beside.inc", "Beside = 2; {$I ../inc/more.inc}");
  Ide.Dir.Write("lib/Ansi.pas",
                "unit Ansi; interface var Gr\xD6\xDF"
                "e: Byte;");
  Ide.Dir.Write("lib/Utf8.pas", "\xEF\xBB\xBFunit Utf8; interface {€} var Über, Answer: Byte;");
  Ide.Dir.Write("lib/Wide.pas", utf16);
  // An error inside a declaration loses the whole unit, so Lost is missing from the index. In
  // Stray the error comes between declarations, and TKept is kept.
  WriteUnit("Broken", "const Lost = 1; type TBad = ;");
  WriteUnit("Stray", "type TKept = Byte; TB clas;");
  // Neither this unit nor SYSTEM may appear in the index, whatever the case of the file name.
  WriteUnit("sysinit", "const Implicit = 1;");
  Ide.Dir.Write("lib/SYSTEM.pas", "unit System; interface const Implicit = 1;");
  Ide.Dir.Write("lib/Notes.pas.txt", "unit Notes; interface const NoUnit = 1;");
  Ide.Dir.Write("lib/Demo/Old/A.pas", "unit A; interface const Excluded = 1;");
  Ide.Dir.Write("lib/Demo/Old/deep/B.pas", "unit B; interface const Excluded = 1;");

  const struct {
    const char* Entry;
    int Line, Col;
  } entries[] = {
      {"active=My.Kinds", 25, 20},
      {"answer=My.Kinds", 5, 3},
      {"answer=Utf8", 1, 36},
      {"beside=My.Kinds", 1, 1},
      {"green=My.Kinds", 15, 18},
      {"gr\xF6\xDF"
       "e=Ansi",
       1, 26},
      {"included=My.Kinds", 2, 7},
      {"left=My.Kinds", 21, 3},
      {"quick=My.Kinds", 16, 20},
      {"red=My.Kinds", 15, 13},
      {"right=My.Kinds", 22, 5},
      {"shello=My.Kinds", 7, 3},
      {"tbox=My.Kinds", 18, 3},
      {"tcolor=My.Kinds", 15, 3},
      {"tflags=My.Kinds", 16, 3},
      {"tkept=Stray", 2, 6},
      {"tnode=My.Kinds", 10, 3},
      {"told=My.Kinds", 19, 3},
      {"trows=My.Kinds", 17, 3},
      {"twice=My.Kinds", 23, 3},
      {"typed=My.Kinds", 5, 16},
      {"w\xE4r=Wide", 1, 26},
      {"\xFC"
       "ber=Utf8",
       1, 30},
  };
  std::string expected;
  for (const auto& e : entries) {
    expected += e.Entry + ("|" + std::to_string(e.Line + (e.Col << 24))) + "\r\n";
  }

  for (const unsigned workers : {1, 8}) {
    Ide.Messages.clear();
    TTypeCache cache(workers);
    // Both files under Demo/Old are reported with the folder entry, although the empty entry and
    // the bare file name stand before it.
    cache.ScanDirectory(Ide.Dir.Path("LIB"), {u"", u"A.pas", u"demo\\OLD\\", u"deep"}, true);
    cache.SaveToFile(Ide.Dir.Path("index.dat"));
    EXPECT_EQ(Ide.Dir.Read("index.dat"), expected);
    EXPECT_THAT(
        Ide.Messages,
        ElementsAre("Excluded by: demo\\OLD\\", "Excluded by: demo\\OLD\\",
                    ParseError("lib/Broken.pas", 2, 29, "InvalidTypeKind found ;"),
                    ParseError("lib/Stray.pas", 2, 20, "'Implementation' expected found 'TB'")));
  }

  TTypeCache flat;
  // Without subfolders only Utf8 offers the name. Loading then replaces what was scanned, and a
  // file that doesn't exist leaves the cache empty without an error.
  flat.ScanDirectory(Ide.Dir.Path("lib"), {}, false);
  EXPECT_THAT(flat.Lookup(u"ANSWER"), ElementsAre(TSymbolInfo{u"Utf8", PackPosition(1, 36)}));
  flat.LoadFromFile(Ide.Dir.Path("index.dat"));
  EXPECT_EQ(flat.Lookup(u"Answer").size(), 2);
  flat.LoadFromFile(Ide.Dir.Path("none.dat"));
  EXPECT_THAT(flat.Lookup(u"Answer"), IsEmpty());
}

TEST_F(TypeCacheTest, AnErrorEndsTheListWhereASequentialRunWould) {
  // A regular file that not even the superuser can read.
  const std::u16string unreadable = u"/proc/self/mem";
  // The missing file is passed over in silence, while the unreadable one ends the list.
  std::vector<std::u16string> files{WriteUnit("First", "const A = 1;"), Ide.Dir.Path("missing.pas"),
                                    unreadable};
  // Other workers may well have parsed some of these before the error shows. Neither their symbols
  // nor their messages may surface.
  files.insert(files.end(), 50, WriteUnit("Later", "const A = 1; stray"));
  TTypeCache cache(8);
  EXPECT_THROW(cache.IndexUnitFiles(files), EInOutError);
  EXPECT_THAT(cache.Lookup(u"A"), ElementsAre(TSymbolInfo{u"First", PackPosition(2, 7)}));
  EXPECT_THAT(Ide.Messages, IsEmpty());
  EXPECT_THROW(cache.ScanDirectory(Ide.Dir.Path("none"), {}, true), EInOutError);
}

TEST_F(TypeCacheTest, AScanStopsBetweenTwoFiles) {
  // The stray "end" is logged as an error, and that message requests the stop while A is being
  // handled. What A declared is kept, and B is never read.
  WriteUnit("A", "const Before = 1; end");
  WriteUnit("B", "const After = 1;");
  std::stop_source stop;
  Ide.Workspace.OnMessage = [&stop](auto) { stop.request_stop(); };
  TTypeCache cache;
  cache.ScanDirectory(Ide.Dir.Path("lib"), {}, true, stop.get_token());
  EXPECT_EQ(cache.Lookup(u"Before").size(), 1);
  EXPECT_THAT(cache.Lookup(u"After"), IsEmpty());
}

TEST_F(TypeCacheTest, AFullDiskLeavesTheEarlierFileWhole) {
  const std::u16string file = Ide.Dir.Write("out/index.dat", "old=Old|1\r\n");
  TTypeCache cache;
  // Two lines such as one=New|117440514 with their line ends take 38 bytes, more than the 20
  // allowed below.
  cache.IndexUnitFile(WriteUnit("New", "const One = 1; Two = 2;"));
  {
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit is lowered, since a process without privileges couldn't raise the hard
    // one again.
    const rlimit tiny{20, before.rlim_max};
    // Without this the signal would kill the test instead of letting the write fail.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    // Lifts the limit at the end of the block even if something throws, so later writes aren't
    // affected.
    const TScopeExit restore([&before] { setrlimit(RLIMIT_FSIZE, &before); });
    EXPECT_THROW(cache.SaveToFile(file), EInOutError);
  }
  EXPECT_EQ(ReadFile(file), "old=Old|1\r\n");
  EXPECT_THAT(GetFiles(Ide.Dir.Path("out"), true), ElementsAre(file));
}

// Both caches know the unit "Both", and the one added last wins with position 5. Units are
// compared by case, and capitals sort before small letters, hence Z before b.
TEST_F(TypeCacheTest, SeveralCachesAnswerWithEachUnitOnceInOrdinalOrder) {
  TTypeCache library;
  TTypeCache project;
  library.LoadFromFile(Ide.Dir.Write("a.dat", "x=b|1\nx=Both|2\nx=Z|3"));
  project.LoadFromFile(Ide.Dir.Write("b.dat", "x=both|4\nx=Both|5"));
  TTypeCaches caches;
  caches.Add(library);
  caches.Add(project);
  EXPECT_THAT(caches.GetUnitsOfSymbol(u"X"),
              ElementsAre(TSymbolInfo{u"Both", 5}, TSymbolInfo{u"Z", 3}, TSymbolInfo{u"b", 1},
                          TSymbolInfo{u"both", 4}));
  EXPECT_THAT(caches.GetUnitsOfSymbol(u"Y"), IsEmpty());
}

// A lone CR ends a line too, so the two in a row after "two" leave an empty line. The unfinished
// last line gets an ending as well.
TEST_F(TypeCacheTest, AnIncludeComesWithCrLfAfterEachLine) {
  const std::u16string file =
      Ide.Dir.Write("other/x.inc", "one\ttab and more\ntwo\r\rthree\r\nfour");
  std::u16string content;
  std::u16string name;
  ASSERT_TRUE(TIncludeHandler(Ide.Dir.Path("lib")).GetIncludeText(u"", file, content, name));
  EXPECT_EQ(content, u"one\ttab and more\r\ntwo\r\n\r\nthree\r\nfour\r\n");
  EXPECT_EQ(name, file);
}

}  // namespace
}  // namespace DelphiTavrel
