// The start-up chain and the game round trip on the real content: the loading
// scene, the main scene "WySm_22a" and the stage moulds, on the headless backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/content.h"
#include "content/scenes.h"
#include "core/game.h"
#include "core/load_screen.h"
#include "core/post_man.h"
#include "engine/render/camera.h"
#include "engine/input/input.h"
#include "engine/app/screen.h"
#include "engine/render/sprite_renderer.h"
#include "presentation/enter_exit_stage.h"
#include "presentation/game_button.h"
#include "presentation/game_selector.h"
#include "tests/support/log_capture.h"
#include "tests/support/msg_spy.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::Game;
using brassmoor::GameSelector;
using testing_support::MsgSpy;
using testing_support::TestWorld;

// A running game: the loading scene loaded, a spy that hears every message
// from the main scene's first frame on.
class StartedGame : public ::testing::Test {
 protected:
  void Start(int width, int height) {
    engine::Screen::SetSize(width, height);
    content::RegisterAll();
    ASSERT_TRUE(world.scene().LoadScene(content::kLoadingScene));
    // The main scene is built by the overlay's load; the spy joins right after,
    // so it starts in the same frame as the managers.
    ASSERT_TRUE(RunUntil([] { return brassmoor::PostMan::instance != nullptr; }, 30));
    spy = world.scene().CreateObject("spy")->AddComponent<MsgSpy>();
  }


  bool RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      world.Frame();
    }
    return done();
  }
  bool RunUntilHeard(const std::string& key, int maxFrames = 200) {
    return RunUntil([&] { return spy->Heard(key); }, maxFrames);
  }
  // Position of the first record of a key from `from` on; -1 when absent.
  int IndexOf(const std::string& key, int from = 0) const {
    for (size_t i = static_cast<size_t>(from); i < spy->records.size(); ++i)
      if (spy->records[i].type == key) return static_cast<int>(i);
    return -1;
  }
  void ExpectInOrder(const std::vector<std::string>& keys) const {
    int at = 0;
    for (const std::string& key : keys) {
      const int found = IndexOf(key, at);
      ASSERT_GE(found, 0) << key << " missing or out of order in " << ::testing::PrintToString(spy->Keys());
      at = found + 1;
    }
  }
  int SelectCount() const {
    int n = 0;
    for (const auto& r : spy->records) n += r.type.rfind("SelectGame_", 0) == 0 ? 1 : 0;
    return n;
  }
  // The first selector in the scene (the one of the current container).
  GameSelector* Wheel() const { return GameSelector::instance.get(); }

  TestWorld world;
  MsgSpy* spy = nullptr;
};

TEST_F(StartedGame, LandscapeStartRunsTheChainToMenuReadyOnce) {
  Start(1280, 720);
  ASSERT_TRUE(RunUntilHeard("MenuReady"));
  // The container the scene starts with announces itself before loading ends;
  // the stored orientation then rebuilds the stage once more behind the cover.
  ExpectInOrder({"LastCardSetReady", "DataReady", "LoadingFinished", "OnChangeScreenOrientation",
                 "NewScreenOrientation", "GameSelectorReady", "MenuReady"});
  EXPECT_LT(IndexOf("NewScreenOrientation"), IndexOf("LoadingFinished"));
  EXPECT_LT(IndexOf("IntroStart"), IndexOf("MenuReady"));
  EXPECT_TRUE(spy->Last("MenuReady").info_bool);
  EXPECT_EQ(spy->Count("IntroStart"), 1);
  EXPECT_EQ(Game::instance->gameState, Game::GameState::MENU);
  // The overlay is gone and the wheel stands on the third game, which is stored.
  ASSERT_NE(brassmoor::LoadScreen::instance, nullptr);
  EXPECT_EQ(brassmoor::LoadScreen::instance->loadScreenType, brassmoor::LoadScreen::LoadScreenType::NOTHING);
  ASSERT_NE(Wheel(), nullptr);
  EXPECT_EQ(Wheel()->lastCurrentGameIndex(), 2);
  EXPECT_EQ(Wheel()->GetCurrentGameName(), "Tens Or Better");
  EXPECT_EQ(world.store().GetString("GameSelector_lastCurrentGameIndex", ""), "2");
  EXPECT_FALSE(GameSelector::Portrait());
  world.Frames(60);
  EXPECT_EQ(spy->Count("MenuReady"), 1);
}

