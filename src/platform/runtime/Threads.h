#pragma once

#include <functional>
#include <stop_token>
#include <thread>

// The main thread is the one that loaded this library.
namespace Platform {

// Runs the procedure on the main thread and waits for it; what it raises is raised here. Any thread
// may call this, and on the main thread it is a plain call.
void Synchronize(const std::function<void()>& procedure);

// A background thread, started at once and owned by the main thread. An error that leaves the
// procedure ends the thread and is written to standard error.
class TThread {
 public:
  explicit TThread(std::function<void(std::stop_token)> procedure);
  TThread(const TThread&) = delete;
  TThread& operator=(const TThread&) = delete;
  // Asks the procedure to stop and joins the thread, serving Synchronize meanwhile. Afterwards
  // nothing of the procedure is left, so its library may be unloaded.
  ~TThread();

  // Once this is true, the destructor doesn't wait.
  bool Finished() const;

 private:
  bool FFinished = false;
  std::jthread FThread;
};

// The rest is for the host, on the main thread.

// Sets what is called, on any thread, when Synchronize waits or a TThread has finished. It must do
// no more than wake the main thread's loop, which then calls CheckSynchronize.
void SetWakeMainThread(std::function<void()> wake);
void CheckSynchronize();

bool BackgroundThreadsRunning();
// Serves Synchronize until every TThread has finished, for a host without a loop.
void WaitForBackgroundThreads();

}  // namespace Platform
