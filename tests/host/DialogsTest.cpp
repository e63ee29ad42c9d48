/*
 * Plays keys and mouse clicks into the host's window with the test add-in loaded, and checks its
 * popup form and options dialog through what gets printed, what ends up in the buffer and how the
 * widgets look. Press returns the lines printed meanwhile, so each test sees only its own.
 */
#include <gmock/gmock.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "host/workspace/Addin.h"
#include "support/TestWindow.h"

namespace Host {
namespace {

// The add-in prints these lines whenever its form opens. The long word makes the form grow beyond
// its designed width.
const std::string Words = "word One\nword Two\nword AWordThatIsFarTooLongForTheFormAsDesigned\n";

class DialogsTest : public testing::Test {
 protected:
  // Taking the start line here keeps it out of the first result of each test.
  DialogsTest() { EXPECT_EQ(Ide.Press(u""), "Started libtest_addin.so\n"); }

  TTestWindow Ide{R"([Software\TavrelHost\Editor\Highlight\Identifier]
                     Foreground Color New='clSilver'
                     Background Color New='$00202020')"};
  TEditBuffer& Buffer = Ide.Open("a.pas", "x := ;").Buffer();
  TAddin Addin{Ide.Workspace, TEST_ADDIN};
};

TEST_F(DialogsTest, AFormTakesTheKeysAndGivesThemBack) {
  EXPECT_EQ(Ide.Press(u"End Left Shift+Ctrl+A Down Right Enter Space"), Words);
  // The insertion leaves the caret in front of the new text, so the Space typed afterwards lands
  // before 'Two' and not behind it.
  EXPECT_EQ(Buffer.Text(), "x :=  'Two';");
  Ide.Press(u"Ctrl+Z Ctrl+Z Shift+Ctrl+A Escape Shift+Ctrl+A Down");
  EXPECT_FALSE(Buffer.IsModified());
  EXPECT_FALSE(Ide.Player.ShowedErrorBox());
}

TEST_F(DialogsTest, AnErrorInAHandlerIsShownAndTheWindowGoesOn) {
  EXPECT_EQ(Ide.Press(u"Ctrl+E Shift+Ctrl+A Left Enter"), "Raised <b>\n" + Words + "Not left\n");
  EXPECT_EQ(Buffer.Text(), "Onex := ;");
  EXPECT_TRUE(Ide.Player.ShowedErrorBox());
}

TEST_F(DialogsTest, AFormAnswersTheMouse) {
  Ide.Press(u"Shift+Ctrl+A", [](QWidget& form) {
    form.findChildren<QRadioButton*>()[1]->click();
    DoubleClickSecondItem(form);
  });
  EXPECT_EQ(Buffer.Text(), "'Two'x := ;");
}

TEST_F(DialogsTest, AFormStandsAtTheCaretFitsItsContentAndTakesTheTheme) {
  Ide.Press(u"End Shift+Ctrl+A", [&](QWidget& form) {
    const auto* editor = qobject_cast<QPlainTextEdit*>(Ide.Window.focusWidget());
    const QPoint caret = editor->viewport()->mapToGlobal(editor->cursorRect().bottomLeft());
    EXPECT_LE((form.pos() - caret).manhattanLength(), 1);
    // 350 is less than the long word needs.
    EXPECT_GT(form.width(), 350);
    EXPECT_EQ(form.findChild<QPushButton*>(), nullptr);

    auto* radio = form.findChild<QRadioButton*>();
    // clSilver from the settings is C0C0C0, and the corner pixel below shows the background
    // 202020.
    EXPECT_EQ(radio->palette().color(QPalette::WindowText), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(form.grab().toImage().pixelColor(radio->mapTo(&form, radio->rect().topRight())),
              QColor(0x20, 0x20, 0x20));
  });
  // The 80 blanks push the caret far to the right, where the form has to be moved to stay on the
  // screen.
  Buffer.Replace(0, 0, std::string(80, ' '));
  Ide.Press(u"End Shift+Ctrl+A", [](QWidget& form) {
    EXPECT_TRUE(form.screen()->geometry().contains(form.geometry()));
  });
}

TEST_F(DialogsTest, TheOptionsAreEditedByKeyboard) {
  // Each case opens the dialog anew with first and name in it, so edits are not carried over.
  // Escape prints nothing, and in the last case the first Enter leaves the dialog open, so ? is
  // added to !.
  const std::pair<std::u16string, const char*> cases[] = {
      {u"Ctrl+End a ; Enter / Tab N Tab x Ctrl+Alt+K Enter", "first;\"a;\";/|N|Ctrl+Alt+K\n"},
      {u"Tab Tab Shift+Enter Backspace Tab Space Shift+Tab Enter", "Clicked\nfirst|name|BkSp\n"},
      {u"x Escape", ""},
      {u"Tab ! Enter ? Enter", "first|!?|\n"},
  };
  for (const auto& [keys, printed] : cases) EXPECT_EQ(Ide.Press(u"Ctrl+Shift+O " + keys), printed);
  EXPECT_FALSE(Buffer.IsModified());

  Ide.Press(u"Ctrl+Shift+O", [](QWidget& dialog) {
    const auto* label = dialog.findChild<QLabel*>();
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
  });
}

}  // namespace
}  // namespace Host
