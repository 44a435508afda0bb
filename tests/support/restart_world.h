#pragma once
// The game on the real content, quit or killed and started again on the same
// store, and the books that say what its bank must be. The store keeps what was
// flushed, as its file would: a quit runs the game's quit path and keeps every
// flush; a kill drops the world without it, and whatever was set but not
// flushed is lost with the process. Soaks of the table and of the whole game
// drive it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

// The game's pieces a test of a restart reads, for every test that uses it.
#include "content/content.h"
#include "content/scenes.h"
#include "core/data.h"
#include "core/post_man.h"
#include "engine/app/screen.h"
#include "engine/app/time.h"
#include "engine/storage/settings_store.h"
#include "presentation/game_selector.h"
#include "table/card_manager.h"
#include "tests/support/msg_spy.h"
#include "tests/support/test_world.h"

namespace testing_support {

// Every Save counts as on the disk: the file's best case at a kill, when the
// writer thread has finished each Save the game made. A kill that finds Saves
// still queued leaves the file of an earlier moment, which these tests reach
// by killing at that moment.
class FlushedStore : public engine::MemorySettingsStore {
 public:
  bool Save() override {
    flushed = values();
    return MemorySettingsStore::Save();
  }
  std::map<std::string, std::string> flushed;
};

// The bank as the booked messages say it must be: the start, minus every bet
// paid ("PayBet"), plus every amount counted into the bank ("AddToBank": wins,
// won gambles, rewards and coins added), minus the stake of every lost gamble
// ("DoubleUpFinished" with 0); the coins panel's "SetGambleCoins" sets it.
class Books {
 public:
  void Open(int64_t bank, const MsgSpy& spy);
  // Reads the messages heard since the last call. A second bet while the
  // round's bet is paid and unplayed is a fault, counted in `doubleBets`.
  void Follow(const MsgSpy& spy);
  void Credit(int64_t amount) { expected_ += amount; }
  int64_t expected() const { return expected_; }
  int doubleBets = 0;
  int64_t bets = 0, wins = 0, gambleLosses = 0;
  int64_t rewards = 0;  // of the counted amounts, those given outside a round ("FreeGambleCoins")
  int sets = 0;         // the bank set by the coins panel

 private:
  int64_t expected_ = 0;
  int64_t lastStake_ = 0;
  size_t seen_ = 0;
  bool paidUnplayed_ = false;
};

class RestartWorld : public ::testing::Test {
 protected:
  void TearDown() override;

  TestWorld& world() { return *world_; }
  brassmoor::Data& Bank();
  brassmoor::CardManager& Table();

  bool RunUntil(const std::function<bool()>& done, int maxFrames);
  bool RunUntilHeard(const std::string& key, int maxFrames = 300) {
    return RunUntil([&] { return spy->Heard(key); }, maxFrames);
  }

  // A new run on what the store's file holds, up to the wheel.
  void Boot(int width = 1280, int height = 720);
  // Sits down at the game the wheel shows.
  void SitDown();
  // The window closed: the game's own quit, then the process ends.
  void Quit();
  // The process is killed: only what was flushed survives.
  void Kill();
  // What the store's file holds now (also of the run going on).
  const std::map<std::string, std::string>& File() const { return store_ ? store_->flushed : disk; }
  int64_t Stored(const std::string& key) const;
  int64_t StoredBank() const { return Stored("Data_score"); }
  // What the next start must add to the stored bank for the recorded round in
  // progress (a lost gamble owes less than nothing); nothing known for a dealt
  // round, which the start draws and pays at least nothing.
  std::optional<int64_t> Owed() const;
  // The last messages heard, for failure reports.
  std::string Recent(size_t count = 30) const;

  std::map<std::string, std::string> disk;  // the store's file between runs
  // The wall clock of every run (a new world starts on the system clock): Data
  // seeds the cards from it, so a fixed one keeps a random run repeatable.
  engine::Time::WallClock wallClock;
  MsgSpy* spy = nullptr;

 private:
  std::unique_ptr<TestWorld> world_;
  std::shared_ptr<FlushedStore> store_;
};

}  // namespace testing_support
