/*
 * Checks the adapters between the add-in and the host's interfaces: a notifier with assignable
 * events, an options page and a keyboard shortcut. A test IDE plays the host, so the tests open
 * dialogs and press keys and then compare a log of the calls that arrived. Releasing an adapter
 * twice is part of the contract tested here.
 */
#include <gmock/gmock.h>

#include "support/TestIde.h"
#include "toolkit/AddinOptions.h"
#include "toolkit/KeyBinding.h"

namespace ToolsAPI {
namespace {

using namespace Platform;
using Host::TOpenOptions;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(NotifierBase, CallsTheEventsThatAreAssigned) {
  TNotifierBase notifier;
  std::string calls;
  const auto notifyAll = [](IOTANotifier& target) {
    target.AfterSave();
    target.BeforeSave();
    target.Released();
    target.Modified();
  };
  // The first round runs with no events assigned and must pass without a call. The letters come
  // from the second.
  notifyAll(notifier);
  notifier.OnAfterSave = [&] { calls += 'a'; };
  notifier.OnBeforeSave = [&] { calls += 'b'; };
  notifier.OnReleased = [&] { calls += 'r'; };
  notifier.OnModified = [&] { calls += 'm'; };
  notifyAll(notifier);
  EXPECT_EQ(calls, "abrm");
}

class AddinOptionsTest : public testing::Test {
 protected:
  // Logs its calls in the fixture. Validation fails on purpose, so that the page has to pass on an
  // answer other than plain success.
  class TPageFrame : public TFrame, public IAddinFrame {
   public:
    explicit TPageFrame(AddinOptionsTest& test) : TFrame({}), FTest(test) {}
    void LoadSettings() override { FTest.Note(u"load"); }
    void SaveSettings() override { FTest.Note(u"save"); }
    bool ValidateSettings() override { return false; }

   private:
    AddinOptionsTest& FTest;
  };

  // Logs before it throws, so the log shows the failed call too. While Failing is empty, no call
  // matches it.
  void Note(const std::u16string& call) {
    Calls.push_back(call);
    if (call == Failing) throw Exception(call);
  }

  // Must stay before Pages, which refers into it, and Page. Members are built in this order and
  // destroyed in reverse.
  TTestIde Ide;
  Host::TOptionsPages& Pages = Ide.Workspace.OptionsPages();
  std::vector<std::u16string> Calls;
  std::u16string Failing;
  std::shared_ptr<TAddinOptions> Page =
      TAddinOptions::Create(u"Page", [this] { return std::make_unique<TPageFrame>(*this); });
};

TEST_F(AddinOptionsTest, LoadsOnEachOpeningAndSavesOnlyWhenAccepted) {
  TOpenOptions(Pages).Close(false);
  // No dialog is open here, so nothing may be saved. The three loads belong to the three openings,
  // the one save to the accepted one.
  Page->DialogClosed(true);
  EXPECT_FALSE(TOpenOptions(Pages).Validate());
  TOpenOptions(Pages).Close(true);
  EXPECT_THAT(Calls, ElementsAre(u"load", u"load", u"load", u"save"));

  Page->Released();
  Page->Released();
  EXPECT_THAT(Pages.All(), IsEmpty());
}

TEST_F(AddinOptionsTest, ForgetsAFrameThatFails) {
  for (const char16_t* call : {u"save", u"load"}) {
    Failing = call;
    TOpenOptions(Pages).Close(true);
    // The frame that failed must be gone by now, or this would log a second save in the first
    // round and a save in the second.
    Page->DialogClosed(true);
  }
  EXPECT_THAT(Calls, ElementsAre(u"load", u"save", u"load"));
  EXPECT_THAT(Ide.ErrorBoxes, ElementsAre("save", "load"));

  TFrame plain({});
  EXPECT_THROW(Page->FrameCreated(plain), EIntfCastError);
}

TEST(KeyBinding, HandlesItsOneShortcutUntilItIsReleased) {
  TTestIde ide;
  Host::TKeyboard& keyboard = ide.Workspace.Keyboard();
  std::string calls;
  const auto bind = [&](char name, TKeyBindingResult answer) {
    auto binding = std::make_shared<TKeyBinding>();
    binding->SetShortCut(0x6041);
    // Takes the name and the answer by value, since the handler runs after bind has returned.
    binding->SetKeyHandler([&calls, name, answer](void*, TShortCut, TKeyBindingResult& result) {
      calls += name;
      result = answer;
    });
    binding->Register(IDEService<IOTAKeyboardServices>());
    return binding;
  };
  const auto first = bind('a', krHandled);
  // The result is dropped, so the registration alone keeps this binding alive.
  bind('b', krUnhandled);

  EXPECT_FALSE(keyboard.Press(0x4041));
  // The later binding is asked first. b declines and a accepts, which logs "ba". Once a is
  // released, b alone is asked, and the key stays unhandled.
  EXPECT_TRUE(keyboard.Press(0x6041));
  std::make_shared<TKeyBinding>()->Released();
  first->Released();
  first->Released();
  EXPECT_FALSE(keyboard.Press(0x6041));
  EXPECT_EQ(calls, "bab");
}

}  // namespace
}  // namespace ToolsAPI
