// The table's sprite button and the key bindings that drive it: the message
// key built from label or name, the round's on/off and freeze gates, frozen
// presses, the switch of labels, and keys going through the same gates.
#include <gtest/gtest.h>

#include "core/post_man.h"
#include "engine/input/box_collider_2d.h"
#include "engine/input/physics_2d_raycaster.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/text/text_mesh.h"
#include "menus/menu_button.h"
#include "menus/on_key.h"
#include "menus/slot_button.h"
#include "tests/support/msg_spy.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::SlotButton;
using engine::KeyCode;

// Builds one button in a small scene and judges it from outside. A test makes the button, runs a
// frame so it can start, drives it with a tap, a key or a posted message, runs another frame, and
// reads the button's fields or the keys the spy recorded. SetUp creates the message hub first,
// then the spy, then a camera with a 2D raycaster so that taps can reach the button's box
// collider. A new step needs its own frame between the input and the check of the spy.
class SlotButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.postMan();
    spy = world.scene().CreateObject("spy")->AddComponent<testing_support::MsgSpy>();
    auto* cam = world.scene().CreateObject("cam")->AddComponent<engine::Camera>();
    cam->transform().localPosition = {0, 0, -10};
    cam->gameObject().AddComponent<engine::Physics2DRaycaster>();
  }

  // A button object with a released and a pressed sprite and, when given, a label.
  SlotButton* Make(const std::string& name, const std::string& label, const std::string& switchText = "",
                   bool freezeCatch = false) {
    // The scope spans the whole assembly, so the sprites, the label and the two fields set at the
    // end all belong to one build. The type test reads buttonType right after Make returns,
    // without a frame, so the type must be settled by the time this scope closes.
    engine::Scene::BuildScope scope(world.scene());
    engine::GameObject* go = world.scene().CreateObject(name);
    go->AddComponent<engine::BoxCollider2D>()->size = {2, 1};
    world.scene().CreateObject("bgButtonUnpressed", &go->transform())->AddComponent<engine::SpriteRenderer>();
    world.scene().CreateObject("bgButtonPressed", &go->transform())->AddComponent<engine::SpriteRenderer>();
    // An empty label creates no text child at all, which leaves the object's name as the only
    // source for the message key.
    if (!label.empty())
      world.scene().CreateObject("txt", &go->transform())->AddComponent<engine::TextMesh>()->text = label;
    auto* button = go->AddComponent<SlotButton>();
    button->switchText = switchText;
    button->enableFreezeCatch = freezeCatch;
    return button;
  }
  // Posts a key and runs the frame in which it takes effect, so the caller can check the button on
  // the next line.
  void Send(const std::string& key) {
    brassmoor::PostMan::instance->SendMessage(key);
    world.Frame();
  }

  testing_support::TestWorld world;
  testing_support::MsgSpy* spy = nullptr;
};

TEST_F(SlotButtonTest, TypeComesFromTheLabelOnlyWhenItSwitches) {
  struct Case {
    const char* name;
    const char* label;
    const char* switchText;
    const char* type;
  };
  // Each expected type is a stem plus one "Button". With a switch text the stem is the label as
  // written, so "Hold All" keeps its space. Without one it is the name stripped of "Button":
  // "ButtonMenuButton" leaves "Menu" and becomes "MenuButton".
  const Case cases[] = {
      {"Deal", "Deal", "Draw", "DealButton"},           // no "Button" in the name
      {"ButtonMenuButton", "Back", "", "MenuButton"},   // both "Button" go; the label is not used
      {"HoldAllButton", "Hold All", "Hold None", "Hold AllButton"},
      {"SpeedButton", "", "", "SpeedButton"},
  };
  for (const Case& c : cases) EXPECT_EQ(Make(c.name, c.label, c.switchText)->buttonType, c.type) << c.name;
}

TEST_F(SlotButtonTest, TapSendsUpAndSwitchingTheLabelChangesTheKey) {
  SlotButton* deal = Make("DealButton", "Deal", "Draw");
  world.Frame();
  ASSERT_TRUE(world.TapObject(deal->gameObject()));
  world.Frame();
  EXPECT_EQ(spy->Count("DealButtonUp"), 1);
  // False selects the switch text. The label changes within the call, and the next tap sends
  // "Draw" + "Button" + "Up", so a listener has to know both keys of this one button.
  deal->SetSwitchState(false);
  EXPECT_EQ(deal->txt->text, "Draw");
  world.TapObject(deal->gameObject());
  world.Frame();
  EXPECT_EQ(spy->Count("DrawButtonUp"), 1);
}

