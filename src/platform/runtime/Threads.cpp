/*
 * Hands calls from background threads to the main thread and lets the main thread wait for those
 * threads without a deadlock. Synchronize queues a pointer to a request on its own stack and
 * sleeps until it is done; ServeUntil runs queued requests until its condition holds. Waiters with
 * different conditions share one mutex and one condition variable, so changes are announced with
 * notify_all.
 */
#include "platform/runtime/Threads.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <iostream>
#include <mutex>
#include <utility>

namespace Platform {
namespace {

struct TRequest {
  const std::function<void()>& Procedure;
  std::exception_ptr Error{};
  bool Done = false;
};

const std::thread::id MainThread = std::this_thread::get_id();

// Guards all below, every request's Done and every thread's FFinished.
std::mutex Mutex;
std::condition_variable Changed;
std::deque<TRequest*> Requests;
std::function<void()> Wake;
int RunningThreads = 0;

void WakeMainThread() {
  Changed.notify_all();
  // Runs with Mutex held, so Wake must not call a function here that locks it.
  if (Wake) Wake();
}

template <class Condition>
void ServeUntil(Condition condition) {
  std::unique_lock lock(Mutex);
  while (true) {
    Changed.wait(lock, [&] { return condition() || !Requests.empty(); });
    if (condition()) return;
    TRequest& request = *Requests.front();
    Requests.pop_front();

    // The procedure may itself start a TThread or call BackgroundThreadsRunning, which lock Mutex.
    lock.unlock();
    try {
      request.Procedure();
    } catch (...) {
      request.Error = std::current_exception();
    }
    lock.lock();
    // Once the lock is released after this, Synchronize may return and destroy the request.
    request.Done = true;
    Changed.notify_all();
  }
}

}  // namespace

void Synchronize(const std::function<void()>& procedure) {
  if (std::this_thread::get_id() == MainThread) return procedure();

  TRequest request{procedure};
  std::unique_lock lock(Mutex);
  Requests.push_back(&request);
  WakeMainThread();
  Changed.wait(lock, [&] { return request.Done; });
  if (request.Error) std::rethrow_exception(request.Error);
}

TThread::TThread(std::function<void(std::stop_token)> procedure) {
  // Held while the thread starts, so that it can't finish before it is counted.
  const std::lock_guard starting(Mutex);
  FThread = std::jthread([this, run = std::move(procedure)](std::stop_token stop) mutable {
    try {
      // The procedure moves into a temporary, so its captures are destroyed before FFinished is
      // set.
      std::exchange(run, nullptr)(std::move(stop));
    } catch (const std::exception& error) {
      std::cerr << "A background thread failed: " << error.what() << '\n';
    }
    const std::lock_guard finishing(Mutex);
    FFinished = true;
    --RunningThreads;
    WakeMainThread();
  });
  ++RunningThreads;
}

TThread::~TThread() {
  FThread.request_stop();
  // A plain join would hang if the procedure were waiting in Synchronize for this thread.
  ServeUntil([this] { return FFinished; });
}

bool TThread::Finished() const {
  const std::lock_guard lock(Mutex);
  return FFinished;
}

void SetWakeMainThread(std::function<void()> wake) {
  const std::lock_guard lock(Mutex);
  Wake = std::move(wake);
  if (!Requests.empty()) WakeMainThread();
}

void CheckSynchronize() {
  ServeUntil([] { return Requests.empty(); });
}

bool BackgroundThreadsRunning() {
  const std::lock_guard lock(Mutex);
  return RunningThreads > 0;
}

void WaitForBackgroundThreads() {
  ServeUntil([] { return RunningThreads == 0; });
}

}  // namespace Platform
