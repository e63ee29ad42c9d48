// The real add-in in the host's workspace, where a test decides when background threads get on.

#include <dlfcn.h>
#include <gmock/gmock.h>

#include <chrono>
#include <optional>
#include <sstream>
#include <thread>

#include "host/workspace/Addin.h"
#include "platform/controls/StandardControls.h"
#include "platform/runtime/Threads.h"
#include "support/AddinCopy.h"
#include "support/TestIde.h"
#include "syntax/lexer/Builds.h"

namespace DelphiTavrel {
namespace {

namespace fs = std::filesystem;
using namespace Platform;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// This is the key the tests expect the add-in to bind when the settings name none; a test that
// sets ShortCut=0 uses it to show that nothing is bound.
constexpr TShortCut DefaultKey = ShortCut('A', ssShift | ssCtrl);
const std::string Started = "Indexing sources ...";

// Only direct children are searched, in the parent's order. The skip count drops only on a child
// of the wanted type, because && tests the cast first, so skip = 1 gives the second match whatever
// stands between. Without a match it throws, which fails the test instead of returning a bad
// reference.
template <class Control>
Control& Find(const TControl& parent, int skip = 0) {
  for (TControl* child : parent.Controls()) {
    if (auto* found = dynamic_cast<Control*>(child); found && skip-- == 0) return *found;
  }
  throw std::out_of_range("No such control");
}

class ExpertTest : public testing::Test {
 protected:
  // The add-in is not loaded here, so each test can still write settings, index and sources that a
  // start reads. The file just opened holds only the identifier that the popup looks up.
  ExpertTest() {
    Declare("source", "Lib");
    Ide.Open("caret.pas", "Thing");
  }

  void Declare(const std::string& folder, const std::string& unit) const {
    Ide.Dir.Write(folder + "/" + unit + ".pas", "unit " + unit + "; interface const Thing = 1;");
  }

  void Configure(const std::string& settings) const { Ide.Dir.Write("host.ini", settings); }
  // InstallAddin runs before emplace destroys an add-in that is still loaded, so a test that loads
  // twice calls Addin.reset() first.
  void Load(int version = 290) { Addin.emplace(Ide.Workspace, InstallAddin(Ide.Dir, version)); }

  // Presses the shortcut, and gives the units in the popup, each followed by a blank.
  std::string Candidates(const std::function<void(TForm&)>& user = {}) {
    // The handler below refers to this local and to the user argument, so it is valid only during
    // this call. Each further popup has to come through Candidates again, which replaces the
    // handler. If no popup opens, the result is empty.
    std::string units;
    Ide.OnShowModal = [&](TForm& form) {
      for (const TListItem& item : Find<TListBox>(form).Items()) units += ToUtf8(item.Text) + " ";
      if (user) user(form);
    };
    Ide.Workspace.Keyboard().Press(DefaultKey);
    return units;
  }

  void ClickRebuild(const std::vector<std::u16string>& dirs) {
    // The options pages exist only inside this call. A rebuild started by the click outlives them,
    // so its outcome is read through Log or Candidates.
    const Host::TOpenOptions options(Ide.Workspace.OptionsPages());
    Find<TMemo>(*options.Pages().at(0).Frame).SetLines(dirs);
    Find<TButton>(*options.Pages().at(0).Frame).Click();
  }

  // Lets the background threads run to their end, and gives the lines logged since the last call.
  std::vector<std::string> Log() {
    // Waiting comes first, since a running thread could still add lines after the list had been
    // taken.
    WaitForBackgroundThreads();
    return std::exchange(Ide.Messages, {});
  }

  // A rebuild then stands still at its next line, until the main thread serves it again.
  void ServeOneLine() {
    // The loop ends only when the list grows, so it needs a rebuild that still has a line to log;
    // otherwise it would spin for ever.
    const std::size_t count = Ide.Messages.size();
    for (; Ide.Messages.size() == count; std::this_thread::yield()) CheckSynchronize();
  }

