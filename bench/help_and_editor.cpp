// The help popup and the pay-table editor in the running game (headless, 1280 x
// 720, drawn). BM_HelpOpenMostLines: the help popup opened on the game with the
// most wins (13 lines of example hands), from the request to the popup standing;
// "worst_ms" is its slowest frame. BM_EditorWheelDrag: a drag of a digit wheel in
// the editor, from the press to the wheel at rest; "worst_ms" is its slowest frame.
// "worst_cpu_ms" is the slowest frame in CPU time of this thread, which a busy
// machine does not inflate the way it does the wall clock.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>

#include "bench/headless_game.h"
#include "core/game.h"
#include "core/post_man.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll_snap.h"
#include "menus/paytable_editor.h"
#include "menus/paytable_editor_number_scroll.h"
#include "menus/ui_help_menu_paytable.h"
#include "presentation/game_selector.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Game : bench_support::HeadlessGame {
  Game() : HeadlessGame(1280, 720) {
    for (int i = 0; i < 900 && !(brassmoor::GameSelector::instance && brassmoor::Game::instance &&
                                 brassmoor::Game::instance->gameState == brassmoor::Game::GameState::MENU);
         ++i)
      loop.RunFrame();
    for (int i = 0; i < 60; ++i) loop.RunFrame();
    backend.SetRenderEveryFrame(true);
  }
  // One frame, timed; the slowest so far kept.
  void Timed() {
    const auto t0 = Clock::now();
    const double c0 = ThreadCpuMs();
    loop.RunFrame();
    worst = std::max(worst, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    worstCpu = std::max(worstCpu, ThreadCpuMs() - c0);
  }
  static double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
  }
  double worst = 0.0, worstCpu = 0.0;
};

void Post(const std::string& key) {
  if (brassmoor::PostMan* post = brassmoor::PostMan::instance.get()) post->SendMessage(key);
}

void BM_HelpOpenMostLines(benchmark::State& state) {
  Game game;
  brassmoor::GameSelector* selector = brassmoor::GameSelector::instance.get();
  // The game with the most wins, on the wheel.
  for (int i = 0; i < 12 && selector && selector->GetCurrentGameName() != "Deuces Wild Bonus"; ++i) {
    selector->UpdateGameIndex(1);
    for (int f = 0; f < 45; ++f) game.loop.RunFrame();
  }
  for (auto _ : state) {
    Post("HelpButtonUp");
    // Until the popup stands (its fade-in) with the page filled.
    for (int f = 0; f < 20; ++f) game.Timed();
    state.PauseTiming();
    Post("MenuCloseButtonUp");
    for (int f = 0; f < 30; ++f) game.loop.RunFrame();
    // Every opening refills the page.
    if (brassmoor::UIHelpMenuPaytable* page = brassmoor::UIHelpMenuPaytable::instance.get()) page->gameName.clear();
    state.ResumeTiming();
  }
  state.counters["worst_ms"] = game.worst;
  state.counters["worst_cpu_ms"] = game.worstCpu;
}

void BM_EditorWheelDrag(benchmark::State& state) {
  Game game;
  Post("PaytableButtonUp");
  for (int f = 0; f < 40; ++f) game.loop.RunFrame();
  brassmoor::PaytableEditor* editor = brassmoor::PaytableEditor::instance.get();
  if (!editor || !editor->numberScroll || !editor->numberScroll->scrollArray[2]) {
    state.SkipWithError("no editor");
    return;
  }
  engine::ScrollSnap* wheel = editor->numberScroll->scrollArray[2].get();
  engine::Canvas::ForceUpdateCanvases();
  const engine::Rect r = engine::RectTransform::Of(wheel->gameObject())->worldRect();
  const glm::vec2 at = {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  float direction = 1.0f;
  for (auto _ : state) {
    game.backend.PressPointer(at.x, at.y);
    game.Timed();
    for (int i = 1; i <= 6; ++i) {
      game.backend.MovePointer(at.x, at.y + direction * r.height * static_cast<float>(i) / 6.0f);
      game.Timed();
    }
    game.backend.ReleasePointer();
    for (int f = 0; f < 20; ++f) game.Timed();
    direction = -direction;
  }
  state.counters["worst_ms"] = game.worst;
  state.counters["worst_cpu_ms"] = game.worstCpu;
}

}  // namespace

BENCHMARK(BM_HelpOpenMostLines)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_EditorWheelDrag)->Unit(benchmark::kMillisecond)->Iterations(30);
