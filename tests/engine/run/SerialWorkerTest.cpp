// The one worker thread type: work in order, batches that wait, and an exit
// that never hangs on a piece that does.
#include "engine/run/SerialWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

TEST(SerialWorker, RunsWorkInTheOrderItCameAndWaitIdleSeesItAllDone) {
  std::vector<int> order;  // touched only by the worker until WaitIdle returns
  eng::SerialWorker worker;
  for (int i = 0; i < 50; ++i) worker.Post([&order, i] { order.push_back(i); });
  worker.WaitIdle();
  ASSERT_EQ(order.size(), 50u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(order[i], i);
}

TEST(SerialWorker, DelayedWorkWaitsItsTimeUnlessTheWorkerIsAskedToFinish) {
  std::atomic<Clock::time_point> ranAt{};
  eng::SerialWorker worker;
  const Clock::time_point posted = Clock::now();
  worker.PostAfter(100ms, [&] { ranAt = Clock::now(); });
  worker.Post([] {});  // behind it: order holds
  while (ranAt.load() == Clock::time_point{}) std::this_thread::sleep_for(1ms);
  EXPECT_GE(ranAt.load() - posted, 100ms);

  // A flush, a stop and the destructor do not sit out a delay.
  std::atomic<int> ran{0};
  worker.PostAfter(std::chrono::hours(1), [&] { ++ran; });
  worker.WaitIdle();
  EXPECT_EQ(ran, 1);
  worker.PostAfter(std::chrono::hours(1), [&] { ++ran; });
  EXPECT_TRUE(worker.StopWithin(std::chrono::minutes(1)));
  EXPECT_EQ(ran, 2);
  {
    eng::SerialWorker other;
    other.PostAfter(std::chrono::hours(1), [&] { ++ran; });
  }
  EXPECT_EQ(ran, 3);
}

TEST(SerialWorker, AStuckPieceDoesNotHoldTheStopAndWhatWaitedBehindItIsDropped) {
  struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false, open = false, left = false;
  };
  auto gate = std::make_shared<Gate>();
  auto later = std::make_shared<std::atomic<bool>>(false);
  eng::SerialWorker worker;
  worker.Post([gate] {
    std::unique_lock lock(gate->mutex);
    gate->entered = true;
    gate->changed.notify_all();
    gate->changed.wait(lock, [&] { return gate->open; });
    gate->left = true;
    gate->changed.notify_all();
  });
  worker.Post([later] { *later = true; });
  {
    std::unique_lock lock(gate->mutex);
    ASSERT_TRUE(gate->changed.wait_for(lock, 30s, [&] { return gate->entered; }));
  }
  EXPECT_FALSE(worker.StopWithin(20ms));
  worker.Post([later] { *later = true; });  // after the stop: dropped
  std::unique_lock lock(gate->mutex);
  gate->open = true;
  gate->changed.notify_all();
  gate->changed.wait(lock, [&] { return gate->left; });
  lock.unlock();
  std::this_thread::sleep_for(20ms);  // room for a wrongly kept piece to run
  EXPECT_FALSE(*later);
}

}  // namespace
