#pragma once

#include <QSocketNotifier>
#include <functional>

namespace Host {

// While it lives, Qt's event loop serves Platform::Synchronize.
class TSynchronizeListener {
 public:
  TSynchronizeListener();
  ~TSynchronizeListener();

  // Called after each round of requests, and when a background thread has finished.
  std::function<void()> OnWake;

 private:
  int FEvent;
  QSocketNotifier FNotifier;
};

}  // namespace Host
