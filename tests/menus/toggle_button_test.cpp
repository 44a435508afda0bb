// Toggle buttons, their visual parts and the radio groups built of them.
#include "menus/toggle_button.h"

#include <gtest/gtest.h>

#include "core/data.h"
#include "core/post_man.h"
#include "engine/input/box_collider_2d.h"
#include "engine/input/physics_2d_raycaster.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/text/text_mesh.h"
#include "menus/multi_toggle_booster_options.h"
#include "menus/multi_toggle_button.h"
#include "menus/multi_toggle_coin_multiplier.h"
#include "menus/multi_toggle_screen_orientation.h"
#include "menus/toggle_color.h"
#include "menus/toggle_on_off.h"
#include "menus/toggle_scale.h"
#include "presentation/screen_orientation_manager.h"
#include "table/booster_manager.h"
#include "tests/support/msg_spy.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::MultiToggleButton;
using brassmoor::MultiToggleCoinMultiplier;
using brassmoor::PostMan;
using brassmoor::ToggleButton;
using testing_support::MsgSpy;

// Drives toggle buttons and groups of them by taps, keys, direct calls and posted messages, then
// compares their state with the keys the spy heard. SetUp creates the message hub and Data before
// any button, since groups store their choice in Data, and runs a frame so that these are up
// before a test adds its own objects. AddButton and AddGroup build the objects, and Member reaches
// into a group once it has started. Tests clear the spy after start-up, because buttons report
// their state at the start and those keys would mix with the ones under test.
class ToggleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.postMan();
    world.scene().CreateObject("Data")->AddComponent<brassmoor::Data>();
    spy = world.scene().CreateObject("spy")->AddComponent<MsgSpy>();
    engine::GameObject* cam = world.scene().CreateObject("Camera");
    cam->transform().localPosition = {0, 0, -10};
    // The view has to cover the widest row used here, the four booster members, whose boxes reach
    // 5.5 units to either side.
    cam->AddComponent<engine::Camera>()->orthographicSize = 10.0f;
    cam->AddComponent<engine::Physics2DRaycaster>();
    world.Frame();
  }

  // The button starts switched on unless the caller changes isOn. The box is 2 wide, so neighbours
  // 3 units apart leave a gap of 1 and a tap hits just one of them.
  ToggleButton* AddButton(const std::string& name, engine::Transform* parent = nullptr, float x = 0.0f) {
    engine::Scene::BuildScope scope(world.scene());
    engine::GameObject* go = world.scene().CreateObject(name, parent);
    go->transform().localPosition = {x, 0, 0};
    go->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
    return go->AddComponent<ToggleButton>();
  }
  // A group of three members named "1_<base>" to "3_<base>", the first one on.
  template <class Group = MultiToggleButton>
  Group* AddGroup(const std::string& name, const std::string& base) {
    // This outer scope stays open until the group component is added, so isOn is set on each
    // member before the build as a whole ends.
    engine::Scene::BuildScope scope(world.scene());
    engine::GameObject* go = world.scene().CreateObject(name);
    // The members stand at x = -3, 0 and 3. Names count from 1 while i counts from 0, so the
    // member at index 2 reports as "3_<base>".
    for (int i = 0; i < 3; ++i) AddButton(std::to_string(i + 1) + "_" + base, &go->transform(), i * 3.0f - 3.0f)->isOn = i == 0;
    return go->AddComponent<Group>();
  }
  // There is no range check, and the list must already be filled, so run frames after AddGroup
  // before calling this.
  ToggleButton* Member(MultiToggleButton* group, int i) { return group->toggleButtonList[static_cast<size_t>(i)].get(); }

  testing_support::TestWorld world;
  MsgSpy* spy = nullptr;
};

TEST_F(ToggleTest, ButtonReportsAtStartAndFlipsOnATap) {
  spy->Clear();
  ToggleButton* button = AddButton("BoosterToggleButton");
  // Two frames give the button time to start and its report time to reach the spy.
  world.Frames(2);
  // Comparing the whole list, not a count, also proves that nothing else was sent.
  EXPECT_EQ(spy->Keys(), std::vector<std::string>{"BoosterToggleButtonOn"});

  spy->Clear();
  ASSERT_TRUE(world.TapObject(button->gameObject()));
  world.Frame();
  EXPECT_FALSE(button->isOn);
  EXPECT_EQ(spy->Keys(), std::vector<std::string>{"BoosterToggleButtonOff"});

  // Code switches even a frozen button, and an unchanged state is reported again.
  spy->Clear();
  button->isFreeze = true;
  button->Toggle(false);
  world.Frame();
  EXPECT_EQ(spy->Keys(), std::vector<std::string>{"BoosterToggleButtonOff"});
}

