// The message passer's cost: queuing messages and delivering them with the
// per-frame pass to 50 receivers. Each iteration queues a batch that fits the
// pool (so nothing allocates) and runs one pass; 25,000 iterations of 40 make
// 1,000,000 messages. items_per_second is messages per second; every message
// reaches all 50 receivers.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/post_man.h"
#include "engine/scene/scene.h"

namespace {

constexpr int kReceivers = 50;
constexpr int kBatch = 40;

// Tests the key the way the game's receivers do.
class KeyCounter : public brassmoor::MsgReceiver {
 public:
  bool OnMessage(const brassmoor::Msg& msg) override {
    if (msg.type == "RoundFinished") ++hits;
    return false;
  }
  int64_t hits = 0;
};

void BM_QueueAndDeliver(benchmark::State& state) {
  engine::Scene scene;
  auto* postMan = scene.CreateObject("PostMan")->AddComponent<brassmoor::PostMan>();
  std::vector<KeyCounter*> receivers;
  for (int i = 0; i < kReceivers; ++i) {
    auto* r = scene.CreateObject("receiver" + std::to_string(i))->AddComponent<KeyCounter>();
    postMan->Register(r);
    receivers.push_back(r);
  }
  const std::string keys[] = {"RoundFinished", "DealButtonUp", "NewCoinValue", "WaitForDraw"};
  const int batch = static_cast<int>(state.range(0));

  for (auto _ : state) {
    for (int i = 0; i < batch; ++i) postMan->SendMessage(keys[i % 4], i);
    postMan->Update();  // the per-frame pass
  }

  int64_t hits = 0;
  for (const KeyCounter* r : receivers) hits += r->hits;
  benchmark::DoNotOptimize(hits);
  const auto messages = static_cast<double>(state.iterations()) * batch;
  state.SetItemsProcessed(static_cast<int64_t>(messages));
  state.counters["deliveries_per_second"] = benchmark::Counter(messages * kReceivers, benchmark::Counter::kIsRate);
  state.counters["pool"] = static_cast<double>(postMan->poolSize());
}

BENCHMARK(BM_QueueAndDeliver)->Arg(kBatch)->Iterations(1'000'000 / kBatch)->Unit(benchmark::kMicrosecond);

}  // namespace
