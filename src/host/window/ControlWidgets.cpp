/*
 * Mirrors a tree of controls as a tree of Qt widgets. CreateWidgets picks a widget by the
 * control's dynamic type, ties the two with a TLink and goes on to the children through
 * CreateChildWidgets, which calls it again for each child it shows. From then on Qt signals carry
 * the user's input into the control, and the control's OnChanged runs the peer's Update to refresh
 * the widget. Where both directions carry a value, the peer stops the echo by comparing, by
 * blocking signals or by choosing a signal that only the user sets off.
 */
#include "host/window/ControlWidgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "host/window/Conversions.h"
#include "host/window/KeyEvents.h"
#include "host/window/ListWidget.h"
#include "platform/controls/Application.h"
#include "platform/controls/StandardControls.h"

namespace Host {

using namespace Platform;

namespace {

// A new widget, and what brings it up to date with its control.
struct TPeer {
  QWidget* Widget;
  std::function<void()> Update = [] {};
  // The palette role that the control's own colour goes to. Widgets that hold text or items to
  // edit or pick fill themselves with Base instead.
  QPalette::ColorRole Background = QPalette::Window;
  // When set, CreateWidgets enlarges the widget to its size hint if the control's bounds are too
  // small for the caption.
  bool FitsCaption = false;
};

// A template because QLabel and the Qt buttons share no base class that has setText.
template <class Widget>
TPeer CaptionPeer(Widget* widget, const TControl& control) {
  return {widget, [widget, &control] { widget->setText(ToQString(control.Text())); },
          QPalette::Window, true};
}

TPeer ButtonPeer(TButton& button, QWidget* parent) {
  auto* widget = new QPushButton(parent);
  QObject::connect(widget, &QPushButton::clicked, [&] { RunHandler([&] { button.Click(); }); });
  return CaptionPeer(widget, button);
}

TPeer RadioButtonPeer(TRadioButton& radio, QWidget* parent) {
  auto* widget = new QRadioButton(parent);
  // A click leaves the keys with the control that had them.
  widget->setFocusPolicy(Qt::TabFocus);
  // This signal also comes from the setChecked below. The test of Checked() keeps such an echo
  // from checking the control again, and a button that goes off reports nothing.
  QObject::connect(widget, &QRadioButton::toggled, [&](bool checked) {
    if (checked && !radio.Checked()) radio.Check();
  });
  TPeer peer = CaptionPeer(widget, radio);
  // The capture copies the caption's Update before the assignment replaces it, so the new function
  // can still call the old one.
  peer.Update = [widget, &radio, showCaption = peer.Update] {
    showCaption();
    widget->setChecked(radio.Checked());
  };
  return peer;
}

TPeer EditPeer(TEdit& edit, QWidget* parent) {
  auto* widget = new QLineEdit(parent);
  // Unlike textChanged, textEdited is not sent for setText, so an update from the control does not
  // come back to it.
  QObject::connect(widget, &QLineEdit::textEdited,
                   [&](const QString& text) { edit.SetText(text.toStdU16String()); });
  const auto update = [widget, &edit] {
    // Setting even the same text would send the cursor to the end, in the midst of the user's
    // typing.
    if (widget->text() != ToQString(edit.Text())) widget->setText(ToQString(edit.Text()));
  };
  return {widget, update, QPalette::Base};
}

TPeer MemoPeer(TMemo& memo, QWidget* parent) {
  auto* widget = new QPlainTextEdit(parent);
  widget->setTabChangesFocus(true);
  if (!memo.WordWrap()) widget->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Not toPlainText, which rewrites no-break spaces.
  const auto shown = [widget] {
    QString text = widget->document()->toRawText();
    // The raw text parts paragraphs with U+2029 and breaks within one with U+2028. Both become
    // '\n', so the result can be compared with the control's text.
    return text.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
  };
  QObject::connect(widget, &QPlainTextEdit::textChanged,
                   [shown, &memo] { memo.SetText(shown().toStdU16String()); });
  const auto update = [widget, shown, &memo] {
    // setPlainText does send textChanged, so without the blocker the control's own text would be
    // written back to it. The comparison below also spares the cursor and the undo history.
    const QSignalBlocker quiet(widget);
    if (shown() != ToQString(memo.Text())) widget->setPlainText(ToQString(memo.Text()));
  };
  return {widget, update, QPalette::Base};
}

TPeer CreatePeer(TControl& control, QWidget* parent) {
  if (auto* button = dynamic_cast<TButton*>(&control)) return ButtonPeer(*button, parent);
  if (auto* radio = dynamic_cast<TRadioButton*>(&control)) return RadioButtonPeer(*radio, parent);
  if (auto* edit = dynamic_cast<TEdit*>(&control)) return EditPeer(*edit, parent);
  if (auto* memo = dynamic_cast<TMemo*>(&control)) return MemoPeer(*memo, parent);
  if (dynamic_cast<TLabel*>(&control)) return CaptionPeer(new QLabel(parent), control);
  if (auto* list = dynamic_cast<TListBox*>(&control)) {
    auto* widget = new TListWidget(*list, parent);
    return {widget, [widget] { widget->ShowItems(); }, QPalette::Base};
  }
  // A control of no kind listed above gets a bare widget, which still takes its colours and holds
  // its children.
  return {new QWidget(parent)};
}

// Ties a control to its widget for as long as that lives, and hands it the widget's keys.
class TLink : public QObject {
 public:
  // The widget is the QObject parent and so deletes the link. The link takes over the control's
  // OnChanged, so a control should have just one set of widgets at a time.
  TLink(TControl& control, TPeer peer, const std::function<void()>& changed)
      : QObject(peer.Widget), FControl(control), FPeer(std::move(peer)) {
    Update();
    FControl.OnChanged = [this, changed] {
      // The widget is refreshed first, so the caller's callback finds it up to date.
      Update();
      if (changed) changed();
    };
    if (FPeer.Widget->focusPolicy() != Qt::NoFocus) FPeer.Widget->installEventFilter(this);
  }
  // The control outlives its widget, and a later change must not reach a deleted link.
  ~TLink() override { FControl.OnChanged = nullptr; }

  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (BelongsToDialog(key)) return false;
    // Stays true unless Offer returns, so a handler cut short by an exception does not leave the
    // key to the widget as well.
    bool consumed = true;
    RunHandler([&] { consumed = Offer(key); });
    return consumed;
  }