TEST_F(ToggleTest, FrozenButtonReportsThePressAndStaysPut) {
  ToggleButton* button = AddButton("b");
  world.Frames(2);
  spy->Clear();
  button->SetFreeze(true);
  ASSERT_TRUE(world.TapObject(button->gameObject()));
  world.Frame();
  EXPECT_TRUE(button->isOn);
  EXPECT_EQ(spy->Keys(), std::vector<std::string>{"FrozenButtonPressed"});

  // A key bound to the button obeys the same freeze.
  spy->Clear();
  // True is the press and false the release. The pair yields a single frozen report, not one for
  // each half.
  button->OnKey(true);
  button->OnKey(false);
  world.Frame();
  EXPECT_TRUE(button->isOn);
  EXPECT_EQ(spy->Keys(), std::vector<std::string>{"FrozenButtonPressed"});
  button->SetFreeze(false);
  button->OnKey(true);
  // No frame follows: the release flips the state within the call, and only the message needs a
  // frame to arrive.
  button->OnKey(false);
  EXPECT_FALSE(button->isOn);
}

TEST_F(ToggleTest, DependencyDecidesAndIsHeldOncePerOwner) {
  ToggleButton* button = AddButton("b");
  engine::GameObject* ownerObject = world.scene().CreateObject("owner");
  auto* owner = ownerObject->AddComponent<MsgSpy>();
  int asked = 0;
  // The comma expression counts the question and then answers false, which vetoes the toggle.
  button->SetToggleDependency(owner, [&](ToggleButton&) { return ++asked, false; });
  // A second check from the same owner must not pile up: the count stays at 1 and one release asks
  // once. Both checks behave alike, so the test leaves open which of them is kept.
  button->SetToggleDependency(owner, [&](ToggleButton&) { return ++asked, false; });
  EXPECT_EQ(button->dependencyCount(), 1);
  world.Frames(2);
  spy->Clear();
  button->OnKey(false);
  world.Frame();
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(button->isOn);
  // A veto is silent, unlike a freeze, which reports the press.
  EXPECT_TRUE(spy->Keys().empty());

  // A destroyed owner's check is dropped.
  world.scene().Destroy(ownerObject);
  // The frame lets the destruction take effect. After it the same release that was refused above
  // goes through.
  world.Frame();
  button->OnKey(false);
  EXPECT_FALSE(button->isOn);
}

TEST_F(ToggleTest, PartsShowTheState) {
  ToggleButton* button = nullptr;
  brassmoor::ToggleOnOff *onPart = nullptr, *offPart = nullptr;
  brassmoor::ToggleScale* scale = nullptr;
  brassmoor::ToggleColor* color = nullptr;
  {
    engine::Scene::BuildScope scope(world.scene());
    button = AddButton("b");
    engine::Transform* t = &button->transform();
    onPart = world.scene().CreateObject("on", t)->AddComponent<brassmoor::ToggleOnOff>();
    offPart = world.scene().CreateObject("off", t)->AddComponent<brassmoor::ToggleOnOff>();
    // Inverts this part, so it shows while the button is off. It is set inside the scope, before
    // the part first has to show a state.
    offPart->isOff = true;
    scale = world.scene().CreateObject("scale", t)->AddComponent<brassmoor::ToggleScale>();
    engine::GameObject* c = world.scene().CreateObject("colour", t);
    c->AddComponent<engine::SpriteRenderer>();
    color = c->AddComponent<brassmoor::ToggleColor>();
  }
  world.Frames(2);
  EXPECT_TRUE(onPart->gameObject().activeSelf());
  EXPECT_FALSE(offPart->gameObject().activeSelf());
  EXPECT_EQ(color->gameObject().GetComponent<engine::SpriteRenderer>()->color, color->onColor);

  // The parts follow within the call, so the checks below need no frame.
  button->Toggle(false);
  EXPECT_FALSE(onPart->gameObject().activeSelf());
  EXPECT_TRUE(offPart->gameObject().activeSelf());
  EXPECT_EQ(scale->transform().localScale, glm::vec3(0.0f));  // default factors shrink to nothing
  EXPECT_EQ(color->gameObject().GetComponent<engine::SpriteRenderer>()->color, color->offColor);
}

