/*
 * Drives a whole game frame by frame from a test fixture. StartAt has to run first, since it loads
 * the scene and creates the spy that the waiting helpers read. After that the round helpers post
 * the buttons' messages and step frames until the table's state or a heard message shows the
 * result, each wait bounded by a frame count.
 */
#pragma once
// A running game at the table on the real content: the loading scene, the
// selector, a chosen game; helpers to play rounds and to save screenshots
// (into $BRASSMOOR_SHOTS when it is set).
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "content/content.h"
#include "content/scenes.h"
#include "core/data.h"
#include "core/game.h"
#include "core/post_man.h"
#include "engine/app/screen.h"
#include "presentation/game_selector.h"
#include "table/bet_manager.h"
#include "table/card.h"
#include "table/card_manager.h"
#include "table/card_set.h"
#include "tests/support/msg_spy.h"
#include "tests/support/test_world.h"

namespace table_test {

class TableWorld : public ::testing::Test {
 protected:
  // The screen size is set outside the world, so it is reset here to keep it from reaching the
  // next test.
  void TearDown() override { engine::Screen::Reset(); }

  // The condition is tested before each frame and once after the last: with maxFrames 2 it is read
  // up to three times over two frames, and one already true costs no frame.
  bool RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      world.Frame();
    }
    return done();
  }
  bool RunUntilHeard(const std::string& key, int maxFrames = 300) {
    return RunUntil([&] { return spy->Heard(key); }, maxFrames);
  }

  // Starts the game and sits down at `game` (by its place on the wheel).
  void StartAt(int width, int height, const std::string& game = "Jacks Or Better") {
    engine::Screen::SetSize(width, height);
    content::RegisterAll();
    ASSERT_TRUE(world.scene().LoadScene(content::kLoadingScene));
    ASSERT_TRUE(RunUntil([] { return brassmoor::PostMan::instance != nullptr; }, 30));
    spy = world.scene().CreateObject("spy")->AddComponent<testing_support::MsgSpy>();
    ASSERT_TRUE(RunUntilHeard("MenuReady", 400));
    brassmoor::GameSelector* wheel = brassmoor::GameSelector::instance.get();
    ASSERT_NE(wheel, nullptr);
    const auto& games = wheel->gameList;
    const int target = static_cast<int>(std::find(games.begin(), games.end(), game) - games.begin());
    for (int i = 0; i < 12 && wheel->GetCurrentGameName() != game; ++i) {
      // With the wheel at 5 and the target at 2 it steps by -1, otherwise by 1. An unknown name
      // gives the list's size as target, and the check after the loop fails.
      wheel->UpdateGameIndex(target < wheel->lastCurrentGameIndex() ? -1 : 1);
      world.Frames(45);
    }
    ASSERT_EQ(wheel->GetCurrentGameName(), game);
    spy->Clear();
    wheel->SelectGame(nullptr);
    ASSERT_TRUE(RunUntilHeard("GameReady", 400));
    world.Frames(5);
  }

  brassmoor::CardManager& Table() { return *brassmoor::CardManager::instance; }
  brassmoor::CardSet& Master() { return *Table().masterSet; }
  void Send(const std::string& key) {
    brassmoor::PostMan::instance->SendMessage(key);
    world.Frame();
  }
  // Steps the hands with the hands buttons' message until `hands` are played.
  void SetHands(int hands) {
    for (int i = 0; i < 8 && brassmoor::BetManager::instance->GetLines() != hands; ++i) Send("LineAddButtonUp");
    world.Frames(2);
  }
  void Deal() {
    Send("DealButtonUp");
    ASSERT_TRUE(RunUntil([&] { return Table().gameState == brassmoor::CardManager::GameState::WAIT_FOR_DRAW; }, 200));
    world.Frames(1);
  }
  void DrawAndFinish() {
    // Cleared first, or the RoundFinished of an earlier round would end the wait at once.
    spy->Clear();
    Send("DrawButtonUp");
    ASSERT_TRUE(RunUntilHeard("RoundFinished", 3000));
    world.Frames(2);
  }
  void Shot(const std::string& name) {
    const char* dir = std::getenv("BRASSMOOR_SHOTS");
    if (!dir) return;
    world.EnableRendering(true);
    world.Frame();
    world.backend().SaveScreenshot(std::string(dir) + "/" + name + ".png");
    world.EnableRendering(false);
  }

  testing_support::TestWorld world;
  // Null until StartAt.
  testing_support::MsgSpy* spy = nullptr;
};

}  // namespace table_test
