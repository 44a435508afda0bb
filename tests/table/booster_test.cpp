// The booster: the button on the table, the stored state, the count per round,
// the options' cancel, the video grant and the flash.
#include "table/booster_manager.h"

#include <gtest/gtest.h>

#include "content/booster_content.h"
#include "content/paytable_sprites.h"
#include "core/data.h"
#include "core/post_man.h"
#include "core/round_stakes.h"
#include "engine/input/physics_2d_raycaster.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/text/text_mesh.h"
#include "menus/multi_toggle_button.h"
#include "menus/toggle_button.h"
#include "menus/toggle_color.h"
#include "table/booster_warning_text.h"
#include "tests/support/msg_spy.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::BoosterManager;
using brassmoor::Data;
using brassmoor::PostMan;
using brassmoor::ToggleButton;
using testing_support::MsgSpy;

// Runs the booster manager against a real button built on a small stage with its own camera, so
// that taps travel through the raycaster as they would in play. The tests post the messages of a
// round, the options popup and the shop, then compare the manager's fields, the button, the stored
// count and the static stakes that other code multiplies by. StartManager swaps in a new manager
// over the same stage and store, which is how persistence is checked. The chosen booster and its
// on state are separate: while it is off the effective value is 1, though the choice is kept.
class BoosterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sprites and moulds are registered before anything is built, since BuildBoosterButton
    // below works from the registered content.
    content::RegisterPaytableSprites();
    content::RegisterBoosterMoulds();
    world.postMan();
    world.scene().CreateObject("Data")->AddComponent<Data>();
    spy = world.scene().CreateObject("spy")->AddComponent<MsgSpy>();
    {
      engine::Scene::BuildScope scope(world.scene());
      stage = world.scene().CreateObject("portrait");
      engine::GameObject* cam = world.scene().CreateObject("CameraGUI", &stage->transform());
      cam->transform().localPosition = {0, 0, -10};
      cam->AddComponent<engine::Camera>()->orthographicSize = 10.0f;
      cam->AddComponent<engine::Physics2DRaycaster>();
      content::BuildBoosterButton(world.scene(), &stage->transform(), {0, 0, 0});
    }
    world.Frame();
    // The stage is handed to Data before the manager starts, because the manager is given no
    // pointer to the button and has to find it on the registered stage.
    Data::instance->RegisterGameContainer(stage);
    StartManager();
  }

  // A new manager, as after a restart of the game: the stage's button is found
  // again and the stored state restored at the game start.
  void StartManager() {
    // The old manager is destroyed and a frame run before its successor is created, so that two
    // managers do not answer the same messages.
    if (manager) {
      world.scene().Destroy(&manager->gameObject());
      world.Frame();
    }
    manager = world.scene().CreateObject("BoosterManager")->AddComponent<BoosterManager>();
    world.Frame();
    Send("NewScreenOrientation");
    // The fixture creates no bet manager, so the message that reports its setup is posted by hand.
    Send("BetManagerSetupDone");
  }
  void Send(const std::string& key) {
    PostMan::instance->SendMessage(key);
    world.Frames(2);
  }
  void Send(const std::string& key, const std::string& text) {
    PostMan::instance->SendMessage(key, text);
    world.Frames(2);
  }
  ToggleButton* Button() { return manager->boosterButton.get(); }
  std::string Number() { return manager->boosterNumber->text; }
  // A failed ASSERT here leaves just this helper, not the calling test, so a missed tap shows up
  // again in the checks that follow it.
  void Tap() {
    ASSERT_TRUE(world.TapObject(Button()->gameObject()));
    world.Frames(2);
  }

  // The world's scene owns the objects behind the raw pointers below. The manager pointer changes
  // with each StartManager, so a test must not keep an older copy across a restart.
  testing_support::TestWorld world;
  engine::GameObject* stage = nullptr;
  MsgSpy* spy = nullptr;
  BoosterManager* manager = nullptr;
};

