/*
 * Translates between Qt's keys and the platform's key codes, and plays keys given by name.
 * VirtualKey and ShiftState read an event for the controls. In the other direction ParseKeys turns
 * names into strokes, and SendKey delivers one stroke as Qt does a typed key: an offer to override
 * shortcuts, then a matching action, or else press and release.
 */
#include "host/window/KeyEvents.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <utility>

#include "host/window/Conversions.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Text.h"

namespace Host {

using namespace Platform;

namespace {

constexpr std::pair<int, TKey> NamedKeys[] = {
    {Qt::Key_Backspace, 8},     {Qt::Key_Tab, 9},          {Qt::Key_Backtab, 9},
    {Qt::Key_Return, vkReturn}, {Qt::Key_Enter, vkReturn}, {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},      {Qt::Key_Alt, 18},         {Qt::Key_Pause, 19},
    {Qt::Key_Escape, vkEscape}, {Qt::Key_Space, 32},       {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},     {Qt::Key_End, 35},         {Qt::Key_Home, 36},
    {Qt::Key_Left, vkLeft},     {Qt::Key_Up, vkUp},        {Qt::Key_Right, vkRight},
    {Qt::Key_Down, vkDown},     {Qt::Key_Insert, 45},      {Qt::Key_Delete, 46},
};

// Qt tells the character, not the key. These are the runs of codes on a US keyboard.
constexpr std::pair<std::string_view, TKey> CharacterKeys[] = {
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 'A'},
    {"0123456789", '0'},
    {")!@#$%^&*(", '0'},
    {";=,-./`", 186},
    {":+<_>?~", 186},
    {"[\\]'", 219},
    {"{|}\"", 219},
};

// What a keyboard would send along with the key.
QString TextOf(QKeyCombination combination) {
  const int key = combination.key();
  const Qt::KeyboardModifiers held = combination.keyboardModifiers();
  if (key == Qt::Key_Backspace) return "\b";
  if (key == Qt::Key_Tab) return "\t";
  // Qt numbers keys without a character, such as the arrows, above the 16-bit range.
  if (key > 0xFFFF) return {};
  // Ctrl with a letter types a control character: 'A' is 0x41, and its low five bits give 1.
  if (held & Qt::ControlModifier) return QChar(key & 0x1F);
  return held & Qt::ShiftModifier ? QChar(key) : QChar(key).toLower();
}

TKeyStroke ParseKey(const QString& name) {
  if (const QList<uint> characters = name.toUcs4(); characters.size() == 1) {
    // Qt names a letter key by its capital, so "a" and "A" are both Key_A, and only the second
    // holds Shift. The text is the character as given.
    const auto held = QChar::isUpper(characters[0]) ? Qt::ShiftModifier : Qt::NoModifier;
    return {QKeyCombination(held, Qt::Key(QChar::toUpper(characters[0]))), name};
  }
  const QKeySequence sequence = QKeySequence::fromString(name);
  // Qt also reads lists such as "Ctrl+K,Ctrl+B", which count as two keys and are refused here.
  if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) {
    throw Exception(Concat(u"Unknown key \"", name.toStdU16String(), u"\""));
  }
  return {sequence[0], TextOf(sequence[0])};
}

}  // namespace

TKey VirtualKey(const QKeyEvent& event) {
  const int key = event.key();
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return vkF1 + (key - Qt::Key_F1);
  for (const auto& [named, code] : NamedKeys) {
    if (named == key) return code;
  }
  // The tables below hold ASCII only, and this bound also keeps the cast to char from changing the
  // value.
  if (key > '~') return 0;
  for (const auto& [characters, first] : CharacterKeys) {
    const std::size_t index = characters.find(static_cast<char>(key));
    // A character's place in its run is added to the run's first code: '%' is at index 5, so it
    // gives '5', the key it shares on a US keyboard.
    if (index != std::string_view::npos) return first + index;
  }
  return 0;
}

TShiftState ShiftState(const QKeyEvent& event) {
  const Qt::KeyboardModifiers held = event.modifiers();
  // The mouse buttons are read as they are at the time of the call, since a key event does not
  // carry them.
  return (held & Qt::ShiftModifier ? ssShift : 0) | (held & Qt::ControlModifier ? ssCtrl : 0) |
         (held & Qt::AltModifier ? ssAlt : 0) | (QApplication::mouseButtons() ? ssMouseButton : 0);
}

std::vector<TKeyStroke> ParseKeys(std::u16string_view keys) {
  std::vector<TKeyStroke> strokes;
  for (const QString& name : ToQString(keys).simplified().split(' ', Qt::SkipEmptyParts)) {
    strokes.push_back(ParseKey(name));
  }
  return strokes;
}

void SendKey(QWidget& window, const TKeyStroke& key) {
  // Widgets learn of the focus only in the active window, and the desktop takes its time.
  QT_IGNORE_DEPRECATIONS(QApplication::setActiveWindow(&window);)
  const QPointer<QWidget> target = window.focusWidget() ? window.focusWidget() : &window;
  // The key may close the window and delete the target, so the pointer is tested before each
  // event. All three go to the widget that had the focus at the start, even if the press moves it.
  const auto send = [&](QEvent::Type type) {
    QKeyEvent event(type, key.Combination.key(), key.Combination.keyboardModifiers(), key.Text);
    if (target) QApplication::sendEvent(target, &event);
    return event.isAccepted();
  };
  // A widget that accepts the override wants the key for itself, so no action is tried. Otherwise
  // a matching action uses up the key, and neither press nor release is sent.
  if (!send(QEvent::ShortcutOverride) && TriggerAction(window, key.Combination)) return;
  send(QEvent::KeyPress);
  send(QEvent::KeyRelease);
}

bool TriggerAction(QWidget& window, QKeyCombination shortcut) {
  for (QAction* action : window.findChildren<QAction*>()) {
    // The whole shortcut must be equal, so one made of several keys in a row does not match. The
    // first action found wins.
    if (action->shortcuts().contains(QKeySequence(shortcut))) {
      action->trigger();
      return true;
    }
  }
  return false;
}

}  // namespace Host
