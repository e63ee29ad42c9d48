/*
 * Loads a small test add-in into the host's workspace without a window, and checks what it does,
 * how a failed start is reported and whether the library leaves the process again. The fixture
 * copies the library into the test folder, so loading one copy says nothing about another.
 */
#include <dlfcn.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "host/workspace/Addin.h"
#include "platform/controls/Forms.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Threads.h"
#include "support/TestIde.h"

namespace Host {
namespace {

using namespace Platform;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Each test has its own copy of the add-in.
class AddinTest : public testing::Test {
 protected:
  // A successful dlopen adds a reference even with RTLD_NOLOAD, so it is given back at once;
  // otherwise asking would itself keep the library loaded.
  bool IsLoaded() const {
    void* handle = dlopen(ToUtf8(Library).c_str(), RTLD_LAZY | RTLD_NOLOAD);
    return handle && dlclose(handle) == 0;
  }

  TTestIde Ide;
  // The copy is written through Ide, so this member has to be declared after it.
  std::u16string Library = Ide.Dir.Write("lib/copy.so", ReadFile(TEST_ADDIN));
};

TEST_F(AddinTest, RunsWithoutAWindowAndLeavesNothingBehind) {
  const TEditBuffer& buffer = Ide.Open("a.pas", ";").Buffer();
  Ide.OnShowModal = [](TForm& form) {
    for (const TKey key : {vkDown, vkRight, vkReturn}) form.Controls()[1]->KeyDown(key, 0);
  };
  {
    const TAddin addin(Ide.Workspace, Library);
    WaitForBackgroundThreads();
    for (const TShortCut key :
         {ShortCut(u'E', ssCtrl), ShortCut(u'A', ssShift | ssCtrl), ShortCut(u'L', ssCtrl)}) {
      EXPECT_TRUE(Ide.Workspace.Keyboard().Press(key));
    }
  }
  EXPECT_EQ(buffer.Text(), "'Two';");
  EXPECT_THAT(Ide.ErrorBoxes, ElementsAre("Raised <b>"));
  // How often this line is logged is left open, so it is removed before the exact comparison.
  std::erase(Ide.Messages, "Busy");
  EXPECT_THAT(Ide.Messages, ElementsAre("Started copy.so", "Stopped", "Terminated"));
  EXPECT_TRUE(DirectoryExists(Ide.Dir.Path("lib/TavrelHost")));
  EXPECT_FALSE(IsLoaded());
  EXPECT_FALSE(Ide.Workspace.Keyboard().Press(ShortCut(u'E', ssCtrl)));
}

TEST_F(AddinTest, AFailedStartNamesTheLibraryAndUnloadsIt) {
  setenv("TEST_ADDIN_ERROR", "No luck", 1);
  EXPECT_THAT([&] { TAddin(Ide.Workspace, Library); },
              testing::ThrowsMessage<Exception>(AllOf(HasSubstr("copy.so"), HasSubstr("No luck"))));
  unsetenv("TEST_ADDIN_ERROR");
  EXPECT_FALSE(IsLoaded());
  EXPECT_THAT(Ide.Workspace.OptionsPages().All(), testing::IsEmpty());
}

TEST_F(AddinTest, AModuleIsKeptOnlyIfItIsLoaded) {
  KeepModuleLoaded(u"copy.so");
  EXPECT_FALSE(IsLoaded());
  {
    const TLibrary library(Library);
    // The module is found by its file name in any case, and it stays after the TLibrary object has
    // gone.
    KeepModuleLoaded(u"COPY.so");
  }
  EXPECT_TRUE(IsLoaded());
}

}  // namespace
}  // namespace Host
