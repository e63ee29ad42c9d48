/*
 * Turns platform text, colours and fonts into Qt's, reading the application's palette and font
 * afresh at each call.
 */
#include "host/window/Conversions.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <cstdlib>

namespace Host {

using namespace Platform;

QString ToQString(std::u16string_view text) { return QStringView(text).toString(); }

QColor ToQColor(TColor color) {
  const QPalette palette = QApplication::palette();
  switch (color) {
    case clWindow: return palette.color(QPalette::Base);
    case clWindowText: return palette.color(QPalette::Text);
    case clHighlight: return palette.color(QPalette::Highlight);
    case clHighlightText: return palette.color(QPalette::HighlightedText);
    case clBtnFace: return palette.color(QPalette::Window);
    // Red is in the lowest byte: 0x0000FF gives (255, 0, 0).
    default: return {quint8(color), quint8(color >> 8), quint8(color >> 16)};
  }
}

QFont ToQFont(const TFont& font) {
  QFont result = QApplication::font();
  if (!font.Name.empty()) result.setFamilies({ToQString(font.Name), result.family()});
  // The sign is dropped, so -13 gives 13 pixels, and 0 becomes 1 because Qt refuses a pixel size
  // of 0.
  result.setPixelSize(std::max(std::abs(font.Height), 1));
  result.setBold(font.Bold);
  return result;
}

}  // namespace Host
