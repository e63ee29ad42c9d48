/*
 * Shows a platform list box as a Qt list whose rows the list box draws itself. Qt asks the
 * delegate to paint a row, the delegate calls Draw, and Draw hands the list box a canvas that
 * turns its calls into QPainter calls. The selection goes both ways: a new current row is written
 * to the list box, and ShowItems reads the list box's index back. Draw also serves to measure, so
 * the minimum width comes from the same code as the picture.
 */
#include "host/window/ListWidget.h"

#include <QAbstractItemDelegate>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <exception>

#include "host/window/Conversions.h"
#include "platform/controls/Application.h"

namespace Host {

using namespace Platform;

namespace {

QRect ToQRect(const TRect& rect) {
  return {rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top};
}

class TPainterCanvas : public TCanvas {
 public:
  // The owner's drawing changes the font and the pen. Saving here and restoring at the end keeps
  // them from reaching the next row.
  explicit TPainterCanvas(QPainter& painter) : FPainter(painter) { FPainter.save(); }
  ~TPainterCanvas() override { FPainter.restore(); }

  int TextRight() const { return FTextRight; }

  void FillRect(const TRect& rect) override {
    FPainter.fillRect(ToQRect(rect), ToQColor(BrushColor));
  }

  void TextOut(int x, int y, std::u16string_view text) override {
    FPainter.setFont(ToQFont(Font));
    FPainter.setPen(ToQColor(Font.Color));
    const QFontMetrics metrics = FPainter.fontMetrics();
    // The platform's y is the top of the text, while QPainter wants the baseline.
    FPainter.drawText(x, y + metrics.ascent(), ToQString(text));
    FTextRight = std::max(FTextRight, x + metrics.horizontalAdvance(ToQString(text)));
  }

  void DrawFocusRect(const TRect& rect) override {
    FPainter.setPen(QPen(ToQColor(Font.Color), 1, Qt::DotLine));
    // A pen one pixel wide draws a rectangle one pixel larger than its size, so this keeps the
    // line inside.
    FPainter.drawRect(ToQRect(rect).adjusted(0, 0, -1, -1));
  }

 private:
  QPainter& FPainter;
  int FTextRight = 0;
};

}  // namespace

class TListWidget::TDelegate : public QAbstractItemDelegate {
 public:
  explicit TDelegate(TListWidget& widget) : QAbstractItemDelegate(&widget), FWidget(widget) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    FWidget.Draw(*painter, index.row(), option.rect);
  }

  QSize sizeHint(const QStyleOptionViewItem& /*option*/,
                 const QModelIndex& /*index*/) const override {
    return {1, FWidget.FList.ItemHeight()};
  }

 private:
  TListWidget& FWidget;
};

TListWidget::TListWidget(TListBox& list, QWidget* parent) : QListWidget(parent), FList(list) {
  setItemDelegate(new TDelegate(*this));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  if (list.BorderStyle() == bsNone) setFrameShape(NoFrame);
  connect(this, &QListWidget::currentRowChanged, [this](int row) { FList.SetItemIndex(row); });
  connect(this, &QListWidget::doubleClicked, [this] {
    if (FList.OnDblClick) RunHandler(FList.OnDblClick);
  });
}

void TListWidget::ShowItems() {
  // Otherwise clear() would report row -1 and overwrite the list box's index before it is read
  // below.
  const QSignalBlocker quiet(this);
  // The texts are not drawn, but let the user type an item's first letters.
  QStringList texts;
  for (const TListItem& entry : FList.Items()) texts.append(ToQString(entry.Text));
  if (texts.size() != count()) {
    clear();
    addItems(texts);
  }
  setCurrentRow(FList.ItemIndex());
  viewport()->update();
}

QSize TListWidget::minimumSizeHint() const {
  // A painter needs something to paint on. The pixels are thrown away, and only the right edges
  // count.
  QPixmap nowhere(1, 1);
  QPainter painter(&nowhere);
  int right = 0;
  for (int index = 0; index < count(); ++index) right = std::max(right, Draw(painter, index, {}));
  return {right + verticalScrollBar()->sizeHint().width() + 2 * frameWidth() + 2,
          FList.ItemHeight()};
}

int TListWidget::Draw(QPainter& painter, int index, const QRect& rect) const {
  if (FDrawingFailed) return 0;
  TPainterCanvas canvas(painter);
  const bool selected = index == FList.ItemIndex();
  try {
    // QRect's right and bottom lie inside it, the platform's just outside. An empty QRect ends at
    // -1 and so becomes all zeros.
    FList.DrawItem(canvas, index, {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1},
                   {selected, selected && hasFocus()});
  } catch (...) {
    // Once, and later: a box can't open during painting, and would cause more of it.
    FDrawingFailed = true;
    QTimer::singleShot(0, this, [error = std::current_exception()] {
      RunHandler([&] { std::rethrow_exception(error); });
    });
  }
  return canvas.TextRight();
}

}  // namespace Host
