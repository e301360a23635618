// Engine cost of one frame, headless and without drawing: 2,000 sprite
// objects, 200 behaviours with an Update, 100 running tweens and 50 routines
// waiting in game time.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/EngineTypes.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/run/Behaviour.h"

namespace {

// Fills a world that has no renderer with a fixed load and times Step alone. Setup and one untimed
// Step come before the measured loop, so Start calls and the first run of the coroutines stay out
// of the result. Scripts, coroutines and tweens sit on separate index ranges, so no object carries
// two of them. The counters are read after the loop and tell how many tweens and routines were
// still alive.
class Spinner : public eng::Behaviour {
 public:
  void Update() override { transform()->localEulerAngles.z += 1; }
};

class Sleeper : public eng::Behaviour {
 public:
  void Start() override { StartCoroutine(Nap()); }
  eng::Routine Nap() {
    // At 1/60 s a step this sleeps for about 216,000 steps, then simply waits again.
    for (;;) co_await eng::WaitForSeconds{3600};
  }
};

void BM_EngineFrame(benchmark::State& state) {
  eng::Log::SetEcho(false);
  eng::RegisterEngineTypes();
  eng::TypeRegistry::Instance().Register<Spinner>("BenchSpinner");
  eng::TypeRegistry::Instance().Register<Sleeper>("BenchSleeper");
  eng::Engine world;
  auto sprite = std::make_shared<eng::Sprite>();
  std::vector<eng::GameObject*> groups;
  for (int g = 0; g < 20; ++g) groups.push_back(world.CreateObject("group" + std::to_string(g)));
  for (int i = 0; i < 2000; ++i) {
    auto* o = world.CreateObject("sprite" + std::to_string(i), groups[static_cast<size_t>(i % 20)]);
    // Lays the sprites out 50 to a row: number 137 lands in column 37, row 2, at (3.7, 0.2).
    o->transform().localPosition = {static_cast<float>(i % 50) * 0.1f, static_cast<float>(i / 50) * 0.1f, 0};
    auto* sr = o->AddComponent<eng::SpriteRenderer>();
    sr->sprite = sprite;
    sr->sortingOrder = i % 7;
    if (i < 200) o->AddComponent<Spinner>();
    if (i >= 200 && i < 250) o->AddComponent<Sleeper>();
    if (i >= 300 && i < 400)
      world.tweens().Scale(o, {2, 2, 1}, 1.f).SetLoops(-1, eng::LoopType::PingPong).SetEase(eng::Ease::InOutSine);
  }
  world.Step(1.f / 60);  // Starts run once
  for (auto _ : state) world.Step(1.f / 60);
  state.counters["tweens"] = static_cast<double>(world.tweens().active());
  state.counters["routines"] = static_cast<double>(world.scheduler().running());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
