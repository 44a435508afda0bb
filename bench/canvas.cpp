// The canvas gallery with a scroll view of 100 rows on the headless backend at
// 1280 x 720. BM_CanvasQuietFrame is a whole frame in which nothing changed (the
// "allocs" counter must stay 0); BM_CanvasScrollingFrame turns the wheel every
// frame; BM_CanvasQuietFrameDrawn adds the software renderer's drawing;
// BM_CanvasLayoutRebuild lays the 100 rows out on request.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/app/log.h"
#include "engine/app/screen.h"
#include "engine/canvas/layout_group.h"
#include "engine/headless/headless_backend.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"
#include "tests/support/canvas_gallery.h"

// The counting operator new below pairs malloc with free; GCC sees through the
// replacement and would call that a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

void* operator new(std::size_t n) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct Gallery {
  explicit Gallery(bool draw) {
    engine::Log::SetQuiet(true);
    engine::Screen::SetSize(1280, 720);
    backend.SetRenderEveryFrame(draw);
    g = testing_support::BuildCanvasGallery(scene, 100);
    loop = std::make_unique<engine::FrameLoop>(scene, backend);
    for (int i = 0; i < 5; ++i) loop->RunFrame();  // warm: glyphs, buffers
  }
  engine::HeadlessBackend backend;
  engine::Scene scene;
  testing_support::CanvasGallery g;
  std::unique_ptr<engine::FrameLoop> loop;
};

void QuietFrames(benchmark::State& state, bool draw) {
  Gallery gallery(draw);
  long frames = 0;
  const long before = gAllocations.load();
  for (auto _ : state) {
    gallery.loop->RunFrame();
    ++frames;
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(gAllocations.load() - before) / static_cast<double>(frames));
  state.counters["quads"] = gallery.g.canvas->lastQuadCount();
}

void BM_CanvasQuietFrame(benchmark::State& state) { QuietFrames(state, false); }
void BM_CanvasQuietFrameDrawn(benchmark::State& state) { QuietFrames(state, true); }

void BM_CanvasScrollingFrame(benchmark::State& state) {
  Gallery gallery(false);
  float direction = -1.0f;
  int n = 0;
  const long before = gAllocations.load();
  for (auto _ : state) {
    gallery.backend.MovePointer(200.0f, 360.0f);
    gallery.backend.Scroll(direction);
    gallery.loop->RunFrame();
    if (++n % 100 == 0) direction = -direction;
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(gAllocations.load() - before) / n);
}

void BM_CanvasLayoutRebuild(benchmark::State& state) {
  Gallery gallery(false);
  engine::RectTransform* content = gallery.g.tabs->content.get();
  for (auto _ : state) {
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    benchmark::DoNotOptimize(content->rect().height);
  }
}

}  // namespace

BENCHMARK(BM_CanvasQuietFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanvasQuietFrameDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanvasScrollingFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanvasLayoutRebuild)->Unit(benchmark::kMicrosecond);
