// Free Pascal judges the edits: what lacks a unit must fail to compile, and compile once it is
// added.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <utility>

#include "host/workspace/Addin.h"
#include "platform/controls/Forms.h"
#include "platform/runtime/Threads.h"
#include "support/AddinCopy.h"
#include "support/TestIde.h"

namespace DelphiTavrel {
namespace {

namespace fs = std::filesystem;
using namespace Platform;

// Gives each test a directory with the example library and project, and runs the compiler and the
// add-in's command on files in it. The command's result has to be saved before Compile, which
// reads from disk.
class CompilerTest : public testing::Test {
 protected:
  CompilerTest() {
    fs::copy(fs::path(EXAMPLES) / "library", Ide.Dir.Native(), fs::copy_options::recursive);
    fs::copy(fs::path(EXAMPLES) / "project", Ide.Dir.Native(), fs::copy_options::recursive);
    // The include files serve the layouts below: one defines the NS that later {$IFDEF NS} parts
    // test, one holds a single unit name, and one a whole clause.
    Ide.Dir.Write("Define.inc", "{$DEFINE NS}");
    Ide.Dir.Write("Item.inc", "Rooms");
    Ide.Dir.Write("Clause.inc", "uses Rooms;");
  }

  // The compiler's complaint, or nothing.
  std::string Compile(const std::string& file, const std::string& options) const {
    // -B compiles all units again, so no result from a run with other options is reused, and -Cn
    // leaves out linking.
    const std::string command = "cd '" + Ide.Dir.Native().native() + "' && mkdir -p out && " +
                                "fpc -Mdelphi -B -Cn -Fusource -FEout " + options + " " + file +
                                " >fpc.log 2>&1";
    // Warnings in the log do not count: when the exit status is 0, the result is empty.
    return std::system(command.c_str()) == 0 ? "" : Ide.Dir.Read("fpc.log");
  }

  // Picks Acme.Maths for the file's "Clamp", and saves. Gives the text.
  std::string RunCommand(const std::string& edited, TKey sectionKey) {
    const Host::TAddin addin(Ide.Workspace, InstallAddin(Ide.Dir));
    // Lets the add-in's background work finish before the shortcut is pressed.
    WaitForBackgroundThreads();
    Host::TModule& module = Ide.Workspace.Modules().Open(Ide.Dir.Path(edited));
    // The first "Clamp" in the text counts, even one in a comment.
    module.View().TrackCursor(module.Buffer().Text().find("Clamp"));
    // Has to be set before the shortcut, which brings up the form. Each run replaces the handler,
    // and with it the section key.
    Ide.OnShowModal = [sectionKey](TForm& form) {
      // The section key goes first, because Return confirms the section chosen by then.
      for (const TKey key : {sectionKey, vkReturn}) form.Controls().front()->KeyDown(key, 0);
    };
    Ide.Workspace.Keyboard().Press(ShortCut('A', ssShift | ssCtrl));
    module.Buffer().Save();
    return module.Buffer().Text();
  }

  // The edited file calls Clamp without using a unit that declares it.
  void ExpectTheCommandMends(const std::string& edited, const std::string& main, TKey sectionKey) {
    // Both runs must fail for want of Clamp, or a later success would prove nothing about the
    // command. Since -dX switches the {$IFDEF X} parts, the added unit has to be visible with and
    // without them.
    for (const char* options : {"", "-dX"}) {
      EXPECT_NE(Compile(main, options).find("Identifier not found \"Clamp\""), std::string::npos)
          << options;
    }
    const std::string text = RunCommand(edited, sectionKey);
    for (const char* options : {"", "-dX"}) EXPECT_EQ(Compile(main, options), "") << text;
  }

