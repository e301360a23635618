/*
 * Checks how coroutines and timed calls on a behaviour are resumed, ended and reported while a
 * test world is stepped. A test starts routines or Invoke calls on one Waiter, advances the world
 * with Frames, then compares the frame numbers in resumedAt or the count in ticks. Both belong to
 * that one Waiter, so the numbers add up over the steps of a test.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/run/Behaviour.h"
#include "engine/run/Time.h"
#include "tests/support/TestWorld.h"

namespace {

class Waiter : public eng::Behaviour {
 public:
  std::vector<long> resumedAt;
  float seconds = 0;
  int ticks = 0;
  eng::Routine Wait(float s) {
    co_await eng::WaitForSeconds{s};
    resumedAt.push_back(world().time().frameCount);
  }
  eng::Routine Loop() {
    for (;;) {
      co_await eng::NextFrame{};
      ++ticks;
    }
  }
  // The negated frame number tells a timed call from a routine's resume in the same list: -31 is a
  // Fire on frame 31, 2 is a Wait that ended on frame 2.
  void Fire() { resumedAt.push_back(-world().time().frameCount); }
  eng::Routine Fails() {
    co_await eng::NextFrame{};
    throw std::runtime_error("no gallery");
  }
  void Boom() { throw std::runtime_error("bad tap"); }
  static void Describe(eng::TypeBuilder<Waiter>& t) { t.Handler("Fire", &Waiter::Fire).Handler("Boom", &Waiter::Boom); }
};

class SchedulerTest : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    eng::TypeRegistry::Instance().Register<Waiter>("SchedulerWaiter");
    w = world.CreateObject("w")->AddComponent<Waiter>();
  }
  Waiter* w = nullptr;
};

TEST_F(SchedulerTest, ZeroWaitAndShortWaitResumeNextFrameNotEarlier) {
  Frames(1);  // frame 1
  w->StartCoroutine(w->Wait(0));
  w->StartCoroutine(w->Wait(0.001f));
  EXPECT_TRUE(w->resumedAt.empty());
  Frames(1);
  EXPECT_EQ(w->resumedAt, (std::vector<long>{2, 2}));
}

TEST_F(SchedulerTest, WaitsInScaledGameTime) {
  world.time().timeScale = 0.5f;
  w->StartCoroutine(w->Wait(1.0f));
  Frames(119, 1.f / 60);  // 0.99 s of game time
  EXPECT_TRUE(w->resumedAt.empty());
  // 119 frames gave 119/120 s; two more give 121/120 s. Going past 120 frames keeps the check off
  // the exact 1.0 s mark, where rounding would decide.
  Frames(2, 1.f / 60);
  EXPECT_EQ(w->resumedAt.size(), 1u);
}

TEST_F(SchedulerTest, DisablingAndStopAllEndRoutines) {
  w->StartCoroutine(w->Loop());
  Frames(3);
  EXPECT_EQ(w->ticks, 3);
  w->SetEnabled(false);
  w->SetEnabled(true);
  Frames(3);
  EXPECT_EQ(w->ticks, 3) << "disabling ended it";
  w->StartCoroutine(w->Loop());
  Frames(1);
  w->StopAllCoroutines();
  Frames(2);
  EXPECT_EQ(w->ticks, 4);
  EXPECT_EQ(world.scheduler().running(), 0u);
}

TEST_F(SchedulerTest, DeactivatingTheObjectEndsRoutines) {
  w->StartCoroutine(w->Loop());
  Frames(1);
  w->gameObject()->SetActive(false);
  w->gameObject()->SetActive(true);
  Frames(2);
  EXPECT_EQ(w->ticks, 1);
}

TEST_F(SchedulerTest, TimedCallsRunAfterTheirDelay) {
  Frames(1);
  // Asked for at 1/60 s, the 0.49 s call falls due at about 0.507 s: frame 30 (0.5 s) is too
  // early, frame 31 (0.517 s) runs it.
  w->Invoke([this] { w->Fire(); }, 0.49f);
  w->Invoke([this] { w->Fire(); }, 0);
  Frames(1);
  EXPECT_EQ(w->resumedAt, (std::vector<long>{-2}));
  Frames(29);  // game time 31/60 s: the 0.49 s call is due
  EXPECT_EQ(w->resumedAt, (std::vector<long>{-2, -31}));
}

TEST_F(SchedulerTest, AThrowingRoutineOrHandlerIsReportedAndEndsAloneWhileTheGameGoesOn) {
  w->gameObject()->name = "Shelf";
  w->StartCoroutine(w->Loop());
  w->StartCoroutine(w->Fails());
  w->Invoke([this] { w->Boom(); }, 0);
  Frames(2);
  EXPECT_TRUE(eng::Log::Contains("Shelf: SchedulerWaiter: routine Fails threw \"no gallery\""));
  EXPECT_TRUE(eng::Log::Contains("Shelf: SchedulerWaiter: timed call threw \"bad tap\""));
  EXPECT_EQ(w->gameObject()->SendMessage("Boom"), 1);
  EXPECT_TRUE(eng::Log::Contains("Shelf: SchedulerWaiter: handler Boom threw \"bad tap\""));
  Frames(3);
  // Two frames before the SendMessage and three after it make five, so the three exceptions cost
  // Loop no tick.
  EXPECT_EQ(w->ticks, 5) << "the other routine keeps running";
  EXPECT_EQ(world.scheduler().running(), 1u);
}

}  // namespace
