// The canvas's event system: hit order and consumption, click versus drag, drag
// bubbling, the wheel and keyboard focus.
#include <gtest/gtest.h>

#include "engine/app/screen.h"
#include "engine/canvas/button.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/scrollbar.h"
#include "engine/input/box_collider_2d.h"
#include "engine/input/physics_2d_raycaster.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "tests/support/canvas_driver.h"
#include "tests/support/canvas_gallery.h"

namespace {

using engine::GameObject;
using testing_support::CanvasDriver;
using testing_support::TestWorld;

// A stage object that counts the presses it gets.
class StageTarget : public engine::Component {
 public:
  int downs = 0;
  void OnPointerDown() override { ++downs; }
};

// A second handler beside a button, as the menus' button scripts sit.
class ClickCounter : public engine::Component, public engine::IPointerClickHandler, public engine::IPointerPressHandler {
 public:
  int clicks = 0, presses = 0;
  void OnPointerClick(engine::PointerEventData&) override { ++clicks; }
  void OnPointerPress(engine::PointerEventData&) override { ++presses; }
};

// Each test starts with its own empty world, so objects and recorded clicks never carry over from
// one test to the next. MakeStage and MakeButtons are called only by the tests that need them, and
// the button listeners report by appending names to clicks.
class CanvasEventsTest : public ::testing::Test {
 protected:
  // The fixed size gives the literal pixels in the tests their meaning: (640, 360) is the centre,
  // where the buttons overlap, and (20, 20) is a corner they do not reach.
  CanvasEventsTest() { engine::Screen::SetSize(1280, 720); }

  // A stage camera whose collider covers the whole screen.
  StageTarget* MakeStage() {
    GameObject* cam = world.scene().CreateObject("StageCamera");
    cam->transform().localPosition = {0, 0, -10};
    // A half-height of 5 shows 10 units vertically and about 17.8 across at 1280 x 720, so the 100
    // x 100 collider below fills the view with room to spare.
    cam->AddComponent<engine::Camera>()->orthographicSize = 5.0f;
    cam->AddComponent<engine::Physics2DRaycaster>();
    GameObject* floor = world.scene().CreateObject("floor");
    floor->AddComponent<engine::BoxCollider2D>()->size = {100.0f, 100.0f};
    return floor->AddComponent<StageTarget>();
  }
  // A bare canvas with two overlapping buttons in the middle of the screen.
  void MakeButtons() {
    GameObject* root = world.scene().CreateObject("Canvas");
    root->AddComponent<engine::Canvas>();
    // The order matters: both buttons have the same size and place, so "Over", created second,
    // covers "Under" completely. Swapping the names would reverse the hit-order and focus
    // expectations.
    for (const char* name : {"Under", "Over"}) {
      GameObject* b = engine::canvas::Element(world.scene(), root, name, {200, 100});
      b->AddComponent<engine::Image>();
      auto* button = b->AddComponent<engine::Button>();
      // The lambda keeps its own copy of the name, so each button reports itself when it is
      // clicked after the loop has ended.
      button->onClick.AddListener([this, n = std::string(name)] { clicks.push_back(n); }, button);
    }
  }

