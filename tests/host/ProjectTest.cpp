/*
 * Checks how folders become projects and how paths become modules, using a workspace built on a
 * temporary folder. Settings are passed in as text, and files are spelled in Windows and native
 * ways to see which object they lead to.
 */
#include <gmock/gmock.h>

#include "support/TestIde.h"

namespace Host {
namespace {

// The key Pack adds to the general one for the project of that name: it gives Release, while Win64
// comes from the general key. Folder two has no project file, so its name is made from the folder,
// and its configuration falls back to Debug.
TEST(Projects, AreFoldersWithOptionsFromTheSettings) {
  TTestIde ide(R"([Software\TavrelHost\Projects]
                  Platform='Win64'
                  [Software\TavrelHost\Projects\Pack]
                  Configuration='Release')");
  TModuleList& modules = ide.Workspace.Modules();
  EXPECT_EQ(modules.MainProjectGroup(), nullptr);
  EXPECT_EQ(modules.ActiveProject(), nullptr);

  const auto nested = ide.Dir.Write("one/Demos/Demo.dpr", "");
  const auto package = ide.Dir.Write("one/Pack.DPK", "");
  ide.Dir.Write("two/a.pas", "");
  modules.AddProject(ide.Dir.Path("one"));
  modules.AddProject(ide.Dir.Path("two/"));
  const auto projects = modules.MainProjectGroup()->Projects();
  ASSERT_EQ(projects.size(), 2U);
  EXPECT_EQ(modules.ActiveProject(), projects[0]);
  // A project file in a subfolder is listed too, but the one directly in the folder names the
  // project.
  EXPECT_THAT(projects[0]->CompleteFileList(), testing::ElementsAre(nested, package));
  EXPECT_EQ(projects[0]->FileName(), package);
  EXPECT_EQ(projects[1]->FileName(), ide.Dir.Path("two/two.dpr"));
  EXPECT_EQ(projects[0]->CurrentConfiguration(), u"Release");
  EXPECT_EQ(projects[1]->CurrentConfiguration(), u"Debug");
  EXPECT_EQ(projects[0]->CurrentPlatform(), u"Win64");
}

// Two names that differ only in case are two files, and an exact match wins. A failed open leaves
// the current module alone.
TEST(Modules, AFileHasOneBufferHoweverItIsSpelled) {
  TTestIde ide;
  TModuleList& modules = ide.Workspace.Modules();
  TModule& first = ide.Open("src/Unit.pas", "");
  TModule& second = ide.Open("src/unit.pas", "");
  EXPECT_FALSE(modules.OpenFile(ide.Dir.Path("missing.pas")));
  EXPECT_EQ(modules.CurrentModule(), &second);
  EXPECT_TRUE(modules.OpenFile(ide.Dir.Path("SRC\\..\\src\\Unit.pas")));
  EXPECT_EQ(modules.TopView(), &first.View());
}

}  // namespace
}  // namespace Host
