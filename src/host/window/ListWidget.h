#pragma once

#include <QListWidget>

#include "platform/controls/StandardControls.h"

namespace Host {

// Shows a list box, whose owner draws the items.
class TListWidget : public QListWidget {
 public:
  TListWidget(Platform::TListBox& list, QWidget* parent);

  void ShowItems();

  // Wide enough for the longest item as its owner draws it.
  QSize minimumSizeHint() const override;

 private:
  class TDelegate;

  // Gives the right edge of what was written.
  int Draw(QPainter& painter, int index, const QRect& rect) const;

  Platform::TListBox& FList;
  mutable bool FDrawingFailed = false;
};

}  // namespace Host