TEST_F(SlotButtonTest, RoundSwitchesItOffAndFreezesAreIgnoredMeanwhile) {
  SlotButton* b = Make("CoinAddButton", "");
  world.Frame();
  Send("BetIsPayed");
  EXPECT_FALSE(b->on);
  EXPECT_TRUE(b->spin);
  Send("NewPopupWindow");
  EXPECT_FALSE(b->freeze);  // ignored while the round runs
  world.TapObject(b->gameObject());
  world.Frame();
  EXPECT_FALSE(spy->Heard("CoinAddButtonUp"));
  Send("RoundFinished");
  EXPECT_TRUE(b->on);
  // The same message was ignored a few lines earlier. Only the end of the round lies between,
  // which shows that the round was what blocked the freeze.
  Send("NewPopupWindow");
  EXPECT_TRUE(b->freeze);
  Send("CloseMenu");
  EXPECT_FALSE(b->freeze);
  // The pair of messages that brought the button back above is repeated with this flag set, and
  // now the button must not return.
  b->disableForWait = true;
  Send("BetIsPayed");
  Send("RoundFinished");
  EXPECT_FALSE(b->on);  // stays off at the round's end
}

TEST_F(SlotButtonTest, FrozenPressWithCatchReportsAndSendsNothingElse) {
  SlotButton* b = Make("DealButton", "Deal", "Draw", true);
  world.Frame();
  b->SetFreeze(true);
  world.TapObject(b->gameObject());
  world.Frame();
  EXPECT_EQ(spy->Count("FrozenButtonPressed"), 1);
  EXPECT_FALSE(spy->Heard("DealButtonUp"));
  // A refused press must not leave the button held down.
  EXPECT_FALSE(b->isPressed);
}

TEST_F(SlotButtonTest, KeysGoThroughTheSameGates) {
  SlotButton* b = Make("DealButton", "Deal", "Draw");
  auto* keys = brassmoor::OnKey::Bind(world.scene().CreateObject("keys"), &b->gameObject(),
                                      {KeyCode::Space, KeyCode::Return});
  ASSERT_NE(keys, nullptr);
  world.Frame();
  world.TapKey(KeyCode::Return);
  world.Frame();
  EXPECT_EQ(spy->Count("DealButtonUp"), 1);
  b->SetOn(false, true);
  world.TapKey(KeyCode::Space);
  world.Frame();
  EXPECT_EQ(spy->Count("DealButtonUp"), 1);  // off: the key does nothing
  b->SetOn(true, true);
  Send("NewPopupWindow");
  // The popup message can freeze the button too. Lifting that freeze by hand leaves only the key
  // binding's own popup rule to stop Space; without this line the count could stay at 1 for the
  // wrong reason.
  b->SetFreeze(false);
  world.TapKey(KeyCode::Space);
  world.Frame();
  EXPECT_EQ(spy->Count("DealButtonUp"), 1);  // a popup takes the keys
  Send("PopupWindowClosed");
  world.TapKey(KeyCode::Space);
  world.Frame();
  EXPECT_EQ(spy->Count("DealButtonUp"), 2);
}

TEST_F(SlotButtonTest, EscapeAsTheMenuButtonIsFrozenDuringARound) {
  engine::GameObject* go = world.scene().CreateObject("MenuButton");
  go->AddComponent<brassmoor::MenuButton>();
  // The binding sits on the very object it drives, unlike the separate "keys" object in the test
  // above.
  brassmoor::OnKey::Bind(go, go, {KeyCode::Escape});
  world.Frame();
  world.TapKey(KeyCode::Escape);
  world.Frame();
  EXPECT_EQ(spy->Count("MenuButtonUp"), 1);
  // A round freezes this button instead of switching it off, so Escape is answered with
  // "FrozenButtonPressed" while the count of "MenuButtonUp" stays at 1.
  Send("BetIsPayed");
  world.TapKey(KeyCode::Escape);
  world.Frame();
  EXPECT_EQ(spy->Count("MenuButtonUp"), 1);
  EXPECT_EQ(spy->Count("FrozenButtonPressed"), 1);
  Send("RoundFinished");
  world.TapKey(KeyCode::Escape);
  world.Frame();
  EXPECT_EQ(spy->Count("MenuButtonUp"), 2);
}

}  // namespace
