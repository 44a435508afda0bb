// The application flow: its states, the cover's part in every change, the
// messages it sends, choosing a game and quitting.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalogue/raw_data.h"
#include "core/data.h"
#include "core/game.h"
#include "core/post_man.h"
#include "engine/app/application.h"
#include "engine/app/resources.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "presentation/enter_exit_stage.h"
#include "presentation/screen_orientation_manager.h"
#include "rewards/analytics_manager.h"
#include "tests/support/msg_spy.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::Game;
using State = brassmoor::Game::GameState;

// Fixture with the flow, its cover and a spy, but no selector, stage or bet manager. The tests
// send the messages those would send, so they decide when each step of the flow may go on.
class Flow : public ::testing::Test {
 protected:
  Flow() {
    engine::Scene& scene = world.scene();
    world.postMan();
    // The analytics manager is there before the game is, as the flow registers one counter per
    // game with it at the start.
    analytics = scene.CreateObject("AnalyticsManager")->AddComponent<brassmoor::AnalyticsManager>();
    spy = scene.CreateObject("spy")->AddComponent<testing_support::MsgSpy>();
    engine::GameObject* cover = scene.CreateObject("blendeAll");
    auto* sprite = cover->AddComponent<engine::SpriteRenderer>();
    // The opaque colour is set before the cover component is added; the flow uses it as the end of
    // the blend and the same colour with alpha 0 as the start.
    sprite->color = {0.0f, 0.1f, 0.05f, 1.0f};
    blende = cover->AddComponent<brassmoor::EnterExitStage>();
    game = scene.CreateObject("Game")->AddComponent<Game>();
    // Linked before the first frame, so that the flow finds its cover when it sets the blend
    // options and times.
    game->blendeAll = blende;
    world.Frame();
  }

  // Brings the flow to the selector as start-up does, without the real stage.
  void ReachMenu() {
    // Follows the start-up order: orientation, then data, then selector, with frames between them
    // for the flow's own messages. The closing 2.2 s outlast the first fade of 2 s, after which
    // the menu is ready.
    Send("NewScreenOrientation");
    world.Frames(2);
    Send("DataReady");
    world.Frames(2);
    Send("GameSelectorReady");
    world.Seconds(2.2f);
  }
  // Only queues the message; no frame passes here, so a test must advance the world before it
  // checks anything.
  void Send(const std::string& key, const std::string& text = {}) {
    brassmoor::PostMan::instance->SendMessage(key, text);
  }

  testing_support::TestWorld world;
  brassmoor::AnalyticsManager* analytics = nullptr;
  testing_support::MsgSpy* spy = nullptr;
  brassmoor::EnterExitStage* blende = nullptr;
  Game* game = nullptr;
};

TEST_F(Flow, StartsAtThirtyFramesInTheStartStateWithTheGameCounters) {
  EXPECT_EQ(engine::Application::targetFrameRate, 30);
  EXPECT_EQ(game->gameState, State::START);
  for (const std::string& name : brassmoor::RawData::GetGameNameList()) {
    const auto& list = analytics->counterList;
    // Counters are kept as a list of name and value pairs, so each is searched for by its prefixed
    // name.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.first == "gameName_" + name; });
    ASSERT_NE(it, list.end()) << name;
    EXPECT_EQ(it->second, 0);
  }
  // The cover blends colour only, from clear to its own colour.
  EXPECT_EQ(blende->endColor, (engine::Color{0.0f, 0.1f, 0.05f, 1.0f}));
  EXPECT_EQ(blende->startColor, (engine::Color{0.0f, 0.1f, 0.05f, 0.0f}));
  EXPECT_FALSE(blende->moveIn || blende->rotateIn || blende->scaleIn);
  EXPECT_TRUE(blende->blendIn && blende->blendOut && !blende->destroyOnKill);
  // The long time applies to the first fade alone; once the menu has been reached it is 0.25 s.
  EXPECT_EQ(blende->maxExitTime, 2.0f);
}

TEST_F(Flow, StartUpSendsLoadingFinishedIntroStartAndMenuReadyTrueOnce) {
  ReachMenu();
  EXPECT_EQ(spy->Count("LoadingFinished"), 1);
  EXPECT_EQ(spy->Count("IntroStart"), 1);
  EXPECT_EQ(spy->Count("LoadMenu"), 1);
  ASSERT_EQ(spy->Count("MenuReady"), 1);
  // True marks the first menu after start-up; later ones carry false.
  EXPECT_TRUE(spy->Last("MenuReady").info_bool);
  EXPECT_EQ(game->gameState, State::MENU);
  // After the first fade the cover's times are the short ones.
  EXPECT_EQ(blende->maxEnterTime, 0.25f);
  EXPECT_EQ(blende->maxExitTime, 0.25f);
  // Loading is not finished twice.
  Send("DataReady");
  world.Frame();
  EXPECT_EQ(spy->Count("LoadingFinished"), 1);
}

TEST_F(Flow, TheStartFadeTakesTwoSeconds) {
  Send("NewScreenOrientation");
  Send("DataReady");
  world.Frames(3);
  Send("GameSelectorReady");
  // 1.8 s and then 0.4 s more bracket the fade: at 1.8 s it must still be running, at 2.2 s it
  // must be over.
  world.Seconds(1.8f);
  EXPECT_FALSE(spy->Heard("MenuReady"));
  world.Seconds(0.4f);
  EXPECT_TRUE(spy->Heard("MenuReady"));
}

