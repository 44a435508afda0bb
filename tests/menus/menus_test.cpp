// The world-space popup manager: the life cycle of its popups, its queue, the
// freeze during a video, and the double-up popup's closing rules; and the game
// camera that stops taps while a popup is up.
#include <gtest/gtest.h>

#include <string>

#include "core/post_man.h"
#include "engine/input/box_collider_2d.h"
#include "engine/input/physics_2d_raycaster.h"
#include "engine/scene/scene.h"
#include "menus/menus.h"
#include "menus/non_menu_camera.h"
#include "presentation/enter_exit_stage.h"
#include "tests/support/msg_spy.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::EnterExitStage;
using brassmoor::Menus;
using brassmoor::PostMan;
using testing_support::MsgSpy;

// Drives the popup manager with posted messages and checks what it posts back, using a spy that
// records the traffic. The fixture builds a container with two popups, each a stage with a button
// collider below it, adds a dimming stage, and hands both to the manager before the first frame.
// Tests send button messages or call Show, let time pass because popups slide in and out, then
// read the spy, the active flags and the current menu name. The camera test at the end uses its
// own small world and posts the popup messages itself, with no manager present.
class WorldPopups : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Scene& scene = world.scene();
    world.postMan();
    spy = scene.CreateObject("spy")->AddComponent<MsgSpy>();
    container = scene.CreateObject("menuContainer");
    for (const char* name : {"doubleUpMenu", "otherMenu"}) {
      engine::GameObject* popup = scene.CreateObject(name);
      popup->transform().SetParent(&container->transform(), false);
      // The container stays at the origin, so this local height of 1 is also the world height the
      // popup must reach when it has slid in.
      popup->transform().localPosition = {0.0f, 1.0f, 0.0f};
      popup->AddComponent<EnterExitStage>();
      // The button is named after its popup, for example "doubleUpMenuButton", and the video test
      // finds it by that name.
      engine::GameObject* button = scene.CreateObject(std::string(name) + "Button");
      button->transform().SetParent(&popup->transform(), false);
      button->AddComponent<engine::BoxCollider2D>();
    }
    engine::GameObject* dim = scene.CreateObject("dimBackground");
    menus = scene.CreateObject("Menus")->AddComponent<Menus>();
    // Both references are set before the frame below, so they are in place when the manager runs
    // for the first time.
    menus->menuContainer = container;
    menus->dimBackground = dim->AddComponent<EnterExitStage>();
    world.Frame();
  }
  void Send(const std::string& key, const std::string& text = {}) { PostMan::instance->SendMessage(key, text); }
  engine::GameObject* Popup(const char* name) const {
    // The result of Find is used at once, so the name must be one of the popups SetUp put under
    // the container.
    return &container->transform().Find(name)->gameObject();
  }
  // Opens the double-up popup and waits until it has arrived.
  void OpenGamble() {
    Send("DoubleButtonUp");
    world.Seconds(0.6f);
    ASSERT_TRUE(spy->Heard("PopupWindowOpen"));
  }

  testing_support::TestWorld world;
  MsgSpy* spy = nullptr;
  engine::GameObject* container = nullptr;
  Menus* menus = nullptr;
};

// Checks the messages in the order of the life cycle: announced and initialised within three
// frames, open once the slide is over, CloseMenu soon after the result, and closed once the popup
// has left.
TEST_F(WorldPopups, TheGambleRunsTheWholeLifeCycleAndClosesOnItsResult) {
  EXPECT_FALSE(container->activeSelf());
  Send("DoubleButtonUp");
  world.Frames(3);
  EXPECT_TRUE(Popup("doubleUpMenu")->activeSelf());
  EXPECT_EQ(spy->Last("NewPopupWindow").info_string, "doubleUpMenu");
  EXPECT_EQ(spy->Last("InitMenu").info_string, "doubleUpMenu");
  // The open message marks the arrival, not the request, so it must still be missing while the
  // popup slides.
  EXPECT_FALSE(spy->Heard("PopupWindowOpen"));
  world.Seconds(0.5f);
  EXPECT_EQ(spy->Last("PopupWindowOpen").info_string, "doubleUpMenu");
  // The popup slid up from one view height below into place.
  EXPECT_NEAR(Popup("doubleUpMenu")->transform().position().y, 1.0f, 1e-4f);

  Send("DoubleUpFinished");
  world.Frames(2);
  EXPECT_EQ(spy->Last("CloseMenu").info_string, "doubleUpMenu") << "the application flow waits for this name";
  world.Seconds(0.5f);
  EXPECT_EQ(spy->Last("PopupWindowClosed").info_string, "doubleUpMenu");
  // Counted after the popup has left, so a second close sent during the exit would show here.
  EXPECT_EQ(spy->Count("CloseMenu"), 1);
  EXPECT_FALSE(Popup("doubleUpMenu")->activeSelf());
  EXPECT_FALSE(container->activeSelf());
  EXPECT_EQ(menus->CurrentMenuName(), "");
}

