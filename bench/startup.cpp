// The start-up of the game on the headless backend, without drawing: from an
// empty scene to the selector being ready ("MenuReady"), the way the program
// starts (content registered afresh, so every sheet is painted and every clip
// made again). The time includes the cover's two-second intro fade, which the
// fixed 30 fps step runs as 60 frames; "frames" reports how many ran.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/headless_game.h"
#include "content/content.h"
#include "content/scenes.h"
#include "core/post_man.h"
#include "engine/app/application.h"
#include "engine/scene/frame_loop.h"
#include "engine/headless/headless_backend.h"
#include "engine/scene/scene.h"
#include "engine/app/time.h"

namespace {

class MenuReadyWatch : public brassmoor::MsgReceiver {
 public:
  bool heard = false;
  void Start() override { brassmoor::PostMan::instance->Register(this); }
  bool OnMessage(const brassmoor::Msg& msg) override {
    if (msg.type == "MenuReady") heard = true;
    return false;
  }
};

void RunToMenuReady(benchmark::State& state, int width, int height) {
  int frames = 0;
  for (auto _ : state) {
    bench_support::HeadlessGame game(width, height);
    engine::Scene& scene = game.scene;
    engine::FrameLoop& loop = game.loop;
    MenuReadyWatch* watch = nullptr;
    frames = 0;
    while (!(watch && watch->heard) && frames < 1000) {
      loop.RunFrame();
      ++frames;
      if (!watch && brassmoor::PostMan::instance) watch = scene.CreateObject("watch")->AddComponent<MenuReadyWatch>();
    }
    benchmark::DoNotOptimize(watch);
  }
  state.counters["frames"] = frames;
}

void BM_StartToMenuReadyLandscape(benchmark::State& state) { RunToMenuReady(state, 1280, 720); }
void BM_StartToMenuReadyPortrait(benchmark::State& state) { RunToMenuReady(state, 540, 900); }

BENCHMARK(BM_StartToMenuReadyLandscape)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StartToMenuReadyPortrait)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
