/*
 * Drives the game through runs that share one stored file, and works out from the messages heard
 * what the bank must be. Boot fills a fresh store from `disk` and plays up to the wheel, SitDown
 * enters the game, and Quit or Kill copies the flushed values back into `disk` for the next Boot.
 * Books only reads the spy's records, so it must be followed while the run goes on. Each Boot
 * makes a new world and a new spy.
 */
#include "tests/support/restart_world.h"

#include "content/content.h"
#include "content/scenes.h"
#include "core/data.h"
#include "core/post_man.h"
#include "core/round_record.h"
#include "engine/app/screen.h"
#include "presentation/game_selector.h"
#include "table/card_manager.h"
#include "table/double_up_manager.h"

namespace testing_support {

// Skips everything already recorded and leaves the running totals alone, so they add up across
// restarts. SitDown clears the records, which would leave `seen_` past their end: open the books
// after it.
void Books::Open(int64_t bank, const MsgSpy& spy) {
  expected_ = bank;
  seen_ = spy.records.size();
  paidUnplayed_ = false;
  lastStake_ = 0;
}

void Books::Follow(const MsgSpy& spy) {
  for (; seen_ < spy.records.size(); ++seen_) {
    const MsgSpy::Record& m = spy.records[seen_];
    if (m.type == "PayBet") {
      if (paidUnplayed_) ++doubleBets;
      paidUnplayed_ = true;
      expected_ -= m.info_int;
      bets += m.info_int;
    } else if (m.type == "AddToBank") {
      expected_ += m.info_long;
      wins += m.info_long;
    } else if (m.type == "RoundFinished") {
      paidUnplayed_ = false;
    } else if (m.type == "FreeGambleCoins") {
      rewards += m.info_long != 0 ? m.info_long : m.info_int;
    } else if (m.type == "SetGambleCoins") {
      expected_ = m.info_long != 0 ? m.info_long : m.info_int;
      ++sets;
    } else if (m.type == "DoubleUpFinished" && (m.info_long != 0 ? m.info_long : m.info_int) == 0) {
      // The lost amount is the stake read by an earlier Follow, so Follow must have run while the
      // gamble was open. With 1000 expected and a stake of 200, a loss leaves 800.
      expected_ -= lastStake_;
      gambleLosses += lastStake_;
    }
  }
  // A gamble's stake is read while it is open: its loss books it away.
  if (brassmoor::DoubleUpManager* gamble = brassmoor::DoubleUpManager::instance.get(); gamble && gamble->isOpen())
    lastStake_ = gamble->startWin();
}

void RestartWorld::TearDown() {
  world_.reset();
  engine::Screen::Reset();
}

brassmoor::Data& RestartWorld::Bank() { return *brassmoor::Data::instance; }
brassmoor::CardManager& RestartWorld::Table() { return *brassmoor::CardManager::instance; }

bool RestartWorld::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    world_->Frame();
  }
  return done();
}

void RestartWorld::Boot(int width, int height) {
  // The old world goes first: its tear-down resets the globals, which would wipe what the new
  // world had just set up.
  world_.reset();
  world_ = std::make_unique<TestWorld>();
  if (wallClock) engine::Time::SetWallClock(wallClock);
  store_ = std::make_shared<FlushedStore>();
  for (const auto& [key, value] : disk) store_->SetString(key, value);
  // SetString does not touch `flushed`, so without this a kill before the first Save would empty
  // the file.
  store_->flushed = disk;
  engine::SettingsStore::Use(store_);
  engine::Screen::SetSize(width, height);
  content::RegisterAll();
  ASSERT_TRUE(world_->scene().LoadScene(content::kLoadingScene));
  ASSERT_TRUE(RunUntil([] { return brassmoor::PostMan::instance != nullptr; }, 30));
  spy = world_->scene().CreateObject("spy")->AddComponent<MsgSpy>();
  ASSERT_TRUE(RunUntilHeard("MenuReady", 400));
}

void RestartWorld::SitDown() {
  spy->Clear();
  brassmoor::GameSelector::instance->SelectGame(nullptr);
  ASSERT_TRUE(RunUntilHeard("GameReady", 400));
  world_->Frames(5);
}

void RestartWorld::Quit() {
  world_->scene().SendApplicationQuit();
  // Copied after the quit message, so that Saves made while quitting are kept.
  disk = store_->flushed;
  world_.reset();
  store_.reset();
}

void RestartWorld::Kill() {
  disk = store_->flushed;
  world_.reset();
  store_.reset();
}

int64_t RestartWorld::Stored(const std::string& key) const {
  auto it = File().find(key);
  return it == File().end() ? -1 : std::stoll(it->second);
}

// A missing or unreadable record owes 0. A gamble owes the difference its result makes: a stake of
// 200 gives -200 when lost and +200 when it came back as 400.
std::optional<int64_t> RestartWorld::Owed() const {
  auto it = File().find("roundInProgress");
  if (it == File().end()) return 0;
  const auto r = brassmoor::RoundRecord::FromText(it->second);
  if (!r) return 0;
  switch (r->phase) {
    case brassmoor::RoundRecord::Phase::Paid: return r->bet;
    case brassmoor::RoundRecord::Phase::Drawn: return r->win;
    case brassmoor::RoundRecord::Phase::Gamble: return r->result - r->stake;
    default: return std::nullopt;
  }
}

std::string RestartWorld::Recent(size_t count) const {
  std::string out;
  const auto& r = spy->records;
  for (size_t i = r.size() > count ? r.size() - count : 0; i < r.size(); ++i) out += r[i].type + " ";
  return out;
}

}  // namespace testing_support
