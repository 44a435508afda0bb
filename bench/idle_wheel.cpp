// One frame of the idle wheel at 1280x720 on the software canvas: the whole
// frame loop plus a frame handed to the renderer ("drawn"), against the same
// frame when it is composed, found unchanged and skipped, as the window does
// while the player only looks ("unchanged"). Counters: draw calls and triangles
// of the frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/headless_game.h"
#include "content/content.h"
#include "content/scenes.h"
#include "engine/headless/headless_backend.h"
#include "engine/render/render_device.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"

namespace {

void IdleWheel(benchmark::State& state, bool skipUnchanged) {
  bench_support::HeadlessGame game(1280, 720);
  engine::HeadlessBackend& backend = game.backend;
  engine::Scene& scene = game.scene;
  engine::FrameLoop& loop = game.loop;
  for (int i = 0; i < 300; ++i) loop.RunFrame();  // past the loading and the wheel's entrance
  engine::RenderDevice* device = backend.canvas().device();
  for (auto _ : state) {
    loop.RunFrame();
    if (skipUnchanged)
      device->RenderFrameIfChanged(scene);
    else
      backend.canvas().Render(scene);
  }
  state.counters["drawCalls"] = device->lastFrame().drawCalls;
  state.counters["triangles"] = device->lastFrame().triangles;
  state.counters["skipped"] = device->lastFrame().skipped ? 1 : 0;
}

void BM_IdleWheelDrawn(benchmark::State& state) { IdleWheel(state, false); }
void BM_IdleWheelUnchanged(benchmark::State& state) { IdleWheel(state, true); }

}  // namespace

BENCHMARK(BM_IdleWheelDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleWheelUnchanged)->Unit(benchmark::kMicrosecond);
