// The orientation manager: start-up application of the stored setting, option
// changes, aspect limits, desktop resizes and the size-change listeners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/post_man.h"
#include "engine/app/screen.h"
#include "presentation/screen_orientation_manager.h"
#include "tests/support/msg_spy.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::Orientation;
using brassmoor::PostMan;
using brassmoor::ScreenOrientationManager;

// Runs the orientation manager through start-up, option changes, resizes and listener calls,
// mostly by sending post man messages and letting frames pass. Listeners append their tags to this
// shared list, so its contents show both who was called and in what order. A spy component records
// the messages the manager sends back. Setting, applied orientation and final message can arrive
// in different frames, so the number of frames between steps matters.
std::vector<std::string> calls;

class Fitted : public engine::Component {
 public:
  explicit Fitted(std::string tag) : tag_(std::move(tag)) {}
  void OnSizeChanged() { calls.push_back(tag_); }
  // A second method on the same object, to show that a registration is identified by object and
  // method together.
  void Other() { calls.push_back(tag_ + ".other"); }

 private:
  std::string tag_;
};

class OrientationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The list lives outside the fixture, so tags from an earlier test would still be in it.
    calls.clear();
    world.postMan();
    // The spy is created before the manager so that it can hear the manager's messages from the
    // first one on.
    spy = world.scene().CreateObject("spy")->AddComponent<testing_support::MsgSpy>();
    manager = world.scene().CreateObject("SOM")->AddComponent<ScreenOrientationManager>();
    world.Frame();
  }
  Fitted* MakeFitted(const std::string& tag) { return world.scene().CreateObject(tag)->AddComponent<Fitted>(tag); }
  // The manager applies the stored setting only after this message. A test can therefore prepare
  // the store and the screen first, then call this, and call it again to have the setting read
  // once more.
  void Loaded() {
    PostMan::instance->SendMessage("LoadingFinished");
    world.Frame();
  }

  testing_support::TestWorld world;
  testing_support::MsgSpy* spy = nullptr;
  ScreenOrientationManager* manager = nullptr;
};

TEST_F(OrientationTest, ListenersRunOnceInPriorityOrderAtTheEndOfTheFrame) {
  Fitted* table = MakeFitted("table");
  Fitted* camera = MakeFitted("camera");
  Fitted* pay = MakeFitted("pay");
  manager->RegisterOnSizeChanged(table, &Fitted::OnSizeChanged, 4);
  // Priority is the slot index, so registering at 4 on an empty list grows it to five slots.
  EXPECT_EQ(manager->slotCount(), 5) << "slots 0 to 3 are made empty";
  manager->RegisterOnSizeChanged(pay, &Fitted::OnSizeChanged, 3);
  manager->RegisterOnSizeChanged(camera, &Fitted::OnSizeChanged, 0);
  manager->RegisterOnSizeChanged(pay, &Fitted::Other, 3);
  // Registering the same pair again adds no second entry: the count stays at 2, and the pair moves
  // to the end of its slot.
  manager->RegisterOnSizeChanged(pay, &Fitted::OnSizeChanged, 3);  // again: moved behind Other
  EXPECT_EQ(manager->listenerCount(3), 2);

  manager->SetSizeChange(true);
  // Two requests in one frame only raise the same flag, so the listeners run once.
  manager->SetSizeChange(true);
  EXPECT_TRUE(calls.empty()) << "nothing runs before the end of the frame";
  world.Frame();
  // Slots run in rising order, and within slot 3 the order of registration decides, with the moved
  // entry last.
  EXPECT_EQ(calls, (std::vector<std::string>{"camera", "pay.other", "pay", "table"}));
  EXPECT_FALSE(manager->isSizeChange());
  calls.clear();
  world.Frame();
  EXPECT_TRUE(calls.empty());
}

TEST_F(OrientationTest, OneRemovalTakesAListenerOutOfEveryPriority) {
  Fitted* switcher = MakeFitted("switch");
  manager->RegisterOnSizeChanged(switcher, &Fitted::OnSizeChanged, 1);
  manager->RegisterOnSizeChanged(switcher, &Fitted::OnSizeChanged, 2);
  manager->SetSizeChange(true);
  world.Frame();
  // Two calls: the same pair may sit in several priorities and runs once for each.
  EXPECT_EQ(calls.size(), 2u);
  // Priority 0 never held this listener, yet both entries go: removal searches the slots for the
  // pair whatever priority is passed.
  manager->RemoveOnSizeChanged(switcher, &Fitted::OnSizeChanged, 0);
  calls.clear();
  manager->SetSizeChange(true);
  world.Frame();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(manager->slotCount(), 3) << "the list never shrinks";
}

TEST_F(OrientationTest, ListenersOfDestroyedObjectsAreDropped) {
  Fitted* gone = MakeFitted("gone");
  Fitted* kept = MakeFitted("kept");
  manager->RegisterOnSizeChanged(gone, &Fitted::OnSizeChanged, 1);
  manager->RegisterOnSizeChanged(kept, &Fitted::OnSizeChanged, 1);
  // Nothing unregisters this listener by hand; the manager itself has to notice that its object is
  // gone before calling it.
  world.scene().Destroy(&gone->gameObject());
  world.Frame();
  manager->SetSizeChange(true);
  world.Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"kept"}));
  // The dead entry is also taken out of the slot, not just skipped.
  EXPECT_EQ(manager->listenerCount(1), 1);
}

