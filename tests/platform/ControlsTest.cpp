/*
 * Tests controls without showing them: text and settings are set directly and keys are passed in
 * by calling KeyDown. The stored forms of lists, shortcuts and colours are compared literally,
 * since saved settings contain them.
 */
#include <gmock/gmock.h>

#include "platform/controls/StandardControls.h"
#include "platform/runtime/DelimitedText.h"
#include "platform/runtime/Errors.h"

namespace Platform {
namespace {

// Every line in the memo ends with a line break, so a stored ";a;" becomes three lines, two of
// them empty. Quotes appear only around items that need them, and a quote that is never closed is
// an ordinary character.
TEST(Controls, AMemosLinesAndADelimitedTextConvertBothWays) {
  const std::pair<std::u16string_view, std::u16string_view> cases[] = {
      {u"", u""},
      {u"a b\n c\n", u"a b; c"},
      {u"\na\n\n", u";a;"},
      {u"a;b\nsay \"c\"\n", uR"("a;b";"say ""c""")"},
  };
  TMemo memo(nullptr, {});
  for (const auto& [shown, stored] : cases) {
    memo.SetLines(FromDelimitedText(stored, u';'));
    EXPECT_EQ(memo.Text(), shown);
    EXPECT_EQ(ToDelimitedText(memo.Lines(), u';'), stored);
  }
  memo.SetText(u"a\nunended");
  EXPECT_THAT(memo.Lines(), testing::ElementsAre(u"a", u"unended"));
  EXPECT_THAT(FromDelimitedText(u"\"open;\"", u';'), testing::ElementsAre(u"open;"));
  EXPECT_THAT(FromDelimitedText(u"\"open;b", u';'), testing::ElementsAre(u"\"open", u"b"));
}

// A handler that sets the key to 0 ends its journey, so Alt+Down moves nothing and Alt+Enter
// doesn't close the form. KeyDown tells whether anyone took the key. Down stops at the last item,
// and only a plain Enter reaches the default button.
TEST(Controls, AKeyGoesToTheHandlerThenTheControlThenTheForm) {
  TForm form({});
  TListBox list(&form, {});
  TButton ok(&form, {});
  ok.SetModalResult(mrOk);
  form.SetDefaultButton(ok);
  list.SetItems({{u"a"}, {u"b"}});
  list.OnKeyDown = [](TKey& key, TShiftState shift) {
    if (shift == ssAlt) key = 0;
  };

  EXPECT_TRUE(list.KeyDown(vkDown, ssAlt));
  EXPECT_EQ(list.ItemIndex(), -1);
  for (int i = 0; i < 3; ++i) list.KeyDown(vkDown, 0);
  EXPECT_EQ(list.ItemIndex(), 1);

  EXPECT_TRUE(list.KeyDown(vkReturn, ssAlt));
  EXPECT_FALSE(list.KeyDown(vkReturn, ssShift | ssCtrl));
  EXPECT_EQ(form.ModalResult(), mrNone);
  EXPECT_TRUE(list.KeyDown(vkReturn, 0));
  EXPECT_EQ(form.ModalResult(), mrOk);
}

// The key is in the low byte with flags above it: 2000 for Shift, 4000 for Ctrl and 8000 for Alt,
// all in hex. So 6041 is Shift, Ctrl and 41, the letter A, and the mouse button is dropped.
TEST(Controls, ShortcutsAndColoursKeepTheirStoredForm) {
  EXPECT_EQ(ShortCut(u'A', ssShift | ssCtrl | ssMouseButton), 0x6041);
  EXPECT_EQ(ShortCutToText(0x6041), u"Shift+Ctrl+A");
  EXPECT_EQ(ShortCutToText(0xC07B), u"Ctrl+Alt+F12");
  EXPECT_EQ(ShortCutToText(0), u"");
  EXPECT_EQ(StringToColor(u"CLNAVY"), StringToColor(u"$00800000"));
  EXPECT_THROW(StringToColor(u"navy"), EConvertError);
}

}  // namespace
}  // namespace Platform
