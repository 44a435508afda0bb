// The menu button: its keys, its looks, check boxes, and how rounds, popups and
// tab buttons switch it.
#include <gtest/gtest.h>

#include <string>

#include "core/phase_gate.h"
#include "core/post_man.h"
#include "engine/input/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "menus/menu_button.h"
#include "tests/support/msg_spy.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::MenuButton;
using brassmoor::PostMan;
using testing_support::MsgSpy;

// Drives a MenuButton through its key calls and through PostMan messages, then checks its flags,
// its colours and what a spy in the same scene recorded. SetUp builds a menu object with one
// button below it; Make adds more. Tap and Send each end with a frame, so messages are out before
// the next expectation reads the result. Two separate flags run through the tests: on, which
// popups and tabs switch, and freeze, which rounds and gambles set.
class MenuButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.postMan();
    spy = world.scene().CreateObject("spy")->AddComponent<MsgSpy>();
    menu = world.scene().CreateObject("OptionsMenu");
    button = Make("HelpButton");
    world.Frame();
  }
  // MenuButton is added last, when its collider and its look are in place. The parent's name
  // matters: it comes back as info_string in the tap's message. A button made inside a test needs
  // a frame before use, as SetUp gives the first one.
  MenuButton* Make(const std::string& name) {
    engine::GameObject* go = world.scene().CreateObject(name);
    go->transform().SetParent(&menu->transform(), false);
    go->AddComponent<engine::BoxCollider2D>();
    engine::GameObject* look = world.scene().CreateObject("UnpressedButton");
    look->transform().SetParent(&go->transform(), false);
    look->AddComponent<engine::SpriteRenderer>();
    return go->AddComponent<MenuButton>();
  }
  void Tap(MenuButton* b) {
    b->OnKey(true);
    b->OnKey(false);
    world.Frame();
  }
  void Send(const std::string& key, int value = 0) {
    PostMan::instance->SendMessage(key, value);
    world.Frame();
  }

  testing_support::TestWorld world;
  MsgSpy* spy = nullptr;
  engine::GameObject* menu = nullptr;
  MenuButton* button = nullptr;
};

TEST_F(MenuButtonTest, ATapSendsTheFullNameWithTheParentsName) {
  button->enableMouseDown = true;
  Tap(button);
  EXPECT_EQ(spy->Keys(), (std::vector<std::string>{"HelpButtonDown", "HelpButtonUp"}));
  EXPECT_EQ(spy->Last("HelpButtonUp").info_string, "OptionsMenu");
}

TEST_F(MenuButtonTest, ACheckBoxSendsUpThenItsState) {
  button->isCheckBox = true;
  Tap(button);
  EXPECT_EQ(spy->Keys(), (std::vector<std::string>{"HelpButtonUp", "HelpButtonCheckBox"}));
  EXPECT_FALSE(spy->Last("HelpButtonCheckBox").info_bool);
}

TEST_F(MenuButtonTest, OffTakesNoTapsAndFrozenReportsThem) {
  button->SetOn(false);
  EXPECT_FALSE(button->gameObject().GetComponent<engine::BoxCollider2D>()->enabled());
  // OnKey is called directly, past the disabled collider, so the silence shows that the button
  // itself refuses the key.
  Tap(button);
  EXPECT_TRUE(spy->records.empty());
  button->SetOn(true);
  button->SetFreeze(true);
  Tap(button);
  EXPECT_EQ(spy->Keys(), std::vector<std::string>{"FrozenButtonPressed"});
}

TEST_F(MenuButtonTest, RoundsFreezeAndFreeItEvenWhenAPopupSwitchedItOff) {
  Send("BetIsPayed");
  EXPECT_TRUE(button->freeze);
  Send("NewPopupWindow");
  EXPECT_FALSE(button->on);
  // The round ends while the popup still has the button off. The freeze must clear here, since
  // closing the popup does not clear it.
  Send("RoundFinished");
  EXPECT_FALSE(button->freeze) << "left frozen after the popup otherwise";
  Send("PopupWindowClosed");
  EXPECT_TRUE(button->on);
  Tap(button);
  EXPECT_TRUE(spy->Heard("HelpButtonUp"));
}

