/*
 * Checks logging from different threads, expansion of environment variables and reading of
 * highlight colours. The logging tests run a background thread and wait for it before their local
 * objects go. The expansion tests share a fixture that sets variables referring to each other,
 * some of them in circles.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/runtime/Threads.h"
#include "support/TestIde.h"
#include "toolkit/Utils.h"

namespace ToolsAPI {
namespace {

using namespace Platform;
using testing::ElementsAre;

TEST(LogAsync, HasWrittenItsLineWhenItReturns) {
  TTestIde ide;
  LogAsync(u"main");
  const TThread thread([&](const std::stop_token&) {
    LogAsync(u"background");
    // Checked on the thread itself, right after the call, because a look after the wait couldn't
    // tell whether LogAsync had returned too early.
    EXPECT_THAT(ide.Messages, ElementsAre("main", "background"));
  });
  WaitForBackgroundThreads();
}

TEST(LogAsync, RaisesInItsCallerWhenTheServiceIsMissing) {
  EXPECT_THROW(LogAsync(u"no IDE"), EAssertionFailed);
  const TTestIde ide;
  const TIDEServices none({});
  // Now services exist but lack the one for messages, so the cast fails instead of the assertion.
  // The error must surface on the thread that called.
  BorlandIDEServices = &none;
  const TThread thread(
      [](const std::stop_token&) { EXPECT_THROW(LogAsync(u"lost"), EIntfCastError); });
  // The thread still uses the local service list, so the test may not end before it.
  WaitForBackgroundThreads();
}

// The variables stay set in the process after the test. Their references differ in letter case
// from the names, so a plain getenv would miss them.
class ExpandEnvVarsTest : public testing::Test {
  void SetUp() override {
    const std::pair<const char*, const char*> variables[] = {
        {"T_Root", "/opt/é"},
        {"T_LIB", "$(t_root)\\lib"},
        {"T_EMPTY", ""},
        {"T_BROKEN", "$(T_NONE)"},
        {"T_SELF", "a$(t_self)"},
        {"T_PING", "$(T_PONG)"},
        {"T_PONG", "$(T_PING)$(T_PING)"},
    };
    for (const auto& [name, value] : variables) setenv(name, value, 1);
  }
};

TEST_F(ExpandEnvVarsTest, ReplacesEveryReferenceInAnyLetterCase) {
  // A variable used twice side by side is no circle, and an empty one counts as found. A dollar
  // sign without a bracket right behind it is plain text.
  const std::pair<std::u16string_view, std::u16string_view> cases[] = {
      {u"", u""},
      {u"a$b (c)", u"a$b (c)"},
      {u"$(T_ROOT)\\source;$(t_root)$(T_EMPTY)", u"/opt/é\\source;/opt/é"},
      {u"$(T_ROOT);$(T_LIB);$(T_LIB)", u"/opt/é;/opt/é\\lib;/opt/é\\lib"},
  };
  for (const auto& [text, expanded] : cases) EXPECT_EQ(ExpandEnvVars(text), expanded);
}

TEST_F(ExpandEnvVarsTest, NamesTheVariableThatFails) {
  // A name runs from $( to the next closing bracket, so the nested reference is reported as
  // A$(T_ROOT. The message spells the name as the reference that failed does, hence t_self in
  // small letters. T_PONG names T_PING twice, so without the check the text would double each time
  // round.
  const std::pair<std::u16string_view, const char*> cases[] = {
      {u"$(T_BROKEN)", "not found: $(T_NONE)"},      {u"a)$(T_ROOT", "not found: $()"},
      {u"$(A$(T_ROOT))", "not found: $(A$(T_ROOT)"}, {u"$(T_SELF)", "refers to itself: $(t_self)"},
      {u"$(T_PING)", "refers to itself: $(T_PING)"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT([&] { ExpandEnvVars(c.first); },
                testing::ThrowsMessage<Exception>(testing::EndsWith(c.second)));
  }
}

TEST(ReadHighlightColor, GivesTheStoredColourOrRaises) {
  const TTestIde ide(R"([Software\TavrelHost\Editor\Highlight\Identifier]
                        Background Color New='$00302010')");
  EXPECT_EQ(ReadHighlightColor(u"Identifier", u"Background Color New"), 0x302010U);
  // The stored settings above have no such entry, so this colour is a default. A name with neither
  // raises the conversion error below.
  EXPECT_EQ(ReadHighlightColor(u"Reserved word", u"Foreground Color New"), 0x800000U);
  EXPECT_THROW(ReadHighlightColor(u"Unknown", u"Foreground Color New"), EConvertError);
}

}  // namespace
}  // namespace ToolsAPI