TEST_F(StartedGame, ChoosingAGameReachesGameReadyAndTheMenuButtonComesBack) {
  testing_support::LogCapture log;
  Start(1280, 720);
  ASSERT_TRUE(RunUntilHeard("MenuReady"));
  spy->Clear();
  Wheel()->SelectGame(nullptr);  // Return on the highlighted tile
  ASSERT_TRUE(RunUntilHeard("GameReady"));
  ExpectInOrder({"SelectGame_Tens Or Better", "ExitMenu", "InitGame", "LoadGame_Tens Or Better", "MasterCardReady",
                 "PayTableReady", "CardManagerReady", "BetManagerSetupDone", "StartGame", "GameReady"});
  EXPECT_EQ(spy->records[static_cast<size_t>(IndexOf("InitGame"))].info_string, "Tens Or Better");
  EXPECT_EQ(Game::instance->gameState, Game::GameState::GAME);
  EXPECT_EQ(Game::instance->gameName, "Tens Or Better");
  // The table is up with the game's logo; the wheel is put away.
  ASSERT_TRUE(Game::instance->cardGameContainer);
  EXPECT_TRUE(Game::instance->cardGameContainer->activeInHierarchy());
  EXPECT_FALSE(Wheel()->gameObject().activeInHierarchy());
  auto* logo = Game::instance->gameLogo->GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(logo && logo->sprite);
  EXPECT_EQ(logo->sprite->name, "Tens Or Better");

  spy->Clear();
  engine::GameObject* menuButton = world.scene().Find("MenuButton");
  ASSERT_NE(menuButton, nullptr);
  ASSERT_TRUE(world.TapObject(*menuButton));
  ASSERT_TRUE(RunUntilHeard("MenuReady"));
  ExpectInOrder({"MenuButtonUp", "ExitGame", "LoadMenu", "GameSelectorReady", "MenuReady"});
  EXPECT_FALSE(spy->Last("MenuReady").info_bool);
  EXPECT_FALSE(Game::instance->cardGameContainer->activeInHierarchy());
  EXPECT_TRUE(Wheel()->gameObject().activeInHierarchy());
  EXPECT_EQ(Game::instance->gameLogoSprite, nullptr);
  // A normal start, game and return log nothing a player would be warned of.
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning), std::vector<std::string>{});
}

TEST_F(StartedGame, PortraitStartBuildsThePortraitStage) {
  Start(540, 900);
  ASSERT_TRUE(RunUntilHeard("MenuReady"));
  EXPECT_TRUE(GameSelector::Portrait());
  ASSERT_NE(Wheel(), nullptr);
  EXPECT_EQ(Wheel()->transform().parent()->name(), "portrait");
  EXPECT_EQ(Wheel()->buttonList.size(), 11u);
  // Every tile carries its game's picture, and the front tile is the highlighted one.
  for (const auto& tile : Wheel()->buttonList) {
    ASSERT_TRUE(tile);
    ASSERT_TRUE(tile->GetLogo());
    EXPECT_EQ(tile->GetLogo()->name, tile->name());
  }
  EXPECT_EQ(Wheel()->GetClosestButtonToCenter(), Wheel()->selectedButton.get());
}

TEST_F(StartedGame, TheStoredGameIsWhereTheWheelOpens) {
  world.store().SetString("GameSelector_lastCurrentGameIndex", "7");
  Start(1280, 720);
  ASSERT_TRUE(RunUntilHeard("MenuReady"));
  EXPECT_EQ(Wheel()->lastCurrentGameIndex(), 7);
  EXPECT_EQ(Wheel()->selectedButton->name(), "Double Double Bonus");
  EXPECT_EQ(Wheel()->GetClosestButtonToCenter(), Wheel()->selectedButton.get());
}