TEST_F(OrientationTest, AspectLimits) {
  EXPECT_FLOAT_EQ(ScreenOrientationManager::GetMinCamAspect(Orientation::LandscapeLeft), 1.24f);
  EXPECT_FLOAT_EQ(ScreenOrientationManager::GetMaxCamAspect(Orientation::LandscapeLeft), 1.8f);
  // LandscapeRight is not folded to LandscapeLeft here and gets the narrow limits; callers wanting
  // the wide ones pass the folded value.
  EXPECT_FLOAT_EQ(ScreenOrientationManager::GetMinCamAspect(Orientation::LandscapeRight), 0.56f);
  EXPECT_FLOAT_EQ(ScreenOrientationManager::GetMaxCamAspect(Orientation::Portrait), 0.75f);
  EXPECT_FLOAT_EQ(ScreenOrientationManager::GetMinCamAspect(Orientation::Unknown), 1.24f)
      << "before start-up the fold reads LandscapeLeft";
  struct Case {
    int w, h;
    Orientation o;
    float newAspect;
    bool unsupported;
  } cases[] = {{560, 1000, Orientation::Portrait, 0.56f, false}, {750, 1000, Orientation::Portrait, 0.75f, false},
               {500, 1000, Orientation::Portrait, 0.56f, true},  {1240, 1000, Orientation::LandscapeLeft, 1.24f, false},
               {1800, 1000, Orientation::LandscapeLeft, 1.8f, false}, {2000, 1000, Orientation::LandscapeLeft, 1.8f, true}};
  // Both limits belong to the supported range: 0.56 and 1.8 themselves pass. An aspect of 0.5 is
  // raised to 0.56 and one of 2.0 lowered to 1.8, and those two are marked unsupported.
  for (const auto& c : cases) {
    engine::Screen::SetSize(c.w, c.h);
    manager->CheckCamAspect(c.o);
    EXPECT_FLOAT_EQ(manager->newAspect, c.newAspect) << c.w << "x" << c.h;
    EXPECT_EQ(manager->unsuportedResolution, c.unsupported) << c.w << "x" << c.h;
  }
}

TEST_F(OrientationTest, StartUpAppliesTheDeviceOrientationWithoutAStoredSetting) {
  // Set before start-up, since without a stored setting the device's own orientation is taken.
  engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
  Fitted* table = MakeFitted("table");
  manager->RegisterOnSizeChanged(table, &Fitted::OnSizeChanged, 4);
  Loaded();
  EXPECT_EQ(manager->screenOrientationSetting, Orientation::LandscapeRight);
  // The setting is stored as its enum number and keeps the right-hand variant, 4, although the
  // screen itself is turned to LandscapeLeft.
  EXPECT_EQ(world.store().GetString(ScreenOrientationManager::kSettingKey, ""), "4");
  EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft) << "turned to the fold";
  EXPECT_EQ(manager->screenOrientation(), Orientation::LandscapeLeft);
  // Listeners are told the setting and not the folded orientation that is applied.
  EXPECT_EQ(spy->Last("BeforeScreenChange").info_string, "LandscapeRight");
  EXPECT_EQ(calls, (std::vector<std::string>{"table"})) << "every listener runs in the start-up frame";
  // The remaining messages go out one frame after the change itself.
  world.Frame();
  EXPECT_EQ(spy->Last("OnSetScreenOrientation").info_string, "LandscapeRight");
  EXPECT_TRUE(spy->Heard("StartSOFinished"));
  ASSERT_EQ(spy->Count("OnChangeScreenOrientation"), 1) << "on the desktop the change ends at the next update";
  EXPECT_TRUE(spy->Last("OnChangeScreenOrientation").info_bool);

  PostMan::instance->SendMessage("QuitGame");
  world.Frame();
  // Quitting writes the applied orientation, so the stored 4 becomes 3.
  EXPECT_EQ(world.store().GetString(ScreenOrientationManager::kSettingKey, ""), "3");
  EXPECT_EQ(world.store().GetString("screenWidth", ""), "1280");
  EXPECT_EQ(world.store().GetString("fullscreen", ""), "False");
}

TEST_F(OrientationTest, StoredSettingIsReadBackAndBadValuesFallBack) {
  struct Case {
    const char* stored;
    Orientation setting;
  } cases[] = {{"1", Orientation::Portrait}, {"0", Orientation::Portrait}, {"5", Orientation::AutoRotation},
               {"9", Orientation::LandscapeLeft}, {"junk", Orientation::LandscapeLeft}};
  for (const auto& c : cases) {
    world.store().SetString(ScreenOrientationManager::kSettingKey, c.stored);
    // The same manager reads the store anew each time round. A 0 counts as portrait, while a
    // number out of range and text that is no number both end at LandscapeLeft.
    Loaded();
    EXPECT_EQ(manager->screenOrientationSetting, c.setting) << c.stored;
  }
}

