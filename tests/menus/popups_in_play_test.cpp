// The popups in a running game: each one freezes the table in every phase of
// a round and of a gamble and gives it back untouched; the options store or
// roll back what the player chose in them.
#include <gtest/gtest.h>

#include <string>

#include "core/data.h"
#include "core/helpers.h"
#include "core/post_man.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/toggle.h"
#include "engine/scene/scene.h"
#include "menus/menu_manager.h"
#include "presentation/screen_orientation_manager.h"
#include "table/booster_manager.h"
#include "table/double_up_manager.h"
#include "tests/table/table_world.h"

namespace {

using engine::KeyCode;
using State = brassmoor::CardManager::GameState;

class PopupsInPlay : public table_test::TableWorld {
 protected:
  // Opens a popup by its button's message and waits until it stands.
  void Open(const std::string& key) {
    spy->Clear();
    brassmoor::PostMan::instance->SendMessage(key);
    ASSERT_TRUE(RunUntilHeard("PopupWindowOpen", 60)) << key;
  }
  // Closes the open popup with Escape, as the player does.
  void Escape() {
    spy->Clear();
    world.TapKey(KeyCode::Escape);
    ASSERT_TRUE(RunUntilHeard("PopupWindowClosed", 60));
    world.Frames(2);
  }
  // A tap at the middle of the first active canvas element of that name (the
  // switch of a switch row); canvas world units are pixels.
  void TapElement(const std::string& name) {
    engine::Transform* t = brassmoor::Helpers::GetTransformByName(&world.scene().Find("Canvas")->transform(), name, true, true);
    ASSERT_TRUE(t && t->gameObject().activeInHierarchy()) << name;
    engine::Transform* target = t->Find("Toggle");
    const engine::Rect r = engine::RectTransform::Of(target ? target->gameObject() : t->gameObject())->worldRect();
    world.TapAt(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    world.Frames(2);
  }
  int64_t Bank() const { return brassmoor::Data::instance->GetScore(); }
  // The table's own keys while a popup is open: none of them may act (Return,
  // which the table also takes, is the popup's own default button).
  void PressTableKeys() {
    for (KeyCode k : {KeyCode::Space, KeyCode::Alpha1, KeyCode::Alpha3, KeyCode::UpArrow, KeyCode::D, KeyCode::M})
      world.TapKey(k);
    world.Frames(20);
  }
};

TEST_F(PopupsInPlay, EveryPopupFreezesTheTableInEveryPhaseOfARound) {
  StartAt(1280, 720);
  for (const char* key : {"HelpButtonUp", "OptionsButtonUp", "QuitButtonUp"}) {
    SCOPED_TRACE(key);
    // Before the deal.
    const int64_t before = Bank();
    const State idle = Table().gameState;
    Open(key);
    PressTableKeys();
    EXPECT_EQ(Table().gameState, idle);
    EXPECT_EQ(Bank(), before);
    Escape();

    // Dealt, waiting for the draw: holds and the draw wait.
    Deal();
    const int64_t paid = Bank();
    Open(key);
    PressTableKeys();
    EXPECT_EQ(Table().gameState, State::WAIT_FOR_DRAW);
    EXPECT_EQ(Bank(), paid);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Master().cardList[static_cast<size_t>(i)]->hold) << i;
    Escape();

    // Drawing and paying out: the round ends booked even with a popup over it.
    spy->Clear();
    brassmoor::PostMan::instance->SendMessage("DrawButtonUp");
    world.Frames(2);
    brassmoor::PostMan::instance->SendMessage(key);
    ASSERT_TRUE(RunUntilHeard("RoundFinished", 3000));
    const int64_t booked = Bank();
    EXPECT_GE(booked, paid);
    world.Frames(20);
    Escape();
    EXPECT_EQ(Bank(), booked);
  }
  // The table plays on afterwards.
  Deal();
  DrawAndFinish();
}

TEST_F(PopupsInPlay, APopupOverTheGambleLeavesTheStakeAndTheBankAlone) {
  StartAt(1280, 720);
  auto* gamble = brassmoor::DoubleUpManager::instance.get();
  ASSERT_NE(gamble, nullptr);
  for (int round = 0; round < 60 && !spy->Heard("Win"); ++round) {
    Deal();
    DrawAndFinish();
  }
  if (!spy->Heard("Win")) GTEST_SKIP() << "no win to gamble in 60 rounds";
  spy->Clear();
  brassmoor::PostMan::instance->SendMessage("DoubleButtonUp");
  ASSERT_TRUE(RunUntilHeard("PopupWindowOpen", 120));
  world.Seconds(1.5f);  // the gamble has dealt and waits for a pick
  const int64_t bank = Bank();
  const int64_t stake = gamble->newWin;
  const auto step = gamble->gameState;
  for (const char* key : {"HelpButtonUp", "OptionsButtonUp"}) {
    Open(key);
    for (KeyCode k : {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::C, KeyCode::Space}) world.TapKey(k);
    world.Frames(30);
    EXPECT_EQ(gamble->newWin, stake);
    EXPECT_EQ(gamble->gameState, step);
    EXPECT_EQ(Bank(), bank);
    Escape();
  }
  EXPECT_FALSE(spy->Heard("DoubleUpFinished"));
}

TEST_F(PopupsInPlay, OptionSwitchesStoreAtOnceAndCancelRollsEveryChoiceBack) {
  StartAt(1280, 720);
  brassmoor::Data& data = *brassmoor::Data::instance;
  const bool sound = data.GetOption("SoundFx");
  auto* boosters = brassmoor::BoosterManager::instance.get();
  const int booster = boosters->GetActiveBoosterIndex();
  const auto setting = brassmoor::ScreenOrientationManager::instance->screenOrientationSetting;

  Open("OptionsButtonUp");
  TapElement("SoundFx");
  EXPECT_EQ(data.GetOption("SoundFx"), !sound);
  EXPECT_EQ(world.store().GetString("Data_SoundFx", ""), sound ? "False" : "True");
  EXPECT_TRUE(spy->Heard("OptionChange"));
  TapElement("Table");  // the tab
  TapElement("10");
  TapElement("Portrait");
  TapElement("Cardset_Large");
  EXPECT_EQ(boosters->GetActiveBoosterIndex(), 3);
  Escape();  // Cancel
  world.Frames(10);
  EXPECT_EQ(data.GetOption("SoundFx"), sound);
  EXPECT_EQ(world.store().GetString("Data_SoundFx", ""), sound ? "True" : "False");
  EXPECT_EQ(boosters->GetActiveBoosterIndex(), booster);
  EXPECT_EQ(brassmoor::ScreenOrientationManager::instance->screenOrientationSetting, setting);
  EXPECT_FALSE(brassmoor::Helpers::IsPortrait());
  EXPECT_EQ(Table().activeCardsetName, "Basic");

  // Okay keeps them: the design switches when the options have gone. The
  // popup opens on the tab it was left on.
  Open("OptionsButtonUp");
  TapElement("Game");
  TapElement("SoundFx");
  TapElement("Table");
  TapElement("Cardset_Large");
  spy->Clear();
  world.TapKey(KeyCode::Return);
  ASSERT_TRUE(RunUntilHeard("PopupWindowClosed", 60));
  EXPECT_EQ(data.GetOption("SoundFx"), !sound);
  EXPECT_TRUE(RunUntil([&] { return Table().activeCardsetName == "Large" && Table().isCardsetDesignReady; }, 200));
}

TEST_F(PopupsInPlay, ADesignChosenDuringARoundWaitsForItsEnd) {
  StartAt(1280, 720);
  Deal();
  Open("OptionsButtonUp");
  TapElement("Table");
  TapElement("Cardset_Large");
  world.TapKey(KeyCode::Return);
  ASSERT_TRUE(RunUntilHeard("PopupWindowClosed", 60));
  world.Frames(10);
  EXPECT_EQ(Table().gameState, State::WAIT_FOR_DRAW);  // the paid round is still there
  DrawAndFinish();
  EXPECT_TRUE(RunUntil([&] { return Table().activeCardsetName == "Large"; }, 200));
}

}  // namespace
