#pragma once

#include <QWidget>
#include <functional>
#include <ostream>
#include <vector>

#include "host/window/KeyEvents.h"
#include "host/window/MainWindow.h"

namespace Host {

// Stands in for the user. While it lives it prints every message, every line of a form's lists and
// the text of every message box, and dismisses the boxes.
class TKeyPlayer {
 public:
  TKeyPlayer(TMainWindow& window, std::ostream& output);
  TKeyPlayer(const TKeyPlayer&) = delete;
  TKeyPlayer& operator=(const TKeyPlayer&) = delete;
  ~TKeyPlayer();

  // Presses each key in the topmost window, and in the end cancels the dialogs that are still open.
  // Before each step it waits until no background thread runs. The last argument may look at the
  // topmost window after the last key.
  void Play(const std::vector<TKeyStroke>& keys, std::function<void(QWidget&)> inspect = {});

  bool ShowedErrorBox() const { return FShowedErrorBox; }

 private:
  void Print(std::u16string_view line);
  void PrintLists(const Platform::TControl& control);

  TMainWindow& FWindow;
  std::ostream& FOutput;
  bool FShowedErrorBox = false;
};

}  // namespace Host