TEST_F(ToggleTest, GroupMovesTheChoiceByTapAndStoresIt) {
  MultiToggleButton* group = AddGroup("coinMultiplier", "coinMultiplyButton");
  world.Frames(2);
  spy->Clear();
  ASSERT_TRUE(world.TapObject(Member(group, 2)->gameObject()));
  world.Frame();
  EXPECT_EQ(group->activeIndex, 2);
  // The old choice reports "Off" before the new one reports "On", and the middle member, which did
  // not change, stays silent.
  EXPECT_EQ(spy->Keys(), (std::vector<std::string>{"1_coinMultiplyButtonOff", "3_coinMultiplyButtonOn"}));
  // The storage key is the group's object name plus "_activeIndex". The default of -1 tells a
  // missing entry from a stored 0.
  EXPECT_EQ(brassmoor::Data::instance->LoadFromStashbook("coinMultiplier_activeIndex", -1), 2);

  // The active member refuses a tap.
  spy->Clear();
  ASSERT_TRUE(world.TapObject(Member(group, 2)->gameObject()));
  world.Frame();
  EXPECT_TRUE(Member(group, 2)->isOn);
  EXPECT_TRUE(spy->Keys().empty());
}

TEST_F(ToggleTest, CoinMultiplierFollowsTheBetMessages) {
  auto* group = AddGroup<MultiToggleCoinMultiplier>("coinMultiplier", "coinMultiplyButton");
  world.Frames(2);
  struct Step {
    std::string key;
    int value;
    int expected;
  };
  // The steps run on one group and each starts where the last one ended, so the index goes 0, 2,
  // 0, 1, 2, 0. Moving or inserting a row changes what the following rows should expect. Wrapping
  // works both ways: one step back from 0 gives 2, one step forward from 2 gives 0.
  const Step steps[] = {
      {"BetManagerSetupDone", 0, 0},   // nothing stored: the first
      {"UpdateCoinMultiplier", -1, 2}, // wraps from the first to the last
      {"UpdateCoinMultiplier", 1, 0},  // and from the last to the first
      {"UpdateCoinMultiplier", 1, 1},
      {"maxButtonUp", 0, 2},
      {"minButtonUp", 0, 0},
  };
  for (const Step& s : steps) {
    spy->Clear();
    PostMan::instance->SendMessage(s.key, s.value);
    // The second frame leaves time for the members' reports, which are posted in answer to the
    // first message.
    world.Frames(2);
    EXPECT_EQ(group->activeIndex, s.expected) << s.key << " " << s.value;
    // Every member reports: one "On", the others "Off".
    EXPECT_EQ(spy->Count(std::to_string(s.expected + 1) + "_coinMultiplyButtonOn"), 1) << s.key;
    // Exactly two "Off" keys next to the single "On" above account for all three members. This
    // differs from a tap, where only the two members that change report.
    EXPECT_EQ(spy->Count("1_coinMultiplyButtonOff") + spy->Count("2_coinMultiplyButtonOff") +
                  spy->Count("3_coinMultiplyButtonOff"),
              2)
        << s.key;
  }
}

TEST_F(ToggleTest, GroupFreezesForTheRoundAndRestoresItsStoredChoice) {
  // Stored before the group exists. The group takes it up when "BetManagerSetupDone" arrives; the
  // test above shows that the same message with nothing stored selects the first member.
  brassmoor::Data::instance->SaveToStashbook("coinMultiplier_activeIndex", 1);
  auto* group = AddGroup<MultiToggleCoinMultiplier>("coinMultiplier", "coinMultiplyButton");
  world.Frames(2);
  PostMan::instance->SendMessage("BetManagerSetupDone");
  world.Frames(2);
  EXPECT_EQ(group->activeIndex, 1);

  PostMan::instance->SendMessage("BetIsPayed");
  world.Frames(2);
  // Drops whatever was sent up to the freeze, so the list below holds only the answer to the tap.
  spy->Clear();
  ASSERT_TRUE(world.TapObject(Member(group, 2)->gameObject()));
  world.Frame();
  EXPECT_EQ(group->activeIndex, 1);
  EXPECT_EQ(spy->Keys(), std::vector<std::string>{"FrozenButtonPressed"});

  PostMan::instance->SendMessage("RoundFinished");
  world.Frames(2);
  ASSERT_TRUE(world.TapObject(Member(group, 2)->gameObject()));
  world.Frame();
  EXPECT_EQ(group->activeIndex, 2);
}