  TestWorld world;
  // Must stay declared after world: members are initialised in declaration order and the driver is
  // built from it.
  CanvasDriver driver{world};
  std::vector<std::string> clicks;
};

TEST_F(CanvasEventsTest, TheTopmostCanvasTargetTakesThePressAndTheStageNeverSeesIt) {
  StageTarget* stage = MakeStage();
  MakeButtons();
  world.Frame();
  driver.Tap("Over");
  EXPECT_EQ(clicks, std::vector<std::string>{"Over"});  // the later sibling lies on top
  EXPECT_EQ(stage->downs, 0);
  // The buttons span x 540 to 740 and y 310 to 410, so this point misses both and the press falls
  // through to the floor.
  world.TapAt(20, 20);  // beside the canvas's targets
  EXPECT_EQ(stage->downs, 1);
  EXPECT_EQ(clicks.size(), 1u);
  // A popup's dim image takes presses without doing anything with them.
  GameObject* dim = engine::canvas::Element(world.scene(), world.scene().Find("Canvas"), "dim");
  // Stretched over the whole canvas and added as the last sibling, the image covers the empty
  // corner and both buttons. Neither of the next two taps may therefore raise a count.
  engine::RectTransform::Of(*dim)->Stretch();
  dim->AddComponent<engine::Image>()->color = {0, 0, 0, 0.5f};
  world.Frame();
  world.TapAt(20, 20);
  driver.Tap("Over");
  EXPECT_EQ(stage->downs, 1);
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(CanvasEventsTest, AViewScrollsBothWaysWithItsTwoBars) {
  GameObject* root = world.scene().CreateObject("Canvas");
  root->AddComponent<engine::Canvas>();
  GameObject* viewObj = engine::canvas::Element(world.scene(), root, "view", {400, 300});
  viewObj->AddComponent<engine::Image>();
  viewObj->AddComponent<engine::RectMask2D>();
  auto* view = viewObj->AddComponent<engine::ScrollRect>();
  view->horizontal = true;
  // Without inertia the content stops where the drag leaves it, which the exact positions below
  // depend on.
  view->inertia = false;
  GameObject* content = engine::canvas::Element(world.scene(), viewObj, "content", {1200, 900});
  engine::RectTransform* crt = engine::RectTransform::Of(*content);
  // With anchors and pivot all at the top left, an unmoved content lines up with the view's top
  // left corner, giving the starting position (0, 1).
  crt->anchorMin = crt->anchorMax = crt->pivot = {0, 1};
  view->content = crt;
  engine::Scrollbar* bars[2];
  for (int i = 0; i < 2; ++i) {
    GameObject* bar = engine::canvas::Element(world.scene(), root, i ? "vbar" : "hbar", {20, 20});
    GameObject* handle = engine::canvas::Element(world.scene(), bar, "handle");
    bars[i] = bar->AddComponent<engine::Scrollbar>();
    bars[i]->handleRect = engine::RectTransform::Of(*handle);
    // BottomToTop makes the vertical bar's value 1 at the top, the same sense as the view's
    // normalized position, so the two can be compared directly.
    bars[i]->direction = i ? engine::Scrollbar::Direction::BottomToTop : engine::Scrollbar::Direction::LeftToRight;
  }
  view->horizontalScrollbar = bars[0];
  view->verticalScrollbar = bars[1];
  world.Frames(2);
  EXPECT_EQ(view->normalizedPosition(), glm::vec2(0.0f, 1.0f));  // the top left
  // A bar's size is the visible share of the content. Both axes come to one third here: 400 of
  // 1200 and 300 of 900.
  EXPECT_NEAR(bars[0]->size(), 400.0f / 1200.0f, 1e-4f);
  EXPECT_NEAR(bars[1]->size(), 300.0f / 900.0f, 1e-4f);
  driver.Drag("view", {-300.0f, 200.0f});  // content follows the pointer: left and up
  const glm::vec2 n = view->normalizedPosition();
  // The divisor is the hidden part, not the content's width: 1200 - 400 = 800, so 300 pixels give
  // 0.375. Vertically 900 - 300 = 600, and 200 pixels down from the top leave 1 - 0.333 = 0.667.
  EXPECT_NEAR(n.x, 300.0f / 800.0f, 1e-3f);
  EXPECT_NEAR(n.y, 1.0f - 200.0f / 600.0f, 1e-3f);
  EXPECT_NEAR(bars[0]->value(), n.x, 1e-3f);
  EXPECT_NEAR(bars[1]->value(), n.y, 1e-3f);
  bars[0]->SetValue(1.0f);  // the bar moves the view
  EXPECT_NEAR(view->horizontalNormalizedPosition(), 1.0f, 1e-4f);
}

TEST_F(CanvasEventsTest, EveryHandlerOnTheObjectHearsTheEvent) {
  MakeButtons();
  auto* counter = driver.Find("Over")->AddComponent<ClickCounter>();
  world.Frame();
  driver.Tap("Over");
  EXPECT_EQ(clicks, std::vector<std::string>{"Over"});
  EXPECT_EQ(counter->clicks, 1);
  EXPECT_EQ(counter->presses, 1);
  counter->SetEnabled(false);  // a disabled one hears nothing
  driver.Tap("Over");
  EXPECT_EQ(counter->clicks, 1);
}

TEST_F(CanvasEventsTest, TheButtonUnderThePointerLightsUp) {
  MakeButtons();
  world.Frame();
  auto* over = driver.Find("Over")->GetComponent<engine::Button>();
  world.backend().MovePointer(640, 360);
  world.Frame();
  EXPECT_TRUE(over->isHovered());
  EXPECT_EQ(driver.Find("Over")->GetComponent<engine::Image>()->tint, over->highlightedColor);
  world.backend().MovePointer(20, 20);
  world.Frame();
  EXPECT_FALSE(over->isHovered());
  EXPECT_EQ(driver.Find("Over")->GetComponent<engine::Image>()->tint, over->normalColor);
}

TEST_F(CanvasEventsTest, AClickIsAPressAndAReleaseOnTheSameElement) {
  MakeButtons();
  world.Frame();
  glm::vec2 centre;
  ASSERT_TRUE(driver.CenterOf("Over", centre));
  // Press and release are sent by hand because they must land in different places. The frame in
  // between lets the button receive the press before the pointer leaves it.
  world.backend().PressPointer(centre.x, centre.y);
  world.Frame();
  world.backend().MovePointer(20, 20);  // released off the button
  world.backend().ReleasePointer();
  world.Frame();
  EXPECT_TRUE(clicks.empty());
  // A switched-off button takes the press but runs nothing.
  driver.Find("Over")->GetComponent<engine::Button>()->interactable = false;
  driver.Tap("Over");
  // "Under" lies at the same spot and would have recorded its name, so an empty list also shows
  // that the press does not pass through to it.
  EXPECT_TRUE(clicks.empty());
}

TEST_F(CanvasEventsTest, DraggingARowScrollsItsViewAndCancelsTheRowsClick) {
  auto g = testing_support::BuildCanvasGallery(world.scene(), 30);
  world.Frame();
  EXPECT_FLOAT_EQ(g.tabs->verticalNormalizedPosition(), 1.0f);
  // This click leaves a known text in the status, so a stray click from the drag on "Tab 3" would
  // show up as a change.
  driver.Tap("Tab 2");
  EXPECT_EQ(g.status->text, "Tab 2 clicked");
  driver.Drag("Tab 3", {0.0f, 200.0f});
  EXPECT_EQ(g.status->text, "Tab 2 clicked");  // the drag went to the scroll view
  EXPECT_LT(g.tabs->verticalNormalizedPosition(), 1.0f);
  // A move below the threshold is still a click.
  const float before = g.tabs->verticalNormalizedPosition();
  // Switched off before the small drag so that no glide left from the long one can move the view
  // away from the position just read.
  g.tabs->inertia = false;
  driver.Drag("Tab 8", {0.0f, 4.0f}, 2);
  EXPECT_EQ(g.status->text, "Tab 8 clicked");
  EXPECT_FLOAT_EQ(g.tabs->verticalNormalizedPosition(), before);
}

TEST_F(CanvasEventsTest, TheWheelScrollsTheViewUnderThePointerBetweenItsLimits) {
  auto g = testing_support::BuildCanvasGallery(world.scene(), 30);
  world.Frame();
  driver.Scroll("Tab 1", -1.0f);
  const float one = g.tabs->verticalNormalizedPosition();
  EXPECT_LT(one, 1.0f);
  // Sixty notches are meant to be more than the list needs, so the loop runs into the limit and
  // the exact 0 shows clamping. The second loop does the same at the top.
  for (int i = 0; i < 60; ++i) driver.Scroll("tabs", -1.0f);
  EXPECT_FLOAT_EQ(g.tabs->verticalNormalizedPosition(), 0.0f);  // stops at the bottom
  EXPECT_FLOAT_EQ(g.tabs->verticalScrollbar->value(), 0.0f);
  for (int i = 0; i < 60; ++i) driver.Scroll("tabs", 1.0f);
  EXPECT_FLOAT_EQ(g.tabs->verticalNormalizedPosition(), 1.0f);
  // The wheel over the view is the view's: the stage's input sees no wheel.
  world.backend().Scroll(-1.0f);
  // No position goes with this notch: it relies on the pointer still resting on the view after the
  // loop above.
  world.Frame();
  EXPECT_EQ(engine::Input::mouseScrollDelta(), glm::vec2(0.0f));
}

TEST_F(CanvasEventsTest, AShortListDoesNotScroll) {
  // Three rows need 8 + 8 + 3 x 52 + 2 x 6 = 184 units, which fits the view and leaves nothing to
  // scroll.
  auto g = testing_support::BuildCanvasGallery(world.scene(), 3);
  world.Frame();
  driver.Scroll("tabs", -3.0f);
  driver.Drag("Tab 2", {0.0f, 150.0f});
  world.Frames(10);
  EXPECT_FLOAT_EQ(g.tabs->verticalNormalizedPosition(), 1.0f);
  glm::vec2 first;
  ASSERT_TRUE(driver.CenterOf("Tab 1", first));
  // The first row's centre is the top edge at 620, less 8 of padding and half of a 52 high row,
  // which is 586.
  EXPECT_NEAR(first.y, 620.0f - 8.0f - 26.0f, 1.0f);  // still at the top
}

TEST_F(CanvasEventsTest, TabMovesAVisibleFocusAndReturnPressesTheFocusedButton) {
  MakeButtons();
  world.Frame();
  engine::EventSystem* es = engine::EventSystem::instance.get();
  ASSERT_NE(es, nullptr);
  // Nothing has the focus yet, so Tab starts at the first sibling, "Under", even though "Over"
  // hides it. Focus follows sibling order, not what the pointer could hit.
  driver.Key(engine::KeyCode::Tab);
  ASSERT_NE(es->focusedObject(), nullptr);
  EXPECT_EQ(es->focusedObject()->name, "Under");
  EXPECT_TRUE(es->focusVisible());
  driver.Key(engine::KeyCode::Tab);
  EXPECT_EQ(es->focusedObject()->name, "Over");
  // Shift has to be down for the whole Tab press to make the focus step backwards, from "Over" to
  // "Under".
  world.backend().PressKey(engine::KeyCode::LeftShift);
  driver.Key(engine::KeyCode::Tab);
  world.backend().ReleaseKey(engine::KeyCode::LeftShift);
  EXPECT_EQ(es->focusedObject()->name, "Under");

  // Return presses it, and no other key binding sees that Return.
  world.backend().PressKey(engine::KeyCode::Return);
  world.Frame();
  EXPECT_EQ(clicks, std::vector<std::string>{"Under"});
  EXPECT_FALSE(engine::Input::GetKeyDown(engine::KeyCode::Return));
  world.backend().ReleaseKey(engine::KeyCode::Return);
  world.Frame();
  // The release is withheld as well as the press, so a binding that acts on key-up does not fire
  // either.
  EXPECT_FALSE(engine::Input::GetKeyUp(engine::KeyCode::Return));
  // A press on the stage drops the focus.
  world.TapAt(20, 20);
  EXPECT_EQ(es->focusedObject(), nullptr);
}

TEST_F(CanvasEventsTest, AClickedButtonTakesSpaceAndReturnOnlyInsideAPopup) {
  MakeButtons();
  world.Frame();
  engine::EventSystem* es = engine::EventSystem::instance.get();
  ASSERT_NE(es, nullptr);
  GameObject* over = world.scene().Find("Over");
  for (const bool popup : {false, true}) {
    SCOPED_TRACE(popup ? "in a popup" : "outside a popup");
    // The canvas plays the popup's part: it contains both buttons. A null root means no popup is
    // open.
    es->navigationRoot = popup ? world.scene().Find("Canvas") : nullptr;
    clicks.clear();
    ASSERT_TRUE(driver.Tap("Over"));
    ASSERT_EQ(clicks, std::vector<std::string>{"Over"});
    // The click gives the focus in both rounds, so the different handling of the keys below comes
    // from navigationRoot alone.
    EXPECT_EQ(es->focusedObject(), over);
    for (engine::KeyCode key : {engine::KeyCode::Space, engine::KeyCode::Return}) {
      world.backend().PressKey(key);
      world.Frame();
      // Outside a popup the key stays the game's (deal, draw); in a popup
      // the focused button takes it.
      EXPECT_EQ(engine::Input::GetKeyDown(key), !popup);
      world.backend().ReleaseKey(key);
      world.Frame();
    }
    // In a popup the tap, Space and Return each click once, making 3; outside only the tap counts.
    EXPECT_EQ(clicks.size(), popup ? 3u : 1u);
  }
}

}  // namespace