TEST_F(StartedGame, ATapOnATileChoosesThatGame) {
  Start(1280, 720);
  ASSERT_TRUE(RunUntilHeard("MenuReady"));
  // The tile right of the front one (index 3) in landscape.
  brassmoor::GameButton* target = Wheel()->buttonList[3].get();
  const engine::Camera* cam = Wheel()->cam.get();
  ASSERT_TRUE(target && cam);
  const glm::vec3 screen = cam->WorldToScreenPoint(target->transform().position());
  spy->Clear();
  world.TapAt(screen.x, screen.y);
  world.Frame();
  EXPECT_TRUE(spy->Heard("SelectGame_Deuces Wild"));
  EXPECT_EQ(Wheel()->lastCurrentGameIndex(), 3);
}

TEST_F(StartedGame, ArrowKeysStepTheWheelAndReturnChoosesOnlyAtTheSelector) {
  Start(1280, 720);
  ASSERT_TRUE(RunUntilHeard("MenuReady"));
  world.TapKey(engine::KeyCode::UpArrow);  // not a step key in landscape
  world.TapKey(engine::KeyCode::RightArrow);
  ASSERT_TRUE(RunUntil([&] { return Wheel()->gameSelectorState() == GameSelector::GameSelectorState::WAIT; }, 60));
  EXPECT_EQ(Wheel()->lastCurrentGameIndex(), 3);
  spy->Clear();
  world.TapKey(engine::KeyCode::Return);
  ASSERT_TRUE(RunUntilHeard("GameReady"));
  EXPECT_TRUE(spy->Heard("SelectGame_Deuces Wild"));
  // At the table the keys leave the (hidden) wheel alone.
  spy->Clear();
  world.TapKey(engine::KeyCode::Return);
  world.TapKey(engine::KeyCode::LeftArrow);
  world.Frames(5);
  EXPECT_EQ(SelectCount(), 0);
  EXPECT_EQ(Wheel()->lastCurrentGameIndex(), 3);
}

TEST_F(StartedGame, TurningTheWindowTallRebuildsTheStageForPortrait) {
  Start(1280, 720);
  ASSERT_TRUE(RunUntilHeard("MenuReady"));
  spy->Clear();
  engine::Screen::SetSize(1280, 760);  // still wide: the cameras refit, nothing is rebuilt
  world.Frames(20);
  EXPECT_FALSE(spy->Heard("NewScreenOrientation"));
  engine::Screen::SetSize(600, 1000);
  ASSERT_TRUE(RunUntilHeard("MenuReady"));
  ExpectInOrder({"BeforeScreenChange", "OnChangeScreenOrientation", "NewScreenOrientation", "GameSelectorReady",
                 "MenuReady"});
  EXPECT_FALSE(spy->Last("MenuReady").info_bool);
  EXPECT_TRUE(GameSelector::Portrait());
  ASSERT_NE(Wheel(), nullptr);
  EXPECT_EQ(Wheel()->transform().parent()->name(), "portrait");
  EXPECT_EQ(Wheel()->lastCurrentGameIndex(), 2);
  EXPECT_EQ(brassmoor::LoadScreen::instance->loadScreenType, brassmoor::LoadScreen::LoadScreenType::NOTHING);
  // Only the new stage is left.
  EXPECT_EQ(world.scene().Find("landscape"), nullptr);
}

TEST_F(StartedGame, TurningTheWindowDuringAGameRebuildsTheTableForTheSameGame) {
  Start(1280, 720);
  ASSERT_TRUE(RunUntilHeard("MenuReady"));
  Wheel()->SelectGame(nullptr);
  ASSERT_TRUE(RunUntilHeard("GameReady"));
  spy->Clear();
  engine::Screen::SetSize(600, 1000);
  ASSERT_TRUE(RunUntilHeard("GameReady"));
  EXPECT_EQ(spy->Last("InitGame").info_string, "Tens Or Better");
  EXPECT_EQ(Game::instance->gameState, Game::GameState::GAME);
  EXPECT_EQ(Game::instance->cardGameContainer->transform().parent()->name(), "portrait");
  EXPECT_TRUE(Game::instance->cardGameContainer->activeInHierarchy());
  EXPECT_TRUE(Game::instance->headerMarker && Game::instance->leftBorderMarker && Game::instance->paytableSmallMarker);
}

}  // namespace
