#include "host/window/KeyPlayer.h"

#include <QEventLoop>
#include <QTimer>
#include <utility>

#include "platform/controls/StandardControls.h"
#include "platform/runtime/Encoding.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Threads.h"

namespace Host {

using namespace Platform;

namespace {

// Keeps what is written, with a blank between the pieces.
class TTextCanvas : public TCanvas {
 public:
  void FillRect(const TRect& /*rect*/) override {}
  void DrawFocusRect(const TRect& /*rect*/) override {}
  void TextOut(int /*x*/, int /*y*/, std::u16string_view text) override {
    Line += Concat(Line.empty() ? u"" : u" ", text);
  }

  std::u16string Line;
};

}  // namespace

TKeyPlayer::TKeyPlayer(TMainWindow& window, std::ostream& output)
    : FWindow(window), FOutput(output) {
  window.OnMessage = [this](std::u16string_view line) { Print(line); };
  window.OnForm = [this](const TForm& form) { PrintLists(form); };
  window.OnMessageBox = [this](QMessageBox& box) {
    Print(box.text().toStdU16String());
    if (box.icon() == QMessageBox::Critical) FShowedErrorBox = true;
    QMetaObject::invokeMethod(&box, "reject", Qt::QueuedConnection);
  };
}

TKeyPlayer::~TKeyPlayer() {
  FWindow.OnMessage = nullptr;
  FWindow.OnForm = nullptr;
  FWindow.OnMessageBox = nullptr;
}

// A key that opens a dialog returns only when that has closed. So each step is a timer's, which is
// started before the key is sent and fires in whichever loop runs next.
void TKeyPlayer::Play(const std::vector<TKeyStroke>& keys, std::function<void(QWidget&)> inspect) {
  QEventLoop loop;
  QTimer step;
  step.setSingleShot(true);
  auto next = keys.begin();
  QObject::connect(&step, &QTimer::timeout, [&] {
    if (BackgroundThreadsRunning()) return;
    step.start();
    QDialog* dialog = FWindow.TopDialog();
    if (dialog && (!dialog->isVisible() || qobject_cast<QMessageBox*>(dialog))) return;

    if (next != keys.end()) {
      SendKey(FWindow.TopWindow(), *next++);
    } else if (inspect) {
      std::exchange(inspect, nullptr)(FWindow.TopWindow());
    } else if (dialog) {
      dialog->reject();
    } else {
      loop.quit();
    }
  });

  FWindow.Listener().OnWake = [&] { step.start(); };
  step.start();
  loop.exec();
  FWindow.Listener().OnWake = nullptr;
}

void TKeyPlayer::Print(std::u16string_view line) { FOutput << ToUtf8(line) << std::endl; }

void TKeyPlayer::PrintLists(const TControl& control) {
  if (const auto* list = dynamic_cast<const TListBox*>(&control)) {
    for (int index = 0; index < std::ssize(list->Items()); ++index) {
      TTextCanvas canvas;
      list->DrawItem(canvas, index, {}, {});
      Print(canvas.Line);
    }
  }
  for (const TControl* child : control.Controls()) PrintLists(*child);
}

}  // namespace Host