TEST_F(ToggleTest, StoredIndexOutsideTheGroupIsIgnored) {
  // One index past the end, one below zero and one that is not a number. All are stored as text
  // and must fall back to the index passed to Init.
  for (const char* stored : {"7", "-1", "x"}) {
    brassmoor::Data::instance->SaveToStashbook("group_activeIndex", std::string(stored));
    auto* group = AddGroup("group", "b");
    world.Frames(2);
    group->Init(0);
    EXPECT_EQ(group->activeIndex, 0) << stored;
    EXPECT_TRUE(Member(group, 0)->isOn) << stored;
    group->Toggle(5);  // nothing there: ignored
    EXPECT_EQ(group->activeIndex, 0);
    // The next round builds another group under the same name and storage key, so this one has to
    // be gone first.
    world.scene().Destroy(&group->gameObject());
    world.Frame();
  }
}

}  // namespace

namespace {

TEST_F(ToggleTest, BoosterChoiceShowsUnlimitedAndSwitchesTheBoosterOnOnlyWhenChosen) {
  auto* boosters = world.scene().CreateObject("BoosterManager")->AddComponent<brassmoor::BoosterManager>();
  world.Frame();
  boosters->Init();
  // Starts with the booster off, so that finding it on at the end can only come from the tap.
  boosters->SetOn(false, false);
  brassmoor::MultiToggleBoosterOptions* group = nullptr;
  engine::TextMesh* info = nullptr;
  {
    engine::Scene::BuildScope scope(world.scene());
    engine::GameObject* page = world.scene().CreateObject("boosterPage");
    // The info text is a sibling of the options object under the page, not one of its children.
    info = world.scene().CreateObject("txtInfoNormal", &page->transform())->AddComponent<engine::TextMesh>();
    engine::GameObject* go = world.scene().CreateObject("boosterOptions", &page->transform());
    // The part after the underscore is the booster value: index 3 is named "4_10", and tapping it
    // must give 10, not 4.
    const char* values[] = {"2", "3", "5", "10"};
    for (int i = 0; i < 4; ++i) {
      ToggleButton* member = AddButton(std::to_string(i + 1) + "_" + values[i], &go->transform(), i * 3.0f - 4.5f);
      // A count that the group is expected to overwrite with "U".
      world.scene().CreateObject("txt_count", &member->transform())->AddComponent<engine::TextMesh>()->text = "15";
    }
    group = go->AddComponent<brassmoor::MultiToggleBoosterOptions>();
  }
  world.Frames(2);
  EXPECT_EQ(group->activeIndex, 0);
  EXPECT_EQ(info->text, "You have Unlimited 2xBooster");
  for (const auto& counter : group->counterTextList) EXPECT_EQ(counter->text, "U");
  EXPECT_FALSE(boosters->isOn);  // opening the choice changes nothing

  ASSERT_TRUE(world.TapObject(Member(group, 3)->gameObject()));
  world.Frame();
  EXPECT_EQ(boosters->GetBoosterValue(), 10);
  EXPECT_TRUE(boosters->isOn);
  EXPECT_EQ(info->text, "You have Unlimited 10xBooster");
}

TEST_F(ToggleTest, OrientationChoiceShowsTheSettingAndNeverFreezes) {
  auto* som = world.scene().CreateObject("ScreenOrientationManager")->AddComponent<brassmoor::ScreenOrientationManager>();
  world.Frame();
  struct Case {
    brassmoor::Orientation setting;
    int member;
  };
  // The three settings map to three different members, and Unknown lands on the middle one instead
  // of leaving the group without a choice.
  for (const Case& c : {Case{brassmoor::Orientation::AutoRotation, 2}, Case{brassmoor::Orientation::Unknown, 1},
                        Case{brassmoor::Orientation::LandscapeLeft, 0}}) {
    som->screenOrientationSetting = c.setting;
    auto* group = AddGroup<brassmoor::MultiToggleScreenOrientation>("orientation", "o");
    world.Frames(2);
    EXPECT_EQ(group->activeIndex, c.member) << static_cast<int>(c.setting);
    // The message that freezes the coin multiplier group. This group must stay usable, which the
    // tap below confirms.
    PostMan::instance->SendMessage("BetIsPayed");
    world.Frames(2);
    EXPECT_FALSE(group->isFreeze);
    // Picks a member other than the active one, because the active member refuses a tap. For
    // member 2 this gives (2 + 1) % 3 = 0.
    const int other = (c.member + 1) % 3;
    ASSERT_TRUE(world.TapObject(Member(group, other)->gameObject()));
    world.Frame();
    // The manager counts orientations from 1 and the group from 0, hence the + 1.
    EXPECT_EQ(som->menuSettingsToggleValue,
              brassmoor::ScreenOrientationManager::GetScreenOrientationByIndex(other + 1));
    world.scene().Destroy(&group->gameObject());
    world.Frame();
  }
}

}  // namespace
