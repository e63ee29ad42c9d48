#pragma once

#include <QWidget>
#include <functional>

#include "platform/controls/Control.h"

namespace Host {

// Makes the widgets that show a control and all below it, owned by the parent. They and the
// controls follow each other's changes, so the controls must outlive them. The last argument is
// called after each change of the control itself.
QWidget* CreateWidgets(Platform::TControl& control, QWidget& parent,
                       const std::function<void()>& changed = {});

// Gives the focus to the first widget below this one, in tab order.
void FocusFirstWidget(QWidget& parent);

}  // namespace Host