  TTestIde Ide;
};

TEST_F(CompilerTest, TheSampleProjectCompilesAfterTheCommand) {
  // The command edits the unit, but the compiler is given the project that uses it.
  ExpectTheCommandMends("Heating.pas", "Thermostat.dpr", vkRight);
}

TEST_F(CompilerTest, AnyLayoutOfAClauseOrAKeywordCompilesAfterTheCommand) {
  const std::string call = "begin Writeln(Clamp(1, 2, 3)) end.";
  const std::string rest = "\nimplementation\n" + call;
  // The key picks the section: vkLeft the interface, or a program's only clause, and vkRight the
  // implementation. Each "#" is replaced by the file's name, which a unit has to share.
  const std::pair<TKey, std::string> layouts[] = {
      {vkLeft, "program #; uses Rooms  in  'Rooms.pas'; " + call},
      {vkLeft, "program #; uses\n\t{größer €}\tRooms\tin'Rooms.pas' {Form1}; " + call},
      {vkLeft, "unit #; interface uses Acme . {x} Temperatures;" + rest},
      {vkLeft, "unit #; interface uses Rooms // last\n;" + rest},
      {vkLeft,
       "unit #; interface uses {$IFDEF X} Rooms {$ELSE} Acme.Temperatures {$ENDIF};" + rest},
      {vkLeft, "unit #; interface uses Rooms {$IFDEF X}, Acme.Temperatures {$ENDIF};" + rest},
      {vkLeft, "unit #;\ninterface // note\nconst A = 1;" + rest},
      {vkLeft, "unit #;\n  interface\nconst A = 1;" + rest},
      {vkLeft, "unit #;\ninterface const A = 1;\nconst B = 2;" + rest},
      {vkLeft, "unit #;\ninterface {$IFDEF X}\nconst A = 1; {$ENDIF}" + rest},
      {vkRight, "unit #;\ninterface\nimplementation { a long\ncomment }\n" + call},
      {vkRight, "unit #; interface implementation " + call},
      {vkLeft,
       "unit #; interface {$I Define.inc} uses {$IFDEF NS} Rooms; {$ELSE} B; {$ENDIF}" + rest},
      {vkLeft, "unit #; interface uses Acme.Temperatures, {$I Item.inc};" + rest},
      {vkLeft, "unit #; interface uses {$I Item.inc}, Acme.Temperatures;" + rest},
      {vkLeft, "unit #;\ninterface\n{$I Define.inc}" + rest},
      {vkLeft,
       "unit #; interface uses {$IF Defined(B) or\n not Defined(C)} Rooms; {$ELSE} B; {$ENDIF}" +
           rest},
  };
  int count = 0;
  // Takes a copy of each entry, because the replacement below changes source and the array is
  // const.
  for (auto [sectionKey, source] : layouts) {
    SCOPED_TRACE(source);
    const std::string name = "layout" + std::to_string(++count);
    // The first layout becomes "program layout1; ..." in layout1.pas. The replacement happens in
    // place, and its result is what gets written.
    Ide.Dir.Write(name + ".pas", source.replace(source.find('#'), 1, name));
    ExpectTheCommandMends(name + ".pas", name + ".pas", sectionKey);
  }
}

// Here the command has to refuse with an error box and leave the text as it was, so that the file
// still compiles.
TEST_F(CompilerTest, WhatCompilesWithItsIncludesStillDoesAfterABox) {
  // Either the whole clause comes from an include file, or Acme.Maths is already listed once
  // Define.inc has defined NS.
  const std::pair<std::string, std::string> layouts[] = {
      {"{$I Clause.inc}", "could not be added to uses"},
      {"{$IFDEF X}{$I Clause.inc}{$ENDIF}", "could not be added to uses"},
      {"{$I Define.inc} uses {$IFDEF NS} Acme.Maths, {$ENDIF} Rooms;", "already in uses"},
  };
  int count = 0;
  for (const auto& [section, box] : layouts) {
    const std::string name = "layout" + std::to_string(++count);
    std::ostringstream source;
    // These units never call Clamp, so the comment in front gives the caret its word.
    source << "{Clamp} unit " << name << "; interface " << section << " implementation end.";
    Ide.Dir.Write(name + ".pas", source.str());
    EXPECT_EQ(RunCommand(name + ".pas", vkLeft), source.str());
    // The exchange also empties the list, so the next layout sees only its own box.
    EXPECT_EQ(std::exchange(Ide.ErrorBoxes, {}), std::vector{"Unit Acme.Maths " + box});
    for (const char* options : {"", "-dX"}) {
      EXPECT_EQ(Compile(name + ".pas", options), "") << section;
    }
  }
}

}  // namespace
}  // namespace DelphiTavrel