TEST_F(OrientationTest, OptionsMenuChoiceIsAppliedWhenTheOptionsClose) {
  world.store().SetString(ScreenOrientationManager::kSettingKey, "3");
  Loaded();
  world.Frame();
  // Start-up has sent the same kinds of message; they are cleared so that the counts below belong
  // to the menu choice alone.
  spy->Clear();
  // The choice is only remembered here. Closing the help menu must leave it waiting, and closing
  // the options menu applies it.
  PostMan::instance->SendMessage("ScreenOrientationUp", std::string("portrait"));
  PostMan::instance->SendMessage("PopupWindowClosed", std::string("HelpMenu"));
  world.Frame();
  EXPECT_EQ(manager->screenOrientationSetting, Orientation::LandscapeLeft) << "only the options apply it";
  PostMan::instance->SendMessage("PopupWindowClosed", std::string("OptionsMenu"));
  world.Frame();
  EXPECT_EQ(manager->screenOrientationSetting, Orientation::Portrait);
  EXPECT_EQ(world.store().GetString(ScreenOrientationManager::kSettingKey, ""), "1");
  // Setting and store change in the first frame, but the closing message follows in the next one.
  world.Frame();
  EXPECT_EQ(spy->Count("OnChangeScreenOrientation"), 1);
  // False for a change made in the menu, where start-up sends true.
  EXPECT_FALSE(spy->Last("OnChangeScreenOrientation").info_bool);

  spy->Clear();
  // With nothing newly chosen, closing the options must not start another change.
  PostMan::instance->SendMessage("PopupWindowClosed", std::string("OptionsMenu"));  // the same again
  world.Frames(2);
  EXPECT_FALSE(spy->Heard("BeforeScreenChange"));

  PostMan::instance->SendMessage("ScreenOrientationUp", std::string("Landscape"));
  // The cancel arrives before the close, as it has to: it empties the waiting choice, so the close
  // finds nothing to apply.
  PostMan::instance->SendMessage("CancelButtonUp", std::string("OptionsMenu"));
  PostMan::instance->SendMessage("PopupWindowClosed", std::string("OptionsMenu"));
  world.Frames(2);
  EXPECT_EQ(manager->screenOrientationSetting, Orientation::Portrait) << "cancel drops the choice";
}

TEST_F(OrientationTest, DesktopResizeRefitsCamerasOrEverything) {
  Fitted* camera = MakeFitted("camera");
  Fitted* table = MakeFitted("table");
  manager->RegisterOnSizeChanged(camera, &Fitted::OnSizeChanged, 0);
  manager->RegisterOnSizeChanged(table, &Fitted::OnSizeChanged, 4);
  world.store().SetString(ScreenOrientationManager::kSettingKey, "3");
  Loaded();
  // Start-up runs the listeners too; two frames let it finish before the list is cleared.
  world.Frames(2);
  calls.clear();
  engine::Screen::SetSize(1600, 900);  // a new clamped aspect: everything
  world.Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"camera", "table"}));
  calls.clear();
  engine::Screen::SetSize(3200, 1000);  // clamped to 1.8
  world.Frame();
  calls.clear();
  // 3.2 and 3.0 both clamp to 1.8, so the supported window keeps its shape and only slot 0, the
  // cameras, has to be fitted again.
  engine::Screen::SetSize(3000, 1000);  // still 1.8 once clamped: the cameras only
  world.Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"camera"}));
}

TEST_F(OrientationTest, ParsingAndIndexTables) {
  // Letter case is ignored, a bare "landscape" means LandscapeLeft, and an unknown word gives
  // Unknown instead of a default.
  EXPECT_EQ(ScreenOrientationManager::GetScreenOrientationFromString("LANDSCAPERIGHT"), Orientation::LandscapeRight);
  EXPECT_EQ(ScreenOrientationManager::GetScreenOrientationFromString("landscape"), Orientation::LandscapeLeft);
  EXPECT_EQ(ScreenOrientationManager::GetScreenOrientationFromString("sideways"), Orientation::Unknown);
  const Orientation byIndex[] = {Orientation::Unknown, Orientation::LandscapeLeft, Orientation::Portrait,
                                 Orientation::AutoRotation};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ScreenOrientationManager::GetScreenOrientationByIndex(i), byIndex[i]);
  // An index outside the table falls back to LandscapeLeft, unlike index 0, which means Unknown.
  EXPECT_EQ(ScreenOrientationManager::GetScreenOrientationByIndex(-1), Orientation::LandscapeLeft);
  // Variants share an index, so going there and back loses them: PortraitUpsideDown gives 2, and 2
  // gives Portrait.
  EXPECT_EQ(ScreenOrientationManager::GetIndexByScreenOrientation(Orientation::PortraitUpsideDown), 2);
  EXPECT_EQ(ScreenOrientationManager::GetIndexByScreenOrientation(Orientation::LandscapeRight), 1);
  EXPECT_EQ(ScreenOrientationManager::GetIndexByScreenOrientation(Orientation::AutoRotation), 3);
}

}  // namespace
