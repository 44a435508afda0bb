// The options popup at 1280x720 on the software canvas: one opening and
// closing (slide in, settle, slide out; counters: the mean and the worst frame
// of the slides, in ms), and one frame with the popup standing open, drawn and
// found unchanged and skipped, as the window does while the player reads.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "bench/headless_game.h"
#include "core/post_man.h"
#include "engine/render/render_device.h"

namespace {

// One frame through the loop and the renderer; its time in ms.
double TimedFrame(bench_support::HeadlessGame& game) {
  const auto start = std::chrono::steady_clock::now();
  game.loop.RunFrame();
  game.backend.canvas().Render(game.scene);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_OptionsOpenAndClose(benchmark::State& state) {
  bench_support::HeadlessGame game(1280, 720);
  for (int i = 0; i < 300; ++i) game.loop.RunFrame();
  double worst = 0.0, total = 0.0;
  int frames = 0;
  for (auto _ : state) {
    brassmoor::PostMan::instance->SendMessage("OptionsButtonUp");
    for (int i = 0; i < 20; ++i) {  // 0.66 s: the slide-in and the fade
      const double ms = TimedFrame(game);
      worst = std::max(worst, ms);
      total += ms;
      ++frames;
    }
    brassmoor::PostMan::instance->SendMessage("CancelButtonUp", std::string("OptionsMenu"));
    for (int i = 0; i < 20; ++i) {
      const double ms = TimedFrame(game);
      worst = std::max(worst, ms);
      total += ms;
      ++frames;
    }
  }
  state.counters["meanFrameMs"] = frames ? total / frames : 0.0;
  state.counters["worstFrameMs"] = worst;
}

void PopupOpen(benchmark::State& state, bool skipUnchanged) {
  bench_support::HeadlessGame game(1280, 720);
  for (int i = 0; i < 300; ++i) game.loop.RunFrame();
  brassmoor::PostMan::instance->SendMessage("OptionsButtonUp");
  for (int i = 0; i < 60; ++i) game.loop.RunFrame();
  engine::RenderDevice* device = game.backend.canvas().device();
  for (auto _ : state) {
    game.loop.RunFrame();
    if (skipUnchanged)
      device->RenderFrameIfChanged(game.scene);
    else
      game.backend.canvas().Render(game.scene);
  }
  state.counters["drawCalls"] = device->lastFrame().drawCalls;
  state.counters["skipped"] = device->lastFrame().skipped ? 1 : 0;
}

void BM_OptionsStandingOpenDrawn(benchmark::State& state) { PopupOpen(state, false); }
void BM_OptionsStandingOpenUnchanged(benchmark::State& state) { PopupOpen(state, true); }

}  // namespace

BENCHMARK(BM_OptionsOpenAndClose)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OptionsStandingOpenDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OptionsStandingOpenUnchanged)->Unit(benchmark::kMicrosecond);