  TTestIde Ide;
  std::optional<Host::TAddin> Addin;
};

TEST_F(ExpertTest, EachBuildLoadsServesARequestInItsOwnWayAndUnloads) {
  Configure(R"([Software\TavrelHost\Editor\Highlight\Identifier]
               Background Color New='$00202020')");
  for (const auto [version, compiler] : Syntax::Builds) {
    SCOPED_TRACE(version);
    std::ostringstream own;
    // If the compiler number were 35, the unit would declare Thing only where CompilerVersion = 35
    // holds and VER350 is defined. Own in the popup therefore proves that both agree for that
    // build.
    own << "unit Own; interface {$IF CompilerVersion = " << compiler << "}{$IFDEF VER" << compiler
        << "0} var Thing: Byte; {$ENDIF}{$IFEND}";
    Ide.Dir.Write("source/Own.pas", own.str());
    // Without this the second build would find the index saved by the first and skip the scan that
    // is checked next.
    fs::remove(Ide.Dir.Native() / IndexFile);
    Load(version);
    EXPECT_THAT(Log(), ElementsAre(Started, "Completed"));
    std::optional<TColor> panel;
    EXPECT_EQ(Candidates([&](TForm& form) { panel = Find<TPanel>(form).Color(); }), "Lib Own ");
    // The popup takes the editor's background colour from the settings from version 280 on; lower
    // versions keep the plain window colour.
    EXPECT_EQ(panel, version >= 280 ? 0x202020 : clWindow);

    Addin.reset();
    // RTLD_NOLOAD never loads a library, it only finds one already in the process, so a null
    // result shows that the add-in was really unloaded.
    EXPECT_EQ(dlopen((Ide.Dir.Native() / "addin/Tavrel.so").c_str(), RTLD_LAZY | RTLD_NOLOAD),
              nullptr);
  }
}

TEST_F(ExpertTest, TheIndexFileIsLoadedWhenItIsNewerAndTheProjectIsParsedEachTime) {
  const fs::path file = Ide.Dir.Native() / IndexFile;
  Ide.Dir.Write(IndexFile, "thing=First|1\r\n");
  const fs::file_time_type written = fs::last_write_time(file);
  Ide.Dir.Write("project/Upper.PAS", "unit Upper; interface type Thing = Byte;");
  Ide.Dir.Write("project/Main.dpr", "unit Main; interface type Thing = Byte;");
  Ide.Workspace.Modules().AddProject(Ide.Dir.Path("project"));
  Load();
  // An index file is present, so no first scan runs and nothing is logged.
  EXPECT_THAT(Log(), IsEmpty());
  EXPECT_EQ(Candidates(), "First Upper ");

  // Upper no longer declares Thing and drops out at the next key press, because project units are
  // parsed anew for each popup.
  Ide.Dir.Write("project/Upper.PAS", "unit Upper; interface");
  Ide.Dir.Write(IndexFile, "thingattribute=Second|1\r\n");
  // With its old time the rewritten file counts as unchanged and First stays; one second more and
  // it is read again. The new key also shows that Thing finds an entry named thingattribute.
  fs::last_write_time(file, written);
  EXPECT_EQ(Candidates(), "First ");
  fs::last_write_time(file, written + 1s);
  EXPECT_EQ(Candidates(), "Second ");
}

TEST_F(ExpertTest, TheFirstRunIgnoresTheSettingsAndAnUnknownVariableIsOnlyLogged) {
  Configure(R"([Software\TavrelHost\Tavrel]
               SearchPath='$(NoSuchVariable)'
               ExcludedDirs='source')");
  Load();
  EXPECT_THAT(Log(), ElementsAre(testing::MatchesRegex("Error: .*: .\\(NoSuchVariable\\)"), Started,
                                 "Completed"));
  // Lib lies in the folder that the settings exclude, so finding it shows that the first run did
  // not apply them.
  EXPECT_EQ(Candidates(), "Lib ");
}

TEST_F(ExpertTest, ARebuildThatFailsWhileScanningLeavesTheIndex) {
  Load();
  Log();
  const std::string saved = Ide.Dir.Read(IndexFile);
  Declare("more", "More");

  // The first folder is good and the second does not exist. More must not show up afterwards, so a
  // partly finished scan may not reach the index in use.
  ClickRebuild({u"$(BDS)/more", u"$(BDS)/missing"});
  EXPECT_THAT(Log(), ElementsAre(Started, StartsWith("Error: ")));
  ClickRebuild({u"$(NoSuchVariable)"});
  EXPECT_THAT(Log(), ElementsAre(StartsWith("Error: ")));
  // Blank lines alone name no folder: no rebuild starts and nothing is logged. Further down, blank
  // lines around a real folder are passed over.
  ClickRebuild({u"", u""});
  EXPECT_THAT(Log(), IsEmpty());
  EXPECT_EQ(Candidates(), "Lib ");
  EXPECT_EQ(Ide.Dir.Read(IndexFile), saved);

  ClickRebuild({u"", u"$(BDS)/more", u""});
  EXPECT_THAT(Log(), ElementsAre(Started, "Completed"));
  // A successful rebuild replaces the index instead of adding to it, so Lib is gone.
  EXPECT_EQ(Candidates(), "More ");
}

TEST_F(ExpertTest, AfterAFailedSaveTheOlderFileIsNotLoadedOverTheNewIndex) {
  // A file that can be read but not replaced, whoever runs the test.
  Ide.Dir.Write(IndexFile, "");
  fs::remove(Ide.Dir.Native() / IndexFile);
  fs::create_symlink("/proc/version", Ide.Dir.Native() / IndexFile);
  Load();
  ClickRebuild({u"$(BDS)/source"});
  EXPECT_THAT(Log(), ElementsAre(Started, StartsWith("Error: Cannot create file")));
  // The lookup comes after the failed save. Were the linked file read again, its text would
  // replace the index and Lib would be missing.
  EXPECT_EQ(Candidates(), "Lib ");
}

// Broken units make a rebuild wait for the main thread, once for each.
class BusyExpertTest : public ExpertTest {
 protected:
  BusyExpertTest() {
    // An index file must exist before Load, or a first run would scan the sources and the click
    // below would not be the only rebuild.
    Ide.Dir.Write(IndexFile, Before);
    for (int i = 0; i < Broken; ++i) {
      Ide.Dir.Write("source/" + std::to_string(i) + ".pas", "unit ;");
    }
    Load();
    ClickRebuild({u"$(BDS)/source"});
    ServeOneLine();
  }

