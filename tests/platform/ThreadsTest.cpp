/*
 * Checks how background threads hand work to the main thread with Synchronize and how they end. A
 * worker blocks in Synchronize until the main thread serves its request, so the main thread has to
 * wait in calls that serve requests, not in a plain join.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <deque>
#include <memory>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Threads.h"

namespace Platform {
namespace {

TEST(Threads, SynchronizeRunsOnTheMainThreadAndWaits) {
  const std::thread::id main = std::this_thread::get_id();
  int total = 0;
  std::deque<TThread> threads;
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([&](const std::stop_token&) {
      for (int round = 0; round < 100; ++round) {
        std::thread::id served;
        // The plain int needs no lock, because these calls all run on the main thread, one after
        // another: 4 threads times 100 rounds make 400.
        Synchronize([&] {
          served = std::this_thread::get_id();
          ++total;
        });
        EXPECT_EQ(served, main);
      }
      // An exception in the synchronized call comes out in the thread that asked for it.
      EXPECT_THROW(Synchronize([] { Assert(false); }), EAssertionFailed);
    });
  }
  WaitForBackgroundThreads();
  EXPECT_EQ(total, 400);
  EXPECT_TRUE(threads.front().Finished());
}

TEST(Threads, DestroyingOneStopsItWhileItWaitsForTheMainThread) {
  const auto captured = std::make_shared<int>();
  {
    const TThread thread([captured](const std::stop_token& stop) {
      while (!stop.stop_requested()) Synchronize([] {});
      // This request comes after the stop, so the destructor has to go on serving requests until
      // the thread's function returns.
      Synchronize([&] { *captured = 1; });
    });
    EXPECT_FALSE(thread.Finished());
    EXPECT_TRUE(BackgroundThreadsRunning());
  }
  EXPECT_EQ(*captured, 1);
  // The thread's function and its captures are gone too, which leaves one owner.
  EXPECT_EQ(captured.use_count(), 1);
  EXPECT_FALSE(BackgroundThreadsRunning());
}

TEST(Threads, TheHostIsWokenForARequestAndForTheEndEvenAfterAnError) {
  std::atomic<int> wakes = 0;
  SetWakeMainThread([&] { ++wakes; });
  const TThread thread([](const std::stop_token&) { Synchronize([] { Assert(false); }); });
  while (wakes == 0) std::this_thread::yield();
  CheckSynchronize();
  while (wakes == 1) std::this_thread::yield();
  EXPECT_FALSE(BackgroundThreadsRunning());
  // The callback refers to a local variable, so it must not outlive the test.
  SetWakeMainThread(nullptr);
}

}  // namespace
}  // namespace Platform
