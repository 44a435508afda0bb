// The card table on the real content at 1280 x 720 on the headless software
// renderer, every frame drawn:
//   BM_BuildFaceSheet   one design's faces built from scratch (render, copy, cut);
//                       counter sheet_MB is the sheet's memory.
//   BM_Deal100Hands     the deal and draw of a 100-hand round at draw speed 0
//                       (500 cards spinning at once); counters worst_ms / median_ms.
//   BM_Round100Hands    a whole 100-hand round (deal, two holds, draw, presentation)
//                       at speeds 0 and 3; counters worst_ms, median_ms, peak_MB.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/peak_memory.h"
#include "content/content.h"
#include "content/scenes.h"
#include "core/post_man.h"
#include "engine/app/application.h"
#include "engine/app/log.h"
#include "engine/app/screen.h"
#include "engine/app/system_info.h"
#include "engine/render/texture.h"
#include "presentation/game_selector.h"
#include "table/bet_manager.h"
#include "table/card_manager.h"
#include "table/sprite_create_test.h"
#include "tests/support/msg_spy.h"
#include "tests/support/test_world.h"

namespace {

using bench_support::PeakMB;

struct Table {
  testing_support::TestWorld world;
  testing_support::MsgSpy* spy = nullptr;
  std::vector<double> frameMs;

  Table() {
    engine::Log::SetQuiet(true);
    engine::Screen::SetSize(1280, 720);
    content::RegisterAll();
    world.scene().LoadScene(content::kLoadingScene);
    for (int i = 0; i < 30 && !brassmoor::PostMan::instance; ++i) world.Frame();
    spy = world.scene().CreateObject("spy")->AddComponent<testing_support::MsgSpy>();
    Until("MenuReady", 600);
    brassmoor::GameSelector::instance->SelectGame(nullptr);
    Until("GameReady", 600);
    world.Frames(5);
    world.EnableRendering(true);
  }
  ~Table() { engine::Screen::Reset(); }
  void Until(const std::string& key, int frames) {
    for (int i = 0; i < frames && !spy->Heard(key); ++i) Frame();
  }
  void Frame() {
    const auto t0 = std::chrono::steady_clock::now();
    world.Frame();
    frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  void Send(const std::string& key) {
    brassmoor::PostMan::instance->SendMessage(key);
    Frame();
  }
  void HundredHands() {
    for (int i = 0; i < 8 && brassmoor::BetManager::instance->GetLines() != 100; ++i) Send("LineAddButtonUp");
    world.Frames(3);
  }
  void Round(int speed, bool presentation) {
    brassmoor::CardManager& table = *brassmoor::CardManager::instance;
    table.SetDrawSpeed(speed);
    spy->Clear();
    Send("DealButtonUp");
    for (int i = 0; i < 300 && table.gameState != brassmoor::CardManager::GameState::WAIT_FOR_DRAW; ++i) Frame();
    world.TapKey(engine::KeyCode::Alpha1);
    world.TapKey(engine::KeyCode::Alpha2);
    Send("DrawButtonUp");
    if (!presentation) {
      for (int i = 0; i < 90; ++i) Frame();
      return;
    }
    Until("RoundFinished", 40000);
  }
  void Report(benchmark::State& state) {
    std::vector<double> sorted = frameMs;
    std::sort(sorted.begin(), sorted.end());
    state.counters["worst_ms"] = sorted.empty() ? 0.0 : sorted.back();
    state.counters["median_ms"] = sorted.empty() ? 0.0 : sorted[sorted.size() / 2];
    state.counters["frames"] = static_cast<double>(sorted.size());
    state.counters["peak_MB"] = PeakMB();
  }
};

void BM_BuildFaceSheet(benchmark::State& state) {
  Table table;
  brassmoor::SpriteCreateTest* builder = brassmoor::SpriteCreateTest::instance.get();
  int n = 0;
  for (auto _ : state) {
    // A design never built: the cache is what a rebuild of a known one skips.
    const std::string design = (n++ % 2 == 0) ? "Large" : "Basic";
    builder->spriteListDict.clear();
    builder->Setup(design);
    while (builder->IsBuilding()) table.world.Frame();
  }
  const engine::Texture* sheet = builder->spriteSheetTex.get();
  state.counters["sheet_MB"] = sheet ? sheet->width() * sheet->height() * 4.0 / 1048576.0 : 0.0;
  state.counters["peak_MB"] = PeakMB();
}
BENCHMARK(BM_BuildFaceSheet)->Unit(benchmark::kMillisecond)->Iterations(4);

void BM_Deal100Hands(benchmark::State& state) {
  if (const char* mem = std::getenv("BENCH_GRAPHICS_MB")) engine::SystemInfo::graphicsMemorySize = std::atoi(mem);
  Table table;
  table.HundredHands();
  for (auto _ : state) {
    table.frameMs.clear();
    table.Round(0, false);
  }
  table.Report(state);
}
BENCHMARK(BM_Deal100Hands)->Unit(benchmark::kMillisecond)->Iterations(1);

// The table at rest on one hand and on a hundred: what the frame costs before anything moves.
void BM_TableAtRest(benchmark::State& state) {
  Table table;
  if (state.range(0) == 100) table.HundredHands();
  table.Round(3, true);
  for (auto _ : state) {
    table.frameMs.clear();
    for (int i = 0; i < 60; ++i) table.Frame();
  }
  table.Report(state);
}
BENCHMARK(BM_TableAtRest)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Round100Hands(benchmark::State& state) {
  Table table;
  table.HundredHands();
  for (auto _ : state) {
    table.frameMs.clear();
    table.Round(static_cast<int>(state.range(0)), true);
  }
  table.Report(state);
}
BENCHMARK(BM_Round100Hands)->Arg(3)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
