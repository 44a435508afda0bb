// The coin shower over the 100-hand table on the real content at 1280 x 720,
// every frame drawn by the headless software renderer. One iteration is one
// frame after a won 100-hand round:
//   BM_ShowerFrame/0   the table at rest, no coins (the baseline)
//   BM_ShowerFrame/1   the same table with the shower running, its 50 coins in
//                      the air (a new win restarts it before it ends)
// Counters: median_ms and worst_ms of the measured frames, coins (average in
// flight).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/headless_game.h"
#include "core/data.h"
#include "core/post_man.h"
#include "presentation/coin.h"
#include "presentation/coin_spawn.h"
#include "presentation/game_selector.h"
#include "table/bet_manager.h"
#include "table/card_manager.h"
#include "tests/support/msg_spy.h"

namespace {

struct Table : bench_support::HeadlessGame {
  testing_support::MsgSpy* spy = nullptr;

  Table() : HeadlessGame(1280, 720) {
    for (int i = 0; i < 30 && !brassmoor::PostMan::instance; ++i) Frame();
    spy = scene.CreateObject("spy")->AddComponent<testing_support::MsgSpy>();
    Until("MenuReady", 600);
    brassmoor::GameSelector::instance->SelectGame(nullptr);
    Until("GameReady", 600);
    brassmoor::PostMan::instance->SendMessage("OptionChange", "CoinFx", true);
    Frames(5);
    for (int i = 0; i < 8 && brassmoor::BetManager::instance->GetLines() != 100; ++i) Send("LineAddButtonUp");
    // One whole round on 100 hands, so every hand shows its result.
    brassmoor::CardManager& table = *brassmoor::CardManager::instance;
    table.SetDrawSpeed(3);
    Send("DealButtonUp");
    for (int i = 0; i < 300 && table.gameState != brassmoor::CardManager::GameState::WAIT_FOR_DRAW; ++i) Frame();
    spy->Clear();
    Send("DrawButtonUp");
    Until("RoundFinished", 40000);
    Frames(6 * 30);  // any shower of that round is over (six seconds at 30 frames a second)
    backend.SetRenderEveryFrame(true);
    Frames(3);
  }
  void Frame() { loop.RunFrame(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void Until(const std::string& key, int frames) {
    for (int i = 0; i < frames && !spy->Heard(key); ++i) Frame();
  }
  void Send(const std::string& key) {
    brassmoor::PostMan::instance->SendMessage(key);
    Frame();
  }
  void Shower() {
    brassmoor::Data::instance->win = 5000;
    brassmoor::PostMan::instance->SendMessage("JackPot", true);
  }
  static int Flying() {
    int n = 0;
    for (const auto& c : brassmoor::CoinSpawn::instance->coinList) n += c && c->gameObject().activeSelf() ? 1 : 0;
    return n;
  }
};

void BM_ShowerFrame(benchmark::State& state) {
  Table table;
  const bool shower = state.range(0) != 0;
  if (shower) {
    table.Shower();
    // Until the pool is all in the air.
    for (int i = 0; i < 300 && Table::Flying() < 50; ++i) table.Frame();
  }
  std::vector<double> frameMs;
  double coins = 0;
  for (auto _ : state) {
    if (shower && !brassmoor::CoinSpawn::instance->spawn) table.Shower();
    const auto t0 = std::chrono::steady_clock::now();
    table.Frame();
    frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    coins += Table::Flying();
  }
  std::sort(frameMs.begin(), frameMs.end());
  state.counters["median_ms"] = frameMs.empty() ? 0.0 : frameMs[frameMs.size() / 2];
  state.counters["worst_ms"] = frameMs.empty() ? 0.0 : frameMs.back();
  state.counters["coins"] = frameMs.empty() ? 0.0 : coins / static_cast<double>(frameMs.size());
}
BENCHMARK(BM_ShowerFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
