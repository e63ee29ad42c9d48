/*
 * Wraps a form in a QDialog. The constructor builds the form's widgets, then sizes and places the
 * window around them; a change of the form that leaves it with a modal result accepts the dialog,
 * and the destructor writes a changed size back to the form.
 */
#include "host/window/FormDialog.h"

#include <QApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "host/window/ControlWidgets.h"
#include "host/window/Conversions.h"

namespace Host {

using namespace Platform;

namespace {

QRect WithinScreen(QRect rect, const QWidget& parent) {
  // A corner that lies on no screen falls back to the parent's screen.
  const QScreen* screen = QApplication::screenAt(rect.topLeft());
  const QRect room = (screen ? screen : parent.screen())->availableGeometry();
  rect.moveRight(std::min(rect.right(), room.right()));
  rect.moveBottom(std::min(rect.bottom(), room.bottom()));
  // Left and top come last, so a window larger than the screen keeps its top left corner in view.
  rect.moveTo(std::max(rect.left(), room.left()), std::max(rect.top(), room.top()));
  return rect;
}

}  // namespace

TFormDialog::TFormDialog(TForm& form, QWidget& parent) : QDialog(&parent), FForm(form) {
  TCreateParams params;
  form.CreateParams(params);
  const bool sizeable = (params.Style & WS_THICKFRAME) != 0;
  setWindowTitle(ToQString(form.Text()));
  setWindowFlag(Qt::FramelessWindowHint, form.BorderStyle() == bsNone);

  // The sizing frame is a margin in which the window's own colour shows, and a grip.
  const QMargins frame = QMargins() + (sizeable ? 1 : 0);
  QPalette colors = palette();
  colors.setColor(QPalette::Window, Qt::gray);
  setPalette(colors);

  QWidget* content = CreateWidgets(form, *this, [this] {
    if (FForm.ModalResult() != mrNone) accept();
  });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(frame);
  layout->addWidget(content);
  setSizeGripEnabled(sizeable);
  FocusFirstWidget(*content);

  const TBounds& bounds = form.Bounds();
  // The form's bounds are those of the content, so a sizing frame turns 300 by 200 into 302 by
  // 202. The destructor takes the same margins off again.
  FFirstSize = QSize(bounds.Width, bounds.Height).grownBy(frame).expandedTo(minimumSizeHint());
  setGeometry(WithinScreen({QPoint(bounds.Left, bounds.Top), FFirstSize}, parent));
  if (!sizeable) setFixedSize(FFirstSize);
}

TFormDialog::~TFormDialog() {
  // Compared with the size first shown, not with the form's bounds, so growth to fit the content
  // is not stored as the user's choice.
  if (size() == FFirstSize) return;
  const QSize client = size().shrunkBy(layout()->contentsMargins());
  FForm.SetBounds({FForm.Bounds().Left, FForm.Bounds().Top, client.width(), client.height()});
}

}  // namespace Host
