#pragma once

#include <QKeyEvent>
#include <QString>
#include <QWidget>
#include <string_view>
#include <vector>

#include "platform/controls/Keys.h"

namespace Host {

// 0 for a key that has no code.
Platform::TKey VirtualKey(const QKeyEvent& event);
Platform::TShiftState ShiftState(const QKeyEvent& event);

struct TKeyStroke {
  QKeyCombination Combination;
  QString Text;
};

// Reads blank-separated keys such as "Shift+Ctrl+A Right Enter". A single character types itself.
// Raises an error that names what is no key.
std::vector<TKeyStroke> ParseKeys(std::u16string_view keys);

// Presses and releases the key in a window, whether the desktop has made that the active one or
// not.
void SendKey(QWidget& window, const TKeyStroke& key);

// Triggers the window's action that has this shortcut, if there is one.
bool TriggerAction(QWidget& window, QKeyCombination shortcut);

}  // namespace Host
