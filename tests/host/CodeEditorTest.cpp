/*
 * Drives the real editor window with key names and compares the saved files and the workspace with
 * what was typed. Text goes both ways: keys change the module's buffer, and edits made through the
 * workspace show up in the widget. Closing the window is tested with answers given to its message
 * boxes.
 */
#include <gmock/gmock.h>

#include <QAbstractButton>

#include "support/TestWindow.h"

namespace Host {
namespace {

TEST(CodeEditor, KeysChangeOnlyWhatTheyTouch) {
  const struct {
    std::string Before;
    std::u16string_view Keys;
    std::string After;
  } cases[] = {
      {"", u"a B Space ; Tab Enter Ж 😀 Ctrl+K Alt+K Escape", "aB ;\t\r\nЖ😀"},
      {"a\nb\r\nc\rd", u"Down End Enter x Down Down y", "a\nb\nx\r\nc\rdy"},
      {"a\r\nb\rc", u"End Delete End Right Backspace", "abc"},
      {"\t😀z", u"Right Right x Left Backspace", "\txz"},
      {"\u00A0\u2028\u2029\uFDD0\nz", u"End x Ctrl+End y", "\u00A0\u2028\u2029\uFDD0x\nzy"},
      {"\xFF\xE2\x82z", u"End Left x", "\xFF\xE2\x82xz"},
      {"\xE2z\x82\xAC;", u"Right Delete End Left x", "€x;"},
      {"\u00A0\u2029\r\n", u"Ctrl+A Ctrl+X Ctrl+V Ctrl+V", "\u00A0\u2029\r\n\u00A0\u2029\r\n"},
      {"one two", u"End Ctrl+Backspace Shift+Home x", "x"},
      {"a\rb", u"x Down y z Ctrl+Z Ctrl+Z Ctrl+Z Ctrl+Z Ctrl+Shift+Z !", "x!a\rb"},
  };
  TTestWindow host;
  // This is the UTF-8 byte order mark. It has to survive the save, and so do broken bytes and
  // mixed line ends that no key touched.
  const std::string mark = "\xEF\xBB\xBF";
  int serial = 0;
  for (const auto& c : cases) {
    const std::string name = std::to_string(++serial) + ".pas";
    host.Open(name, mark + c.Before);
    host.Press(c.Keys);
    EXPECT_EQ(host.Press(u"Ctrl+S"), "");
    EXPECT_EQ(host.Dir.Read(name), mark + c.After);
  }
}

TEST(CodeEditor, TheCaretAndTheTextFollowTheWorkspace) {
  TTestWindow host;
  TModule& module = host.Open("a.pas", "a\r\n\tb");
  host.Open("b.pas", "");
  module.Show();
  module.View().SetCursorPos({5, 2});
  module.Buffer().CreateUndoableWriter()->Insert("new\r\n");
  host.Press(u"x Left Left", [](QWidget& window) {
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(window.focusWidget())->toPlainText(), "new\na\n\txb");
  });
  EXPECT_EQ(module.View().CursorPos(), (Platform::TOTAEditPos{1, 3}));

  host.Window.findChild<QTabWidget*>()->setCurrentIndex(1);
  EXPECT_NE(host.Workspace.Modules().CurrentModule(), &module);
}

TEST(CodeEditor, ClosingAsksAboutUnsavedEditsAndStopsWhenSavingFails) {
  TTestWindow host;
  host.Open("a.pas", "");
  host.Press(u"Ж");
  EXPECT_THAT(host.Press(u"Ctrl+S"), testing::HasSubstr("ANSI file cannot hold"));
  const auto closesAfter = [&](QMessageBox::StandardButton answer) {
    host.Window.OnMessageBox = [answer](QMessageBox& box) {
      QAbstractButton* button = box.button(answer);
      // When saving fails, a second box reports it without the button asked for, so OK is pressed
      // there.
      if (!button) button = box.button(QMessageBox::Ok);
      // The click is queued so that it arrives once the box is running.
      QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
    };
    host.Window.show();
    return host.Window.close();
  };
  EXPECT_FALSE(closesAfter(QMessageBox::Cancel));
  EXPECT_FALSE(closesAfter(QMessageBox::Save));
  host.Press(u"Backspace x");
  EXPECT_TRUE(closesAfter(QMessageBox::Discard));
  EXPECT_EQ(host.Dir.Read("a.pas"), "");
  EXPECT_TRUE(closesAfter(QMessageBox::Save));
  EXPECT_EQ(host.Dir.Read("a.pas"), "x");
}

}  // namespace
}  // namespace Host
