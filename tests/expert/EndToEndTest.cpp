// The real add-in in the real window, driven by key events.

#include <gmock/gmock.h>

#include <optional>

#include "host/workspace/Addin.h"
#include "support/AddinCopy.h"
#include "support/TestWindow.h"

namespace DelphiTavrel {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;

// What Press is expected to return after a full indexing, and below it the popup's list for
// TCircle.
const std::string Rebuilt = "Indexing sources ...\nCompleted\n";
const std::string Popup = "unit Shapes;\nunit System.Geometry;\n";

// Runs the add-in in a window over two units that both declare TCircle, so that the popup has a
// choice to offer.
class EndToEndTest : public testing::Test {
 protected:
  EndToEndTest() {
    Ide.Dir.Write("source/Shapes.pas", "unit Shapes;\ninterface\ntype\n\tTCircle = Byte;");
    Ide.Dir.Write("source/rtl/System.Geometry.pas",
                  "unit System.Geometry; interface var TCircle: Byte;");
    // The units are written before the add-in starts, so that its first indexing finds them.
    Addin.emplace(Ide.Workspace, InstallAddin(Ide.Dir));
    // Takes the output of the first indexing here; the tests then compare only what their own keys
    // bring about.
    EXPECT_EQ(Ide.Press(u""), Rebuilt);
  }

  // Opens a new file with the caret in its "TCircle".
  Host::TEditBuffer& Edit(const std::string& text) {
    Host::TModule& module = Ide.Open("edit" + std::to_string(++FFiles) + ".pas", text);
    Host::TEditView& view = module.View();
    // Searching for "Circle" puts the caret after the "T", so the identifier has to be gathered
    // from both sides.
    view.SetCursorPos(view.ToEditPos(view.PosToCharPos(text.find("Circle"))));
    return module.Buffer();
  }

  TTestWindow Ide;
  // Declared after Ide and so destroyed before it, while the workspace still exists. Being
  // optional, it can be ended and started again within a test.
  std::optional<Host::TAddin> Addin;

