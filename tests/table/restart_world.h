#pragma once
// The game on the real content, quit or killed and started again on the same
// store. The store keeps what was flushed, as its file would: a quit runs the
// game's quit path and keeps every flush; a kill drops the world without it,
// and whatever was set but not flushed is lost with the process.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/content.h"
#include "content/scenes.h"
#include "core/data.h"
#include "core/post_man.h"
#include "engine/app/screen.h"
#include "engine/storage/settings_store.h"
#include "presentation/game_selector.h"
#include "table/card_manager.h"
#include "tests/support/msg_spy.h"
#include "tests/support/test_world.h"

namespace table_test {

class FlushedStore : public engine::MemorySettingsStore {
 public:
  bool Save() override {
    flushed = values();
    return MemorySettingsStore::Save();
  }
  std::map<std::string, std::string> flushed;
};

class RestartWorld : public ::testing::Test {
 protected:
  void TearDown() override {
    world_.reset();
    engine::Screen::Reset();
  }

  testing_support::TestWorld& world() { return *world_; }
  brassmoor::Data& Bank() { return *brassmoor::Data::instance; }
  brassmoor::CardManager& Table() { return *brassmoor::CardManager::instance; }

  bool RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      world_->Frame();
    }
    return done();
  }
  bool RunUntilHeard(const std::string& key, int maxFrames = 300) {
    return RunUntil([&] { return spy->Heard(key); }, maxFrames);
  }

  // A new run on what the store's file holds, up to the selector.
  void Boot(int width = 1280, int height = 720) {
    world_.reset();
    world_ = std::make_unique<testing_support::TestWorld>();
    store_ = std::make_shared<FlushedStore>();
    for (const auto& [key, value] : disk) store_->SetString(key, value);
    store_->flushed = disk;
    engine::SettingsStore::Use(store_);
    engine::Screen::SetSize(width, height);
    content::RegisterAll();
    ASSERT_TRUE(world_->scene().LoadScene(content::kLoadingScene));
    ASSERT_TRUE(RunUntil([] { return brassmoor::PostMan::instance != nullptr; }, 30));
    spy = world_->scene().CreateObject("spy")->AddComponent<testing_support::MsgSpy>();
    ASSERT_TRUE(RunUntilHeard("MenuReady", 400));
  }
  // Sits down at the game the wheel shows.
  void SitDown() {
    spy->Clear();
    brassmoor::GameSelector::instance->SelectGame(nullptr);
    ASSERT_TRUE(RunUntilHeard("GameReady", 400));
    world_->Frames(5);
  }
  // The window closed: the game's own quit, then the process ends.
  void Quit() {
    world_->scene().SendApplicationQuit();
    disk = store_->flushed;
    world_.reset();
  }
  // The process is killed: only what was flushed survives.
  void Kill() {
    disk = store_->flushed;
    world_.reset();
  }
  // What the store's file holds now (also of the run going on).
  const std::map<std::string, std::string>& File() const { return store_ ? store_->flushed : disk; }
  int64_t Stored(const std::string& key) const {
    auto it = File().find(key);
    return it == File().end() ? -1 : std::stoll(it->second);
  }
  int64_t StoredBank() const { return Stored("Data_score"); }

  std::map<std::string, std::string> disk;  // the store's file between runs
  testing_support::MsgSpy* spy = nullptr;

 private:
  std::unique_ptr<testing_support::TestWorld> world_;
  std::shared_ptr<FlushedStore> store_;
};

}  // namespace table_test