TEST_F(BoosterTest, FreshStartHasTheTwoTimesBoosterOnWithFifteen) {
  ASSERT_NE(Button(), nullptr);
  EXPECT_TRUE(Button()->gameObject().activeSelf());
  EXPECT_TRUE(manager->isOn);
  EXPECT_TRUE(Button()->isOn);
  EXPECT_EQ(manager->boosterValue, 2);
  EXPECT_EQ(manager->boosterCounter, 15);
  EXPECT_EQ(Number(), "2x");
  EXPECT_EQ(manager->counterTextMeshList.at(0)->text, "U");
  EXPECT_EQ(manager->boosterBackground->color, manager->boosterColorList[0]);
  EXPECT_NE(manager->boosterColorList[0], manager->boosterColorList[3]);  // the moulds' colours were read
  // What the bank booking and the pay table multiply by.
  EXPECT_EQ(brassmoor::RoundStakes::BoosterValue(), 2);
  EXPECT_EQ(brassmoor::RoundStakes::BetTimesBooster(), 2);  // no bet manager: a bet of 1
}

TEST_F(BoosterTest, SwitchedOffByTheButtonAndStillOffAfterARestart) {
  spy->Clear();
  Tap();
  EXPECT_FALSE(manager->isOn);
  // Off means a factor of 1, so code that multiplies by the booster needs no separate check of the
  // on state.
  EXPECT_EQ(manager->GetBoosterValue(), 1);
  EXPECT_EQ(brassmoor::RoundStakes::BoosterValue(), 1);
  EXPECT_TRUE(spy->Heard("BoosterToggleButtonOff"));
  EXPECT_TRUE(spy->Heard("UpdateBoosterValue"));
  EXPECT_EQ(manager->boosterBackground->color, manager->boosterBackground->gameObject()
                                                   .GetComponent<brassmoor::ToggleColor>()
                                                   ->offColor);

  StartManager();
  // The off state comes from the store here, since the manager that was switched off no longer
  // exists.
  EXPECT_FALSE(manager->isOn);
  EXPECT_FALSE(Button()->isOn);
  EXPECT_EQ(brassmoor::RoundStakes::BoosterValue(), 1);

  // Switching it on again sounds the switch.
  spy->Clear();
  Tap();
  EXPECT_TRUE(manager->isOn);
  EXPECT_TRUE(spy->Heard("BoosterOn"));
}

// Sixteen rounds are one more than the fifteen boosters at the start, so the last round would take
// the count to -1 if it were not held at 0. The booster keeps its factor of 2 even then.
TEST_F(BoosterTest, CountDropsPerRoundWhileOnAndNeverRunsOut) {
  for (int round = 0; round < 16; ++round) {
    Send("BetIsPayed");
    Send("RoundFinished");
  }
  EXPECT_EQ(manager->boosterCounter, 0);
  EXPECT_EQ(manager->GetBoosterCounterByIndex(0), 0);
  EXPECT_TRUE(manager->isOn);
  EXPECT_EQ(manager->GetBoosterValue(), 2);
  EXPECT_EQ(manager->counterTextMeshList.at(0)->text, "U");

  // Rounds played with the booster off leave the count alone.
  Data::instance->SaveToStashbook(BoosterManager::CounterKey(0), 5);
  // The restart brings the booster back switched on, with 5 in the store; the tap then switches it
  // off before the round ends.
  StartManager();
  Tap();
  Send("RoundFinished");
  EXPECT_EQ(manager->GetBoosterCounterByIndex(0), 5);
}

TEST_F(BoosterTest, ButtonIsFrozenDuringTheRound) {
  Send("BetIsPayed");
  spy->Clear();
  Tap();
  EXPECT_TRUE(manager->isOn);
  // The whole list of messages is compared, so a toggle message slipping out beside the frozen one
  // would fail as well.
  EXPECT_EQ(spy->Keys(), std::vector<std::string>{"FrozenButtonPressed"});
  Send("RoundFinished");
  Tap();
  EXPECT_FALSE(manager->isOn);
}

