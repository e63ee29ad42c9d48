#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string_view>

#include "platform/controls/Graphics.h"

// The platform's values as Qt's.
namespace Host {

QString ToQString(std::u16string_view text);
// A system colour is the application's.
QColor ToQColor(Platform::TColor color);
// The application's typeface stands in for one that isn't installed.
QFont ToQFont(const Platform::TFont& font);

}  // namespace Host