  static constexpr int Broken = 200;
  const std::string Before = "thing=Old|1\r\n";
};

TEST_F(BusyExpertTest, LookUpsSeeTheOldIndexUntilTheNewOneIsWhole) {
  std::vector<std::string> seen{Candidates()};
  for (bool running = true; running; CheckSynchronize()) {
    // The state is read before the popup is opened, so one more lookup always follows the end of
    // the threads. The other way round, the change to the new index could slip in after the last
    // look and be missed.
    running = BackgroundThreadsRunning();
    if (std::string units = Candidates(); units != seen.back()) seen.push_back(std::move(units));
  }
  EXPECT_THAT(seen, ElementsAre("Old ", "Lib "));
  // 200 broken units give one line each, and the start and end lines make 202.
  EXPECT_EQ(Log().size(), Broken + 2);
}

TEST_F(BusyExpertTest, ASecondRebuildIsDropped) {
  Declare("more", "More");
  ClickRebuild({u"$(BDS)/more"});
  // The first rebuild can't end meanwhile, and nothing tells when the second has given up.
  std::this_thread::sleep_for(500ms);
  // A second rebuild that got through would log the start line again, and its folder would bring
  // More into the popup.
  EXPECT_THAT(Log(), testing::Contains(Started).Times(1));
  EXPECT_EQ(Candidates(), "Lib ");
}

TEST_F(BusyExpertTest, UnloadingStopsARebuildAndSavesNothing) {
  // The rebuild is waiting for the main thread at this point, and the main thread is the one
  // unloading the add-in, so unloading has to end that wait itself.
  Addin.reset();
  EXPECT_FALSE(BackgroundThreadsRunning());
  EXPECT_THAT(Log(), testing::Not(testing::Contains("Completed")));
  EXPECT_EQ(Ide.Dir.Read(IndexFile), Before);
}

TEST_F(ExpertTest, AStartThatFailsEndsItsFirstRun) {
  Configure("[Software\\TavrelHost\\Tavrel]\nShortCut='text'");
  // There is no index file, so a first run belongs to this start. When the bad shortcut value
  // makes it throw, no thread may be left running code of the library.
  EXPECT_THROW(Load(), Exception);
  EXPECT_FALSE(BackgroundThreadsRunning());
}

TEST_F(ExpertTest, TheKeyIsLeftToTheEditorWithoutAnIdentifierOrAShortcut) {
  Load();
  Ide.Open("blank.pas", " Thing");
  // The caret stands on a blank, so there is nothing to look up and the key is reported as not
  // handled.
  EXPECT_FALSE(Ide.Workspace.Keyboard().Press(DefaultKey));
  Addin.reset();
  Configure("[Software\\TavrelHost\\Tavrel]\nShortCut=0");
  Load();
  EXPECT_FALSE(Ide.Workspace.Keyboard().IsBound(DefaultKey));
  EXPECT_FALSE(Ide.Workspace.Keyboard().IsBound(0));
}

TEST_F(ExpertTest, ADeclarationIsLookedForInTheProjectsThenAlongTheSearchPaths) {
  setenv("TAVREL_FAR", (Ide.Dir.Native() / "far").c_str(), 1);
  // An unset variable expands to nothing: a path entry made only of it is empty, while the last
  // one becomes just the far folder. The entry with ..\out is taken relative to the project
  // folder.
  Configure(R"([Software\TavrelHost\Environment]
               BrowsingPath='$(Unset);$(BDS)\browse'
               [Software\TavrelHost\Projects]
               DCC_UnitSearchPath='..\out\$(Platform)\$(CONFIG);$(Unset)$(TAVREL_FAR)')");
  // This name merely ends in Types.pas and must not be taken for the unit Types, which is why the
  // first attempt below opens nothing.
  Ide.Dir.Write("project/MyTypes.pas", "");
  Ide.Dir.Write(IndexFile, "thing=Types|" + std::to_string(2 + (3 << 24)));
  Ide.Workspace.Modules().AddProject(Ide.Dir.Path("project"));
  Load();

  // Each new file comes earlier in the order than those before it.
  Host::TModule& start = *Ide.Workspace.Modules().CurrentModule();
  const auto open = [&] {
    // The previous round left another module in front, and the popup works on the current one.
    start.Show();
    Candidates([](TForm& form) { Find<TListBox>(form).KeyDown(vkReturn, ssShift); });
    return Ide.Workspace.Modules().CurrentModule();
  };
  EXPECT_EQ(open(), &start);
  for (const std::string_view place :
       {"far/Types.pas", "out/Win32/Debug/Types.pas", "browse/Types.pas", "source/deep/Types.pas",
        "project/types.pas"}) {
    Ide.Dir.Write(place, "\n\t\tThing");
    if (place.starts_with("project")) Ide.Workspace.Modules().AddProject(Ide.Dir.Path("project"));
    Host::TModule* opened = open();
    EXPECT_TRUE(fs::equivalent(NativePath(opened->Buffer().FileName()), Ide.Dir.Native() / place))
        << place;
    // The index counts a tab as one character, but the cursor counts it as TabWidth columns, so
    // column 3 becomes 1 + 2 * TabWidth.
    EXPECT_EQ(opened->View().CursorPos(), (TOTAEditPos{1 + 2 * Host::TabWidth, 2}));
  }
  EXPECT_THAT(Ide.ErrorBoxes, IsEmpty());
}

TEST_F(ExpertTest, ADeclarationThatCannotBeOpenedMovesNoCursor) {
  Ide.Dir.Write(IndexFile, "thing=Locked|" + std::to_string(1 + (4 << 24)));
  // The link makes the unit easy to find, yet reading it fails from the first byte. The cursor
  // must then not go to column 4 of whatever view is on top.
  fs::create_symlink("/proc/self/mem", Ide.Dir.Native() / "source/Locked.pas");
  Load();
  Candidates([](TForm& form) { Find<TListBox>(form).KeyDown(vkReturn, ssShift); });
  EXPECT_EQ(Ide.Workspace.Modules().TopView()->CursorPos(), (TOTAEditPos{1, 1}));
}

TEST_F(ExpertTest, APathThatCannotBeExpandedRaisesAndLeavesThePopupOpen) {
  // The two variables lead to each other, and the second spells the first in lower case, so the
  // loop is noticed only if names are compared without regard to case.
  setenv("TAVREL_PING", "a$(TAVREL_PONG)", 1);
  setenv("TAVREL_PONG", "b$(tavrel_ping)", 1);
  Load();
  Log();
  for (const std::string path : {"$(TAVREL_PING)", "lib$(open"}) {
    Configure("[Software\\TavrelHost\\Environment]\nBrowsingPath='" + path + "'");
    Candidates([](TForm& form) {
      // RunHandler turns the exception into an error box, as for a real key press, so the test can
      // go on and check that the popup was not closed.
      RunHandler([&form] { Find<TListBox>(form).KeyDown(vkReturn, ssShift); });
      EXPECT_EQ(form.ModalResult(), mrNone);
    });
  }
  EXPECT_THAT(Ide.ErrorBoxes, ElementsAre("Could not expand variable $(tavrel_ping)",
                                          "Could not expand variable $()"));
}

}  // namespace
}  // namespace DelphiTavrel
