// What a frame costs on the real content at 1280 x 720 on the headless software
// renderer, every figure from one run so they compare as ratios:
//   rest1_ms          median frame of the table at rest with one hand (drawn)
//   r0_* / r3_*       worst and median frame of a whole 100-hand round (deal, two
//                     holds, draw, presentation) at draw speeds 0 and 3 (drawn)
//   worst_x_rest      the worse of the two rounds' worst frames over rest1_ms
//   update_worst_ms   the worst frame of the same rounds not drawn: update only
//   dbl_ms            the double-up waiting for a pick, a frame as the window
//                     runs it (composed, drawn only when it changed)
//   dbl_drawn_pct     how many of those frames were drawn
//   dbl_area_pct      how much of the screen they drew, on average
//   load_worst_ms     the longest frame from the start to the wheel (drawn)
//   to_table_worst_ms the longest frame from choosing a game to the table (drawn)
//   peak_MB           the peak memory of a fresh process from its start to the
//                     wheel (VmHWM): taken in the first repetition only, as
//                     later ones start with the fonts' glyphs and the freed
//                     heap that earlier ones left in the process
// Frames are timed in the CPU time of the thread (everything runs on it), which
// a shared machine disturbs far less than the wall clock.
// Run with --benchmark_repetitions=3 for medians of three.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench/peak_memory.h"
#include "content/content.h"
#include "content/scenes.h"
#include "core/data.h"
#include "core/post_man.h"
#include "core/scene_load.h"
#include "engine/app/log.h"
#include "engine/app/screen.h"
#include "engine/render/render_device.h"
#include "presentation/game_selector.h"
#include "table/bet_manager.h"
#include "table/card_manager.h"
#include "table/double_up_manager.h"
#include "tests/support/msg_spy.h"
#include "tests/support/test_world.h"

namespace {

using bench_support::PeakMB;

// Milliseconds of CPU time the thread has used.
double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

double Worst(const std::vector<double>& ms) { return ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end()); }

double Median(std::vector<double> ms) {
  if (ms.empty()) return 0.0;
  std::nth_element(ms.begin(), ms.begin() + static_cast<long>(ms.size() / 2), ms.end());
  return ms[ms.size() / 2];
}

// The game from its loading scene, every frame timed.
struct Game {
  testing_support::TestWorld world;
  testing_support::MsgSpy* spy = nullptr;
  std::vector<double> frameMs;
  double toTableWorst = 0.0;

  explicit Game(bool drawn) {
    engine::Log::SetQuiet(true);
    engine::Screen::SetSize(1280, 720);
    content::RegisterAll();
    world.EnableRendering(drawn);
    brassmoor::SceneLoad::SetClock(nullptr);  // loads as the game does, a share of each frame
    world.scene().LoadScene(content::kLoadingScene);
    for (int i = 0; i < 300 && !brassmoor::PostMan::instance; ++i) Frame();  // loading takes a share of each frame
    spy = world.scene().CreateObject("spy")->AddComponent<testing_support::MsgSpy>();
    Until("MenuReady", 900);
  }
  ~Game() { engine::Screen::Reset(); }

  void Frame() {
    const double t0 = CpuMs();
    world.Frame();
    frameMs.push_back(CpuMs() - t0);
  }
  void Until(const std::string& key, int frames) {
    for (int i = 0; i < frames && !spy->Heard(key); ++i) Frame();
  }
  void UntilTrue(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) Frame();
  }
  void Send(const std::string& key) {
    brassmoor::PostMan::instance->SendMessage(key);
    Frame();
  }
  void ToTable(int hands) {
    frameMs.clear();
    brassmoor::GameSelector::instance->SelectGame(nullptr);
    Until("GameReady", 900);
    toTableWorst = Worst(frameMs);
    world.Frames(5);
    for (int i = 0; i < 8 && brassmoor::BetManager::instance->GetLines() != hands; ++i) Send("LineAddButtonUp");
    world.Frames(3);
  }
  void Round(int speed) {
    brassmoor::CardManager& table = *brassmoor::CardManager::instance;
    table.SetDrawSpeed(speed);
    spy->Clear();
    Send("DealButtonUp");
    UntilTrue([&] { return table.gameState == brassmoor::CardManager::GameState::WAIT_FOR_DRAW; }, 300);
    world.TapKey(engine::KeyCode::Alpha1);
    world.TapKey(engine::KeyCode::Alpha2);
    Send("DrawButtonUp");
    Until("RoundFinished", 40000);
  }
};