 private:
  void Update() {
    QWidget& widget = *FPeer.Widget;
    const TFont font = FControl.Font();
    widget.setFont(ToQFont(font));
    QPalette palette = widget.palette();
    // Labels draw their text with WindowText and edits with Text, so both roles take the font's
    // colour.
    palette.setColor(QPalette::WindowText, ToQColor(font.Color));
    palette.setColor(QPalette::Text, ToQColor(font.Color));
    if (const auto color = FControl.Color()) {
      palette.setColor(FPeer.Background, ToQColor(*color));
      widget.setBackgroundRole(FPeer.Background);
      widget.setAutoFillBackground(true);
    }
    widget.setPalette(palette);
    FPeer.Update();
  }

  // Tab moves the focus, and a dialog around a frame keeps its own Enter and Escape.
  bool BelongsToDialog(const QKeyEvent& event) const {
    const TKey key = VirtualKey(event);
    const TShiftState shift = ShiftState(event);
    // Tab and Shift+Tab are left to Qt, while Ctrl+Tab still goes to the control.
    if (key == u'\t') return (shift & ~ssShift) == 0;
    return (key == vkReturn || key == vkEscape) && shift == 0 &&
           dynamic_cast<TFrame*>(&FControl.Root());
  }

  // Offers the key code first and then, if KeyDown did not use it, the character. For "a" that is
  // KeyDown with 65, then OnKeyPress with 'a'. A handler swallows the character by setting it to
  // 0; true then keeps the key from the widget.
  bool Offer(const QKeyEvent& event) {
    const TKey key = VirtualKey(event);
    if (key != 0 && FControl.KeyDown(key, ShiftState(event))) return true;
    // Qt gives Delete a character, but it types none.
    if (!FControl.OnKeyPress || event.text().isEmpty() || event.key() == Qt::Key_Delete) {
      return false;
    }
    char16_t character = event.text()[0].unicode();
    FControl.OnKeyPress(character);
    return character == 0;
  }

  TControl& FControl;
  TPeer FPeer;
};

void CreateChildWidgets(const TControl& control, QWidget& widget) {
  const std::vector<TControl*> children = control.Controls();
  // A child aligned to the client area fills the parent, so unaligned siblings would lie hidden
  // beneath it and are not made.
  const bool covered = std::any_of(children.begin(), children.end(), [](const TControl* child) {
    return child->Align() == alClient;
  });
  QVBoxLayout* layout = nullptr;
  // The tab order of widgets is the order in which they are made.
  for (TControl* child : children) {
    if (child->Align() == alNone) {
      // The caller's callback is not passed down, so it hears of changes to the root control only.
      if (!covered) CreateWidgets(*child, widget);
      continue;
    }
    // The layout is made only for aligned children. CreateWidgets takes its absence to mean that
    // the children sit at fixed bounds.
    if (!layout) {
      layout = new QVBoxLayout(&widget);
      layout->setContentsMargins({});
      layout->setSpacing(0);
    }
    QWidget* aligned = CreateWidgets(*child, widget);
    if (child->Align() == alClient) {
      // Goes to the top and takes all spare height, wherever it stands among the children. The
      // others keep their own height and stack below it in order.
      layout->insertWidget(0, aligned, 1);
    } else {
      aligned->setFixedHeight(child->Bounds().Height);
      layout->addWidget(aligned, 0, Qt::AlignBottom);
    }
  }
}

}  // namespace

QWidget* CreateWidgets(TControl& control, QWidget& parent, const std::function<void()>& changed) {
  const TPeer peer = CreatePeer(control, &parent);
  // The widget owns the link. It must come before the measuring below, since its first Update sets
  // the font and caption that the size hint depends on.
  new TLink(control, peer, changed);
  CreateChildWidgets(control, *peer.Widget);

  // The bounds were measured for a typeface that may not be the one in use.
  const TBounds& bounds = control.Bounds();
  QSize size(bounds.Width, bounds.Height);
  if (peer.FitsCaption) size = size.expandedTo(peer.Widget->sizeHint());
  peer.Widget->setGeometry({QPoint(bounds.Left, bounds.Top), size});
  if (!peer.Widget->layout() && !control.Controls().empty()) {
    // Without a layout, Qt would not know how much room the children need. right() is the last
    // pixel inside, so children that span 10 to 89 need a width of 90.
    const QRect content = peer.Widget->childrenRect();
    peer.Widget->setMinimumSize(content.right() + 1, content.bottom() + 1);
  }
  return peer.Widget;
}

void FocusFirstWidget(QWidget& parent) {
  // The search meets widgets in the order of their making, parents before their children. If none
  // takes Tab, the focus stays where it is.
  for (QWidget* widget : parent.findChildren<QWidget*>()) {
    if (widget->focusPolicy() & Qt::TabFocus) return widget->setFocus(Qt::TabFocusReason);
  }
}

}  // namespace Host
