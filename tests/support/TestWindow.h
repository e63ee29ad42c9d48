#pragma once

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "host/window/KeyPlayer.h"
#include "host/window/MainWindow.h"
#include "support/TempDir.h"

// The host's window off screen, in a folder of its own, with a player for its keys. A test that
// uses it links tavrel_window, and loads an add-in with a Host::TAddin that it declares after this.
class TTestWindow {
  // Comes first, since widgets need it.
  struct TOffscreenApplication {
    std::string Words[3] = {"test", "-platform", "offscreen"};
    char* Arguments[4] = {Words[0].data(), Words[1].data(), Words[2].data(), nullptr};
    int Count = 3;
    QApplication Application{Count, Arguments};
  } FApplication;

 public:
  // The settings are the text of the file "host.ini"; what they leave out has its default.
  explicit TTestWindow(std::string_view settings = {})
      : Workspace(Dir.Write("host.ini", settings)) {
    Window.show();
  }

  // Writes a file and opens it in the editor.
  Host::TModule& Open(std::string_view name, std::string_view bytes) {
    return Workspace.Modules().Open(Dir.Write(name, bytes));
  }

  // Plays the keys as --keys does, and gives what was printed since the last call.
  std::string Press(std::u16string_view keys, std::function<void(QWidget&)> inspect = {}) {
    Player.Play(Host::ParseKeys(keys), std::move(inspect));
    return std::exchange(Output, std::ostringstream()).str();
  }

  TTempDir Dir;
  Host::TWorkspace Workspace;
  Host::TMainWindow Window{Workspace};
  std::ostringstream Output;
  Host::TKeyPlayer Player{Window, Output};
};

inline void DoubleClickSecondItem(QWidget& form) {
  QWidget* list = form.findChild<QListWidget*>()->viewport();
  for (const auto type :
       {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick}) {
    QMouseEvent event(type, {9, 25}, {}, Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(list, &event);
  }
}