void BM_FrameCost(benchmark::State& state) {
  for (auto _ : state) {
    double loadWorst = 0.0, peak = 0.0;
    bench_support::ResetPeak();
    {
      Game game(true);
      loadWorst = Worst(game.frameMs);
      static const double firstPeak = PeakMB();
      peak = firstPeak;
    }
    double rest1 = 0.0, toTable = 0.0;
    {
      Game game(true);
      game.ToTable(1);
      toTable = game.toTableWorst;
      game.Round(3);
      game.frameMs.clear();
      for (int i = 0; i < 60; ++i) game.Frame();
      rest1 = Median(game.frameMs);
    }
    double worst[4] = {0, 0, 0, 0}, median[4] = {0, 0, 0, 0};
    for (int speed : {0, 3}) {
      Game game(true);
      game.ToTable(100);
      game.frameMs.clear();
      game.Round(speed);
      worst[speed] = Worst(game.frameMs);
      median[speed] = Median(game.frameMs);
    }
    double updateWorst = 0.0;
    for (int speed : {0, 3}) {
      Game game(false);
      game.ToTable(100);
      game.frameMs.clear();
      game.Round(speed);
      updateWorst = std::max(updateWorst, Worst(game.frameMs));
    }
    double dblMs = 0.0, dblDrawn = 0.0, dblArea = 0.0;
    {
      Game game(false);
      game.ToTable(1);
      brassmoor::Data::instance->score = 50000;
      brassmoor::Data::instance->win = 1000;
      game.Send("DoubleButtonUp");
      brassmoor::DoubleUpManager* dbl = brassmoor::DoubleUpManager::instance.get();
      game.UntilTrue([&] { return dbl && dbl->gameState == brassmoor::DoubleUpManager::GameState::Draw; }, 120);
      game.world.Frames(30);  // the dealer's card turned
      engine::RenderDevice* device = game.world.backend().canvas().device();
      device->RenderFrameIfChanged(game.world.scene());
      constexpr int kFrames = 150;
      int drawn = 0;
      long pixels = 0;
      const double t0 = CpuMs();
      for (int i = 0; i < kFrames; ++i) {
        game.world.Frame();
        if (device->RenderFrameIfChanged(game.world.scene())) ++drawn;
        pixels += device->lastFrame().drawnPixels;
      }
      dblMs = (CpuMs() - t0) / kFrames;
      dblDrawn = 100.0 * drawn / kFrames;
      dblArea = 100.0 * static_cast<double>(pixels) / (static_cast<double>(kFrames) * 1280.0 * 720.0);
    }
    state.counters["rest1_ms"] = rest1;
    state.counters["r0_worst_ms"] = worst[0];
    state.counters["r0_median_ms"] = median[0];
    state.counters["r3_worst_ms"] = worst[3];
    state.counters["r3_median_ms"] = median[3];
    state.counters["worst_x_rest"] = rest1 > 0.0 ? std::max(worst[0], worst[3]) / rest1 : 0.0;
    state.counters["update_worst_ms"] = updateWorst;
    state.counters["dbl_ms"] = dblMs;
    state.counters["dbl_drawn_pct"] = dblDrawn;
    state.counters["dbl_area_pct"] = dblArea;
    state.counters["load_worst_ms"] = loadWorst;
    state.counters["to_table_worst_ms"] = toTable;
    state.counters["peak_MB"] = peak;
  }
}
BENCHMARK(BM_FrameCost)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
