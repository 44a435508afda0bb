// A drawn frame of the real table with its pay tables, at 1280 x 720 on the
// headless backend: the one-hand board (its camera draws the lines into a texture
// every frame) after a win, and the many-hands cells after 100 hands hit. One
// iteration is one frame; "worst_ms" is the slowest frame measured.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "catalogue/paytable_manager.h"
#include "bench/headless_game.h"
#include "content/content.h"
#include "content/scenes.h"
#include "core/post_man.h"
#include "engine/app/time.h"
#include "engine/headless/headless_backend.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"
#include "presentation/game_selector.h"

namespace {

class Watch : public brassmoor::MsgReceiver {
 public:
  bool menuReady = false, gameReady = false;
  void Start() override { brassmoor::PostMan::instance->Register(this); }
  bool OnMessage(const brassmoor::Msg& msg) override {
    menuReady = menuReady || msg.type == "MenuReady";
    gameReady = gameReady || msg.type == "GameReady";
    return false;
  }
};

void RunTable(benchmark::State& state, int hands, bool withViews = true) {
  bench_support::HeadlessGame game(1280, 720);
  engine::HeadlessBackend& backend = game.backend;
  engine::Scene& scene = game.scene;
  engine::FrameLoop& loop = game.loop;
  Watch* watch = nullptr;
  for (int i = 0; i < 2000 && !(watch && watch->gameReady); ++i) {
    loop.RunFrame();
    if (!watch && brassmoor::PostMan::instance) watch = scene.CreateObject("watch")->AddComponent<Watch>();
    if (watch && watch->menuReady && brassmoor::GameSelector::instance) {
      brassmoor::GameSelector::instance->SelectGame(nullptr);
      watch->menuReady = false;
    }
  }
  brassmoor::PostMan::instance->SendMessage("NewCoinValue", 5);
  brassmoor::PostMan::instance->SendMessage("NewLineValue", hands);
  loop.RunFrame();
  loop.RunFrame();
  brassmoor::PaytableManager* manager = brassmoor::PaytableManager::instance.get();
  for (int i = 0; i < hands; ++i) manager->ShowWin(i % 3 ? "Jacks or Better" : "Flush", 5);
  if (!withViews)
    for (const char* view : {"paytableSingle", "paytableMulti"})
      if (engine::GameObject* go = scene.Find(view)) go->SetActive(false);
  backend.SetRenderEveryFrame(true);
  loop.RunFrame();
  double worst = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    loop.RunFrame();
    worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["worst_ms"] = worst;
}

void BM_OneHandBoardFrame(benchmark::State& state) { RunTable(state, 1); }
void BM_ManyHandsCellsFrame(benchmark::State& state) { RunTable(state, 100); }
// The same table without its pay tables, for comparison.
void BM_TableWithoutPaytablesFrame(benchmark::State& state) { RunTable(state, 100, false); }

BENCHMARK(BM_OneHandBoardFrame)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_ManyHandsCellsFrame)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_TableWithoutPaytablesFrame)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
