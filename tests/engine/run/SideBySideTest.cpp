// Pieces of work side by side: each runs once, its result is there when it is
// waited for or collected, whoever runs it, and a new batch drops what no one took.
#include "engine/run/SideBySide.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace {

std::vector<std::function<void()>> Pieces(int n, std::vector<int>& results, std::atomic<int>& runs) {
  std::vector<std::function<void()>> pieces;
  for (int i = 0; i < n; ++i) pieces.push_back([&results, &runs, i] { results[size_t(i)] = i * i, ++runs; });
  return pieces;
}

TEST(SideBySide, EachPieceRunsOnceAndItsResultIsThereWhenWaitedFor) {
  for (int workers : {0, 1, 7}) {
    SCOPED_TRACE(workers);
    eng::SideBySide side(workers);
    std::vector<int> results(60, -1);
    std::atomic<int> runs{0};
    side.Start(Pieces(60, results, runs));
    // From the back: with the workers on the front ones, the caller takes the last itself.
    for (int i = 59; i >= 0; --i) {
      side.Wait(size_t(i));
      EXPECT_EQ(results[size_t(i)], i * i);
    }
    EXPECT_EQ(runs, 60);
  }
}

TEST(SideBySide, CollectingHandsOutEachPieceNotWaitedForOnceWithItsResult) {
  for (int workers : {0, 3}) {
    SCOPED_TRACE(workers);
    eng::SideBySide side(workers);
    std::vector<int> results(20, -1);
    std::atomic<int> runs{0};
    side.Start(Pieces(20, results, runs));
    side.Wait(5);
    std::vector<int> handed(20, 0);
    for (size_t i; (i = side.Collect()) != eng::SideBySide::kNone;) {
      ASSERT_LT(i, 20u);
      ++handed[i];
      EXPECT_EQ(results[i], int(i * i));
    }
    for (size_t i = 0; i < 20; ++i) EXPECT_EQ(handed[i], i == 5 ? 0 : 1) << i;
    EXPECT_EQ(runs, 20);
  }
}

TEST(SideBySide, ANewBatchDropsThePiecesNoOneTook) {
  eng::SideBySide side(0);  // no threads: a piece runs only when waited for
  std::vector<int> first(3, -1), second(2, -1);
  std::atomic<int> firstRuns{0}, secondRuns{0};
  side.Start(Pieces(3, first, firstRuns));
  side.Wait(1);
  side.Start(Pieces(2, second, secondRuns));
  side.Wait(0), side.Wait(1);
  EXPECT_EQ(firstRuns, 1);
  EXPECT_EQ(first[1], 1);
  EXPECT_EQ(second[1], 1);
  side.Wait(7);  // past the batch: nothing to wait for
}

}  // namespace
