// Cost of a settings-store save on a real file: what the caller's thread
// spends in Save (the game's frame), what the writer thread spends on a batch
// of changed keys (one transaction with its syncs), a save with nothing to
// write; and of the open at start (integrity and schema checks, loading every
// key).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/app/log.h"
#include "engine/storage/sqlite_settings_store.h"

namespace {

namespace fs = std::filesystem;

// A store in a fresh folder under $TMPDIR (or /tmp), removed afterwards.
class TempStore {
 public:
  TempStore() {
    std::string folder = (fs::temp_directory_path() / "brassmoor-bench-XXXXXX").string();
    if (mkdtemp(folder.data())) dir_ = folder;
    store_ = engine::SqliteSettingsStore::Open((dir_ / "settings.db").string());
  }
  ~TempStore() {
    store_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  engine::SqliteSettingsStore* operator->() { return store_.get(); }
  explicit operator bool() const { return store_ != nullptr; }

 private:
  fs::path dir_;
  std::shared_ptr<engine::SqliteSettingsStore> store_;
};

void SetKeys(TempStore& store, int keys, int generation) {
  for (int i = 0; i < keys; ++i)
    store->SetString("Game" + std::to_string(i) + "_LastWin", std::to_string(generation * 1000 + i));
}

// Rounds of `keys` changed keys and a save. `untilWritten` false: the
// caller's time in Save, the disk work left to the writer (finished before the
// next round, outside the timing). True: the writer's time for the batch, from
// the Save to the batch on disk.
void SaveRounds(benchmark::State& state, bool untilWritten) {
  const int keys = static_cast<int>(state.range(0));
  TempStore store;
  if (!store) {
    state.SkipWithError("cannot open a store");
    return;
  }
  int generation = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!untilWritten && !store->Flush()) state.SkipWithError("save failed");
    SetKeys(store, keys, ++generation);
    state.ResumeTiming();
    if (untilWritten ? !store->Flush() : !store->Save()) state.SkipWithError("save failed");
  }
  state.SetItemsProcessed(state.iterations() * keys);
}

void BM_SaveReturns(benchmark::State& state) { SaveRounds(state, false); }
// A fixed count: the timed part is microseconds, the flush between is milliseconds.
BENCHMARK(BM_SaveReturns)->Arg(500)->Arg(10)->Iterations(300)->Unit(benchmark::kMicrosecond);

void BM_WriteChangedKeys(benchmark::State& state) { SaveRounds(state, true); }
BENCHMARK(BM_WriteChangedKeys)->Arg(500)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_SaveNothingChanged(benchmark::State& state) {
  TempStore store;
  if (!store) {
    state.SkipWithError("cannot open a store");
    return;
  }
  SetKeys(store, 500, 0);
  store->Flush();
  for (auto _ : state) benchmark::DoNotOptimize(store->Save());
}
BENCHMARK(BM_SaveNothingChanged);

void BM_OpenStore(benchmark::State& state) {
  std::string folder = (fs::temp_directory_path() / "brassmoor-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("cannot make a folder");
    return;
  }
  const std::string path = (fs::path(folder) / "settings.db").string();
  if (auto store = engine::SqliteSettingsStore::Open(path)) {
    for (int i = 0; i < 500; ++i) store->SetString("Game" + std::to_string(i) + "_LastWin", std::to_string(i));
    store->Save();
  }  // written as the store closes
  for (auto _ : state) benchmark::DoNotOptimize(engine::SqliteSettingsStore::Open(path));
  std::error_code ec;
  fs::remove_all(folder, ec);
}
BENCHMARK(BM_OpenStore)->Unit(benchmark::kMicrosecond);

}  // namespace