TEST_F(WorldPopups, WhileTheGambleIsUpOtherClosesAndDoubleRequestsLeaveItAlone) {
  OpenGamble();
  // Drops the messages of the opening, so that the checks below see only what the keys sent from
  // here on cause.
  spy->Clear();
  for (const char* key : {"OkayButtonUp", "CancelButtonUp", "DoubleButtonUp"}) Send(key);
  Send("MenuCloseButtonUp", "OptionsMenu");
  // Its own close books the result first; only that result closes it.
  Send("MenuCloseButtonUp", "doubleUpMenu");
  // One second is longer than the exit takes, so a close started by one of these messages would
  // have been heard by now.
  world.Seconds(1.0f);
  EXPECT_FALSE(spy->Heard("CloseMenu"));
  EXPECT_FALSE(spy->Heard("NewPopupWindow"));
  EXPECT_FALSE(spy->Heard("doubleUpMenuOkay"));
  // A double request for the popup that is already up is dropped, not queued; otherwise the gamble
  // would open again after its result.
  EXPECT_TRUE(menus->nextMenuNameList.empty());
  EXPECT_EQ(menus->CurrentMenuName(), "doubleUpMenu");
  Send("DoubleUpFinished");
  Send("DoubleUpFinished");  // a second result while it leaves changes nothing
  world.Seconds(0.6f);
  EXPECT_EQ(spy->Count("CloseMenu"), 1);
  EXPECT_TRUE(spy->Heard("PopupWindowClosed"));
}

TEST_F(WorldPopups, OtherPopupsCloseOnOkayAndFollowEachOtherInOrder) {
  menus->Show("otherMenu", Menus::DEFAULT, false, "");
  // Show returns the stage of the popup that is up, not of the one asked for. Here the second
  // request waits in the queue and the caller gets the stage of otherMenu.
  EXPECT_EQ(menus->Show("doubleUpMenu", Menus::DEFAULT, false, ""), Popup("otherMenu")->GetComponent<EnterExitStage>());
  world.Seconds(0.6f);
  Send("OkayButtonUp");
  world.Frames(2);
  // Okay is passed on under the popup's own name with "Okay" added, which the gamble test above
  // expects not to happen for doubleUpMenu.
  EXPECT_TRUE(spy->Heard("otherMenuOkay"));
  EXPECT_EQ(spy->Last("CloseMenu").info_string, "otherMenu");
  world.Seconds(0.5f);
  // With another popup waiting, the end of the exit has its own message. PopupWindowClosed is kept
  // for the moment when nothing follows, and listeners such as the camera rely on that difference.
  EXPECT_EQ(spy->Last("PopupWindowClosedNextToCome").info_string, "otherMenu");
  EXPECT_FALSE(spy->Heard("PopupWindowClosed"));
  EXPECT_EQ(menus->CurrentMenuName(), "doubleUpMenu");
  EXPECT_EQ(spy->Last("NewPopupWindow").info_string, "doubleUpMenu");
}

TEST_F(WorldPopups, AnUnknownNameLeavesTheManagerIdle) {
  EXPECT_EQ(menus->Show("noSuchMenu", Menus::DEFAULT, true, ""), nullptr);
  world.Frames(2);
  EXPECT_EQ(menus->CurrentMenuName(), "");
  EXPECT_FALSE(spy->Heard("NewPopupWindow"));
}

TEST_F(WorldPopups, AVideoFreezesThePopupUntilItEndsOrThePopupCloses) {
  OpenGamble();
  auto* button = Popup("doubleUpMenu")->transform().Find("doubleUpMenuButton")->gameObject().GetComponent<
      engine::BoxCollider2D>();
  Send("VideoButtonDoubleUp");
  world.Frame();
  EXPECT_FALSE(button->enabled());
  Send("VideoDismissed");
  world.Frames(2);
  EXPECT_TRUE(button->enabled());
  EXPECT_EQ(spy->Last("MenuUnFreeze").info_string, "doubleUpMenu");

  spy->Clear();
  Send("VideoButtonDoubleUp");
  world.Frame();
  // The result arrives while the video still has the popup frozen. Closing must lift the freeze by
  // itself, as no VideoDismissed follows.
  Send("DoubleUpFinished");
  world.Frames(2);
  EXPECT_TRUE(button->enabled());
  const auto keys = spy->Keys();
  const auto unfreeze = std::find(keys.begin(), keys.end(), "MenuUnFreeze");
  const auto close = std::find(keys.begin(), keys.end(), "CloseMenu");
  ASSERT_NE(unfreeze, keys.end());
  // The keys are compared by position in the spy's list, so this checks that the unfreeze is
  // posted before the close.
  EXPECT_LT(unfreeze, close);
}

TEST(NonMenuCamera, StopsTapsFromTheFirstPopupUntilTheLastHasGone) {
  testing_support::TestWorld world;
  world.postMan();
  engine::GameObject* cam = world.scene().CreateObject("CameraGUI");
  auto* raycaster = cam->AddComponent<engine::Physics2DRaycaster>();
  cam->AddComponent<brassmoor::NonMenuCamera>();
  // A camera without a ray caster hears the same and does nothing.
  world.scene().CreateObject("other")->AddComponent<brassmoor::NonMenuCamera>();
  world.Frame();
  PostMan::instance->SendMessage("NewPopupWindow", "doubleUpMenu");
  world.Frame();
  EXPECT_FALSE(raycaster->enabled());
  // SendMessageNow is checked without a frame in between, unlike the SendMessage above. The next
  // popup is about to appear, so taps must stay off across the gap.
  PostMan::instance->SendMessageNow("PopupWindowClosedNextToCome", "doubleUpMenu");
  EXPECT_FALSE(raycaster->enabled());
  PostMan::instance->SendMessageNow("PopupWindowClosed", "doubleUpMenu");
  EXPECT_TRUE(raycaster->enabled());
}

}  // namespace