// Opening the options remembers both the booster and its on state, here 2x and off. The choice of
// 10x and the switch-on take effect at once, and cancelling has to undo the two together.
TEST_F(BoosterTest, CancellingTheOptionsRestoresTheBooster) {
  Tap();  // off
  Send("NewPopupWindow", "OptionsMenu");  // the options popup opens
  Send("BoosterToggleUp", "10");
  manager->SetOn(true, true);  // the options' booster choice switches it on
  EXPECT_EQ(manager->GetBoosterValue(), 10);
  EXPECT_EQ(Number(), "10x");
  Send("CancelButtonUp", "OptionsMenu");
  EXPECT_EQ(manager->boosterValue, 2);
  EXPECT_FALSE(manager->isOn);
  EXPECT_FALSE(Button()->isOn);
  EXPECT_EQ(manager->GetActiveBoosterIndex(), 0);

  // Confirming keeps the choice.
  Send("NewPopupWindow", "OptionsMenu");  // the options popup opens
  Send("BoosterToggleUp", "10");
  Send("OkayButtonUp", "OptionsMenu");
  EXPECT_EQ(manager->boosterValue, 10);
  // Indexes follow the list of boosters, not their values: 2x is index 0 and 10x is index 3.
  EXPECT_EQ(manager->GetActiveBoosterIndex(), 3);
}

TEST_F(BoosterTest, ChoicesThatAreNoBoosterAreIgnored) {
  // The texts cover a number that is no booster, a letter, an empty choice, a negative number and
  // a value too large for 32 bits. The 2x booster stays for each.
  for (const char* text : {"7", "x", "", "-2", "99999999999"}) {
    Send("BoosterToggleUp", text);
    EXPECT_EQ(manager->boosterValue, 2) << text;
  }
  Data::instance->SaveToStashbook(BoosterManager::ActiveIndexKey(), 9);
  // A stored index beyond the list reads back as 0, and setting -1 below leaves the choice as it
  // was.
  EXPECT_EQ(manager->GetActiveBoosterIndex(), 0);
  manager->SetActiveBoosterIndex(-1);
  EXPECT_EQ(manager->boosterValue, 2);
  // A cancel without opened options restores nothing.
  Send("BoosterToggleUp", "5");
  Send("CancelButtonUp", "OptionsMenu");
  EXPECT_EQ(manager->boosterValue, 5);
}

TEST_F(BoosterTest, VideoGrantMakesTheTwoTimesBoosterActiveAndCountsIt) {
  Send("BoosterToggleUp", "10");
  Tap();  // off
  spy->Clear();
  // One 2x booster is added to the fifteen from the start, which gives the 16 checked below, and
  // the grant replaces the chosen 10x and switches the booster on.
  manager->ShoppingUpdate(2, 1, true, true);
  world.Frames(2);
  EXPECT_EQ(manager->boosterValue, 2);
  EXPECT_TRUE(manager->isOn);
  EXPECT_TRUE(Button()->isOn);
  EXPECT_EQ(manager->GetBoosterCounterByIndex(0), 16);
  const MsgSpy::Record count = spy->Last("NewBoosterCount");
  EXPECT_EQ(count.info_int, 16);
  EXPECT_EQ(count.info_string, "2");
}