// A round dealt while a popup is up (the reward popup arriving with the deal):
// once the popup has gone, the round still holds the button (the table's back
// button would leave a round being drawn).
TEST_F(MenuButtonTest, ARoundPaidUnderAPopupFreezesItToo) {
  Send("NewPopupWindow");
  Send("BetIsPayed");
  Send("PopupWindowClosed");
  EXPECT_TRUE(button->on);
  EXPECT_TRUE(button->freeze);
  spy->Clear();
  Tap(button);
  EXPECT_FALSE(spy->Heard("HelpButtonUp"));
  Send("RoundFinished");
  Tap(button);
  EXPECT_TRUE(spy->Heard("HelpButtonUp"));
}

TEST_F(MenuButtonTest, AWonDoubleUpFreezesItInEitherPayloadField) {
  Send("DoubleUpFinished", -1);
  Send("DoubleUpFinished", 0);
  EXPECT_FALSE(button->freeze);
  // 3000000000 does not fit a 32-bit int, so it goes out as int64_t, past Send and its int
  // parameter. The -1 and 0 above leave the button free.
  PostMan::instance->SendMessage("DoubleUpFinished", int64_t{3000000000});
  world.Frame();
  EXPECT_TRUE(button->freeze);
  // Clears the freeze, so that the last expectation depends on the plain int 20 alone.
  Send("RoundFinished");
  Send("DoubleUpFinished", 20);
  EXPECT_TRUE(button->freeze);
}

TEST_F(MenuButtonTest, AnOffTabButtonComesBackWhenAnotherTabIsTapped) {
  MenuButton* tabA = Make("tabButtonA");
  MenuButton* tabB = Make("tabButtonB");
  tabA->disableOnMouseUp = true;
  tabB->disableOnMouseUp = true;
  world.Frame();
  Tap(tabA);
  EXPECT_FALSE(tabA->on);
  Tap(tabB);
  world.Frame();
  EXPECT_TRUE(tabA->on);
  EXPECT_FALSE(tabB->on);
}

// Colours are read straight after each call with no frame between, so SetOn and OnKey must tint at
// once.
TEST_F(MenuButtonTest, TheLooksDimWhileOff) {
  auto* look = button->transform().Find("UnpressedButton")->gameObject().GetComponent<engine::SpriteRenderer>();
  EXPECT_FLOAT_EQ(look->color.r, 1.0f);
  button->SetOn(false);
  EXPECT_FLOAT_EQ(look->color.r, 0.75f);
  button->OnKey(true);  // an off button draws no pressed look
  EXPECT_FLOAT_EQ(look->color.r, 0.75f);
  button->SetOn(true);
  button->OnKey(true);
  EXPECT_FLOAT_EQ(look->color.r, 0.95f);
  button->OnKey(false);
  EXPECT_FLOAT_EQ(look->color.r, 1.0f);
}

TEST_F(MenuButtonTest, APhaseKeyAloneInItsFrameWaitsForTheGateAndOneWithAnotherIsDropped) {
  button->changesPhase = true;
  MenuButton* other = Make("DealButton");
  other->changesPhase = true;
  world.Frame();
  // Another change granted a frame before: this key acts once it settled.
  Tap(other);
  spy->Clear();
  Tap(button);
  EXPECT_FALSE(spy->Heard("HelpButtonUp"));
  world.Frames(brassmoor::PhaseGate::kSettleFrames + 1);
  EXPECT_EQ(spy->Count("HelpButtonUp"), 1);
  // With the other in the same frame: the first acts, this one never.
  world.Frames(brassmoor::PhaseGate::kSettleFrames + 1);
  spy->Clear();
  // The first key goes in without Tap, because Tap runs a frame and the second key would then wait
  // for the gate instead of being dropped.
  other->OnKey(true);
  other->OnKey(false);
  Tap(button);
  // One frame more than the wait that sufficed above, so a key merely held back would have acted
  // by now.
  world.Frames(brassmoor::PhaseGate::kSettleFrames + 2);
  EXPECT_EQ(spy->Keys(), std::vector<std::string>{"DealButtonUp"});
}

}  // namespace