TEST_F(Flow, TheMenuButtonAtTheSelectorReloadsItWithoutExitGame) {
  ReachMenu();
  spy->Clear();
  Send("MenuButtonUp");
  // Three frames are about a tenth of a second, less than the quarter second the cover needs, so
  // the menu must not be reloaded in plain sight yet.
  world.Frames(3);
  EXPECT_FALSE(spy->Heard("LoadMenu"));  // the cover takes a quarter second to close
  world.Seconds(0.3f);
  EXPECT_TRUE(spy->Heard("LoadMenu"));
  // No game was running, so there is none to leave.
  EXPECT_FALSE(spy->Heard("ExitGame"));
  // Stands in for the reloaded selector; without this answer the flow would not open the cover and
  // report the menu ready.
  Send("GameSelectorReady");
  world.Seconds(0.5f);
  ASSERT_EQ(spy->Count("MenuReady"), 1);
  EXPECT_FALSE(spy->Last("MenuReady").info_bool);
}

TEST_F(Flow, ChoosingAGameCoversTheStageAndStartsIt) {
  ReachMenu();
  spy->Clear();
  Send("SelectGame_Double Double Bonus");
  // Long enough for the cover to close in 0.25 s, after which the game is loaded behind it.
  world.Seconds(0.4f);
  EXPECT_EQ(game->gameName, "Double Double Bonus");
  EXPECT_EQ(game->gameState, State::GAME);
  EXPECT_TRUE(spy->Heard("ExitMenu"));
  EXPECT_EQ(spy->Last("InitGame").info_string, "Double Double Bonus");
  EXPECT_TRUE(spy->Heard("LoadGame_Double Double Bonus"));
  EXPECT_FALSE(spy->Heard("GameReady"));
  // The game starts only after the bets are set up. GameReady comes later still, when the cover
  // has opened again, hence the further half second.
  Send("BetManagerSetupDone");
  world.Frame();
  EXPECT_TRUE(spy->Heard("StartGame"));
  world.Seconds(0.5f);
  EXPECT_EQ(spy->Count("GameReady"), 1);

  spy->Clear();
  Send("MenuButtonUp");
  world.Seconds(0.4f);
  EXPECT_TRUE(spy->Heard("ExitGame"));
  EXPECT_EQ(game->gameState, State::MENU);
  EXPECT_EQ(game->gameName, "Double Double Bonus");  // kept at the selector
  // The name survives the return to the selector, but the logo is dropped and has to be supplied
  // by the next choice.
  EXPECT_EQ(game->gameLogoSprite, nullptr);
}

TEST_F(Flow, TheLogoComesWithTheTileInPortraitAndFromThePortraitSheetOtherwise) {
  auto texture = std::make_shared<engine::Texture>(4, 4);
  auto fromSheet = engine::Sprite::Create(texture);
  // The sprite is given the game's name, which is how the right logo is picked from the sheet.
  fromSheet->name = "Joker Poker";
  // The lambda holds its own shared pointer to the sprite, so the sheet can be built whenever the
  // flow asks for it.
  engine::Resources::RegisterSpriteSheet("SpriteSheets/gameButtonsPortrait", [fromSheet] {
    engine::SpriteSheet sheet;
    sheet.sprites.push_back(fromSheet);
    return sheet;
  });
  auto* som = world.scene().CreateObject("som")->AddComponent<brassmoor::ScreenOrientationManager>();
  ReachMenu();
  // The payload has to be a pointer to a const sprite, so the type is converted here before
  // sending.
  auto tile = std::shared_ptr<const engine::Sprite>(engine::Sprite::Create(texture));
  brassmoor::PostMan::instance->SendMessage("SelectGame_Joker Poker", tile);
  world.Frame();
  // The tile was sent along, but outside portrait it is ignored in favour of the sheet's sprite.
  EXPECT_EQ(game->gameLogoSprite, fromSheet);  // landscape
  som->SetAppliedOrientation(brassmoor::Orientation::Portrait);
  brassmoor::PostMan::instance->SendMessage("SelectGame_Joker Poker", tile);
  world.Frame();
  EXPECT_EQ(game->gameLogoSprite, tile);
}

TEST_F(Flow, OnlyTheDoubleUpPopupChangesTheState) {
  ReachMenu();
  Send("SelectGame_Bonus Poker");
  world.Frames(2);
  ASSERT_EQ(game->gameState, State::GAME);
  struct Step {
    const char* key;
    const char* menu;
    State after;
  };
  // The steps build on each other: the third closes the options menu while the double-up is open
  // and must leave the state alone, and only closing the double-up menu returns to the game.
  for (const Step s : {Step{"NewPopupWindow", "OptionsMenu", State::GAME}, Step{"NewPopupWindow", "doubleUpMenu", State::DOUBLEUP},
                       Step{"CloseMenu", "OptionsMenu", State::DOUBLEUP}, Step{"CloseMenu", "doubleUpMenu", State::GAME}}) {
    Send(s.key, s.menu);
    world.Frame();
    EXPECT_EQ(game->gameState, s.after) << s.key << " " << s.menu;
  }
}

TEST_F(Flow, QuittingHappensInTheSecondUpdateAfterTheLastRequest) {
  // Data isn't part of the fixture; it is added here to show that quitting reaches it.
  auto* data = world.scene().CreateObject("Data")->AddComponent<brassmoor::Data>();
  world.Frame();
  spy->Clear();
  game->QuitGameByCode();
  world.Frame();
  EXPECT_FALSE(engine::Application::quitRequested());
  // Without a restart of the count, the next frame would be the second after the first request and
  // would already quit.
  game->QuitGameByCode();  // a second request starts the count again
  world.Frame();
  EXPECT_FALSE(engine::Application::quitRequested());
  world.Frame();
  EXPECT_TRUE(engine::Application::quitRequested());
  EXPECT_TRUE(data->quitGameNow);
  // The quit message was only queued during the quitting update, so it takes another frame to
  // reach the spy.
  world.Frame();
  EXPECT_TRUE(spy->Heard("QuitGame"));
}

}  // namespace
