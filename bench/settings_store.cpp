// Cost of a settings-store save on a real file: many changed keys (one
// transaction with its syncs), and a save with nothing to write; and of the
// open at start (integrity and schema checks, loading every key).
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

void BM_SaveChangedKeys(benchmark::State& state) {
  const int keys = static_cast<int>(state.range(0));
  TempStore store;
  if (!store) {
    state.SkipWithError("cannot open a store");
    return;
  }
  int generation = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ++generation;
    for (int i = 0; i < keys; ++i)
      store->SetString("Game" + std::to_string(i) + "_LastWin", std::to_string(generation * 1000 + i));
    state.ResumeTiming();
    if (!store->Save()) state.SkipWithError("save failed");
  }
  state.SetItemsProcessed(state.iterations() * keys);
}
BENCHMARK(BM_SaveChangedKeys)->Arg(500)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_SaveNothingChanged(benchmark::State& state) {
  TempStore store;
  if (!store) {
    state.SkipWithError("cannot open a store");
    return;
  }
  for (int i = 0; i < 500; ++i) store->SetString("Game" + std::to_string(i) + "_LastWin", "0");
  store->Save();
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
  }
  for (auto _ : state) benchmark::DoNotOptimize(engine::SqliteSettingsStore::Open(path));
  std::error_code ec;
  fs::remove_all(folder, ec);
}
BENCHMARK(BM_OpenStore)->Unit(benchmark::kMicrosecond);

}  // namespace