TEST_F(BoosterTest, RoundWinsFlashTheButtonAndDoubleUpWinsDoNot) {
  engine::GameObject* fx = manager->boosterFX.get();
  ASSERT_NE(fx, nullptr);
  // Without this wait the flash from the start would still be showing and hide whether the win
  // messages cause one.
  world.Seconds(1.5f);  // the flash of the switch-on has ended
  EXPECT_FALSE(fx->activeSelf());

  // The flag marks a win of the round itself. It is false for a double-up win, which must leave
  // the effect hidden.
  PostMan::instance->SendMessage("Win", "", false);
  world.Frames(2);
  EXPECT_FALSE(fx->activeSelf());
  PostMan::instance->SendMessage("MegaWin", "", true);
  world.Frames(2);
  EXPECT_TRUE(fx->activeSelf());
  world.Seconds(0.6f);
  auto* fxBg = fx->transform().children().at(0)->gameObject().GetComponent<engine::SpriteRenderer>();
  EXPECT_GT(fxBg->color.a, 0.5f);  // near the top of the rise
  // About 1.4 seconds after the win the flash is over and its object is switched off again.
  world.Seconds(0.8f);
  EXPECT_FALSE(fx->activeSelf());

  Tap();  // off: no flash
  PostMan::instance->SendMessage("JackPot", "", true);
  world.Frames(2);
  EXPECT_FALSE(fx->activeSelf());
}

TEST_F(BoosterTest, WarningTextShowsTheCountOrTheError) {
  brassmoor::BoosterWarningText* warning = nullptr;
  {
    engine::Scene::BuildScope scope(world.scene());
    engine::GameObject* go = world.scene().CreateObject("boosterWarning");
    world.scene().CreateObject("txt_info", &go->transform())->AddComponent<engine::RichTextMesh>();
    world.scene().CreateObject("txt_error", &go->transform())->AddComponent<engine::RichTextMesh>();
    // The component is added after its two text children, so they exist by the time it looks for
    // them.
    warning = go->AddComponent<brassmoor::BoosterWarningText>();
  }
  world.Frame();
  engine::TextMesh* info = warning->txt_info.get();
  engine::TextMesh* error = warning->txt_error.get();
  EXPECT_TRUE(info->gameObject().activeSelf());
  EXPECT_EQ(info->text, "<color=#EE9B00FF>You have</color>\n<size=75%>15 2xBoosters");

  // No count and a booster value of 1 stand for the switched-off state, which shows the error text
  // in place of the count.
  warning->SetText(std::nullopt, 1);  // the booster off
  EXPECT_FALSE(info->gameObject().activeSelf());
  EXPECT_TRUE(error->gameObject().activeSelf());

  // The grant reaches the warning without a call to SetText. It brings the count back with the new
  // booster: 3 of 5x, from none before.
  manager->ShoppingUpdate(5, 3, true, true);
  world.Frames(2);
  EXPECT_TRUE(info->gameObject().activeSelf());
  EXPECT_EQ(info->text, "<color=#EE9B00FF>You have</color>\n<size=75%>3 5xBoosters");
}

}  // namespace

namespace {

TEST_F(BoosterTest, KeysSwitchTheBoosterAndStepTheMultiplierUnderTheRoundsFreeze) {
  brassmoor::MultiToggleButton* group = nullptr;
  {
    engine::Scene::BuildScope scope(world.scene());
    group = content::BuildCoinMultiplier(world.scene(), &stage->transform(), {0, -5, 0}, 2.1f)
                ->GetComponent<brassmoor::MultiToggleButton>();
  }
  world.Frames(2);
  // Posted again because the multiplier group was built after the fixture had sent it.
  Send("BetManagerSetupDone");
  world.TapKey(engine::KeyCode::B);
  world.Frames(2);
  EXPECT_FALSE(manager->isOn);
  world.TapKey(engine::KeyCode::X);
  world.Frames(2);
  // The index counts from 0 and the message from 1, so index 1 goes with the key that starts with
  // 2.
  EXPECT_EQ(group->activeIndex, 1);
  EXPECT_TRUE(spy->Heard("2_coinMultiplyButtonOn"));

  Send("BetIsPayed");
  spy->Clear();
  world.TapKey(engine::KeyCode::B);
  world.TapKey(engine::KeyCode::X);
  world.Frames(2);
  EXPECT_FALSE(manager->isOn);
  EXPECT_EQ(group->activeIndex, 1);
  // One refusal for each of the two keys: the freeze of the round holds for the keyboard as well
  // as for taps.
  EXPECT_EQ(spy->Count("FrozenButtonPressed"), 2);
}

}  // namespace