 private:
  int FFiles = 0;
};

TEST_F(EndToEndTest, AUnitGoesIntoEitherSectionAsOneUndoableEdit) {
  // The byte order mark, the tab and the characters beyond ASCII stand before the place of
  // insertion, where a mix-up of units would shift it. "ä😀" is 6 bytes in UTF-8 but 3 units in
  // UTF-16.
  const std::string head = "\xEF\xBB\xBFunit U;\r\ninterface\r\nuses\t{ä😀}\tA";
  const std::string middle = ";\nimplementation\r\n";
  const std::string tail = "var X: TCircle;\r\nend.";
  const Host::TEditBuffer& buffer = Edit(head + middle + tail);

  EXPECT_EQ(Ide.Press(u"Shift+Ctrl+A Escape"), Popup);
  EXPECT_FALSE(buffer.IsModified());

  // The list wraps around in both directions, and the section stays for the next time.
  Ide.Press(u"Shift+Ctrl+A Right Enter Ctrl+Z");
  // A single Ctrl+Z was enough to take back the whole insertion.
  EXPECT_FALSE(buffer.IsModified());
  // The first keys bring the caret back to the end of "TCircle". Up then wraps from Shapes to
  // System.Geometry, which goes into the implementation, the section kept from before.
  Ide.Press(u"Ctrl+End Up End Left Shift+Ctrl+A Up Enter");
  // Two steps down wrap back to Shapes, and Left switches to the interface. Ctrl+S is needed
  // because the result is read from disk.
  Ide.Press(u"Shift+Ctrl+A Down Down Left Enter Ctrl+S");
  // The interface's clause is extended, while the implementation, which has none, gets a new one
  // after its keyword.
  EXPECT_EQ(Ide.Dir.Read("edit1.pas"),
            head + ",\r\n  Shapes" + middle + "\r\nuses\r\n  System.Geometry;\r\n" + tail);
  EXPECT_FALSE(Ide.Player.ShowedErrorBox());
}

TEST_F(EndToEndTest, ADoubleClickConfirms) {
  const Host::TEditBuffer& buffer = Edit("program P; uses A; var X: TCircle;");
  // The second item is System.Geometry, so the double click must select as well as confirm.
  Ide.Press(u"Shift+Ctrl+A", [](QWidget& form) { DoubleClickSecondItem(form); });
  EXPECT_EQ(buffer.Text(), "program P; uses A,\r\n  System.Geometry; var X: TCircle;");
}

TEST_F(EndToEndTest, WhenNothingIsAddedABoxSaysWhy) {
  Ide.Press(u"Ctrl+Shift+O Tab Tab Enter");  // stores the default scope names
  Ide.Dir.Write("inc/Uses.inc", "uses Geometry;");
  // The link leads to a file that exists but fails when read from its start, even for root, whom
  // plain file permissions would not stop.
  std::filesystem::create_symlink("/proc/self/mem", Ide.Dir.Native() / "Unreadable.inc");
  const std::string refused = "Unit System.Geometry could not be added to uses";
  // Unit names match in any case, and so does the include's path, whose backslash also has to find
  // inc/Uses.inc.
  const std::pair<std::string, std::string> cases[] = {
      {"unit U; interface var X: TCircles;", "No unit found for identifier TCircles"},
      {"unit U; interface var X: TCircle; implementation uses geometry;",
       "Unit System.Geometry already in uses"},
      {"unit U; interface uses SYSTEM.Geometry; var X: TCircle;",
       "Unit System.Geometry already in uses"},
      {"unit U; interface {$I INC\\uses.inc} var X: TCircle;",
       "Unit System.Geometry already in uses"},
      {"unit U; interface uses A; {$I Unreadable.inc} var X: TCircle;", refused},
      {"unit System.Geometry; interface var X: TCircle;", refused},
      {"program P; var X: TCircle; begin end.", refused},
      {"{TCircle} unit U; interface uses" + std::string(9000, '\t') + "A;", refused},
  };
  for (const auto& [source, message] : cases) {
    const Host::TEditBuffer& buffer = Edit(source);
    // An identifier without a unit brings only the message. In the other cases Down and Enter pick
    // System.Geometry from the popup.
    const bool popup = !message.starts_with("No unit");
    EXPECT_EQ(Ide.Press(popup ? u"Shift+Ctrl+A Down Enter" : u"Shift+Ctrl+A"),
              (popup ? Popup : "") + message + "\n");
    EXPECT_FALSE(buffer.IsModified());
  }

  Ide.Dir.Write("Locked.pas", "{TCircle} unit Locked; interface");
  std::filesystem::permissions(Ide.Dir.Native() / "Locked.pas", std::filesystem::perms::owner_read);
  Ide.Workspace.Modules().Open(Ide.Dir.Path("Locked.pas"));
  // Right moves the caret past the brace, next to "TCircle".
  EXPECT_EQ(Ide.Press(u"Right Shift+Ctrl+A Enter"), Popup + "Locked.pas is read only\n");
}

TEST_F(EndToEndTest, ShiftEnterOpensTheDeclarationAndAddsNothing) {
  const Host::TEditBuffer& buffer = Edit("unit U; interface var X: TCircle;");
  Ide.Press(u"Shift+Ctrl+A Shift+Enter x");
  EXPECT_FALSE(buffer.IsModified());
  // The typed "x" shows where the caret went: into Shapes.pas, right before the declared name.
  EXPECT_THAT(Ide.Workspace.Modules().TopBuffer()->Text(), EndsWith("\txTCircle = Byte;"));
}

TEST_F(EndToEndTest, TheOptionsPageChangesTheShortcutAndTheScopeNamesForGood) {
  const Host::TEditBuffer& buffer = Edit("unit U; interface uses A; var X: TCircle;");
  // Escape discards the typed "q", so the old shortcut still opens the popup.
  EXPECT_EQ(Ide.Press(u"Ctrl+Shift+O Tab Tab Tab q Escape Shift+Ctrl+A Escape"), Popup);
  // Once Ctrl+Alt+K is accepted, the old shortcut shows no popup, and only the indexing is
  // reported.
  EXPECT_EQ(Ide.Press(u"Ctrl+Shift+O Tab Tab Tab Ctrl+Alt+K Enter Shift+Ctrl+A"), Rebuilt);
  // Accepting the page again without a change starts no new indexing.
  EXPECT_EQ(Ide.Press(u"Ctrl+Shift+O Tab Tab Enter Ctrl+Alt+K Escape"), Popup);

  // Ends the old add-in first; emplace alone would do so only after InstallAddin had run.
  Addin.reset();
  Addin.emplace(Ide.Workspace, InstallAddin(Ide.Dir));
  EXPECT_EQ(Ide.Press(u"Ctrl+Alt+K Down Enter"), Popup);
  // System is among the stored scope names, so System.Geometry is written as plain "Geometry".
  EXPECT_EQ(buffer.Text(), "unit U; interface uses A,\r\n  Geometry; var X: TCircle;");
}

TEST_F(EndToEndTest, TheOptionsPageChangesTheDirectories) {
  Ide.Dir.Write("x/Extra.pas", "unit Extra; interface procedure TCircle;");
  Edit("TCircle");
  // The first field gains $(BDS)/x as a second directory, which adds Extra. The next one excludes
  // rtl, and System.Geometry disappears with it.
  EXPECT_EQ(Ide.Press(u"Ctrl+Shift+O Ctrl+End $ ( B D S ) / x Tab r t l Tab Enter Shift+Ctrl+A"),
            "Indexing sources ...\nExcluded by: rtl\nCompleted\nunit Extra;\nunit Shapes;\n");
  // The path is stored with its variables unexpanded.
  EXPECT_THAT(Ide.Dir.Read("host.ini"), AllOf(HasSubstr("SearchPath='$(BDS)\\source;$(BDS)/x'"),
                                              HasSubstr("ExcludedDirs='rtl'")));

  // The button takes the page as it stands, and stores nothing.
  EXPECT_EQ(Ide.Press(u"Ctrl+Shift+O Tab Ctrl+A Delete Tab Tab Tab Space Escape Shift+Ctrl+A"),
            Rebuilt + "unit Extra;\n" + Popup);
  // The rebuild used the emptied field and found System.Geometry again, yet after Escape the
  // stored exclusion is unchanged.
  EXPECT_THAT(Ide.Dir.Read("host.ini"), HasSubstr("ExcludedDirs='rtl'"));

  // An undefined variable is reported when the page is accepted, but the text is stored all the
  // same.
  EXPECT_THAT(Ide.Press(u"Ctrl+Shift+O $ ( N o p e ) Tab Tab Enter"), EndsWith(": $(Nope)\n"));
  EXPECT_THAT(Ide.Dir.Read("host.ini"), HasSubstr("$(Nope)"));
}

}  // namespace
}  // namespace DelphiTavrel
