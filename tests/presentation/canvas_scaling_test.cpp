// Canvas scaling and deferred layout: the scale and container numbers as one
// table, the timing of the deferred actions, the menu height fit, the
// text-fitted layout element.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/screen.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene.h"
#include "presentation/canvas_dpi_scaler.h"
#include "presentation/canvas_manager.h"
#include "presentation/fit_menu_by_canvas_height.h"
#include "presentation/rect_trans_attach.h"
#include "presentation/resize_layout_element.h"
#include "presentation/rt_size.h"
#include "presentation/screen_orientation_manager.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::CanvasDpiScaler;
using brassmoor::CanvasManager;
using engine::GameObject;
using testing_support::TestWorld;

// Tests add CanvasDpiScaler or CanvasManager to the canvas themselves, so each one exercises just
// the component it needs. gtest builds a new fixture for every test, so objects from one test do
// not reach the next.
class CanvasScalingTest : public ::testing::Test {
 protected:

  // Builds a root with a Canvas and a stretched "menuContainer" child, the rectangle whose offsets
  // SetContainerSize changes. A test that cares about the screen must set its size and density
  // before it adds the scaler, because the scale is already worked out when AddComponent returns.
  GameObject* MakeCanvas() {
    GameObject* root = world.scene().CreateObject("Canvas");
    root->AddComponent<engine::Canvas>();
    GameObject* container = engine::canvas::Element(world.scene(), root, "menuContainer");
    engine::RectTransform::Of(*container)->Stretch();
    return root;
  }

  TestWorld world;
};

// The screen is given as pixels plus its diagonal in inches, and the test turns the two into a
// density. The expected value is the final scale.
struct ScaleCase {
  int width, height;
  float inches;
  float expected;
};

// The rows follow size factor x diagonal / 1280, with 1.3 as the upper limit. For the tablet the
// diagonal is about 3018.9 pixels, so 4.5 / 10 x 1.5 = 0.675 times 2.36 gives about 1.59, which is
// cut to 1.3. The monitor gets 0.441 x 1.147, about 0.506, within the tolerance of 0.002.
TEST_F(CanvasScalingTest, TheScaleGrowsWithThePixelDiagonalAndShrinksOnLargeScreens) {
  const ScaleCase cases[] = {
      {1280, 720, 5.0f, 1468.6f / 1280.0f},  // a phone: size factor 0.9, x 1.5 clamped to 1
      {2560, 1600, 10.0f, 1.3f},              // a tablet: clamped to 1.3
      {1280, 720, 15.3f, 0.505f},             // a desktop monitor: 4.5 / 15.3 x 1.5
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << c.inches << " in");
    const float diagonal = std::sqrt(static_cast<float>(c.width * c.width + c.height * c.height));
    engine::Screen::SetSize(c.width, c.height);
    // Density is pixels per inch along the diagonal: 1468.6 / 5 gives about 293.7 for the phone.
    engine::Screen::SetDpi(diagonal / c.inches);
    GameObject* root = MakeCanvas();
    auto* scaler = root->AddComponent<CanvasDpiScaler>();
    EXPECT_NEAR(scaler->finalCanvasScale, c.expected, 0.002f);
    EXPECT_FLOAT_EQ(root->GetComponent<engine::Canvas>()->scaleFactor, scaler->finalCanvasScale);
    // Removed at once, not at the end of a frame, so the next row starts without this canvas and
    // its scaler.
    world.scene().DestroyImmediate(root);
  }
}

// Both bad inputs must leave the last good scale in place. The starting values are those of the
// phone row above, so there is a real scale to keep.
TEST_F(CanvasScalingTest, AMinimisedWindowOrAnUnknownDensityKeepsTheScale) {
  engine::Screen::SetSize(1280, 720);
  engine::Screen::SetDpi(293.7f);
  auto* scaler = MakeCanvas()->AddComponent<CanvasDpiScaler>();
  const float before = scaler->finalCanvasScale;
  scaler->SetScaling(0, 0);
  EXPECT_FLOAT_EQ(scaler->finalCanvasScale, before);
  // A density of zero would make the diagonal in inches a division by zero, and an infinite or NaN
  // scale would spread to the canvas. The last check therefore looks at the canvas itself.
  engine::Screen::SetDpi(0.0f);
  scaler->SetScaling(1280, 720);
  EXPECT_FLOAT_EQ(scaler->finalCanvasScale, before);
  EXPECT_TRUE(std::isfinite(scaler->canvas->scaleFactor));
}

// The limits are whole pixels. The four offsets are measured from the parent's edges, so an inset
// is positive at the left and bottom and negative at the right and top.
struct ContainerCase {
  bool desktop;
  int maxWidth, maxHeight;
  float left, right, top, bottom;
};

// The height limit is 1000 / 0.56 = 1785.7, cut to 1785, and 2000 - 1785 gives the offset of 215.
// On a handheld the width limit is 999, which matches 1785 x 0.56 = 999.6 cut down, and leaves an
// offset of 1. On a desktop the width stays at 1000.
TEST_F(CanvasScalingTest, ThePortraitContainerIsInsetToTheSupportedWindow) {
  // 1000 x 2000 pixels, aspect 0.5, below the portrait range 0.56 .. 0.75.
  const ContainerCase cases[] = {
      {false, 999, 1785, 1.0f, -1.0f, -215.0f, 215.0f},
      {true, 1000, 1785, 0.0f, 0.0f, -215.0f, 215.0f},
  };
  for (const ContainerCase& c : cases) {
    SCOPED_TRACE(c.desktop ? "desktop" : "handheld");
    // A separate world for each row keeps the orientation manager of the first row out of the
    // second.
    TestWorld w;
    engine::Screen::SetSize(1000, 2000);
    auto* som = w.scene().CreateObject("ScreenOrientationManager")->AddComponent<brassmoor::ScreenOrientationManager>();
    // The platform flag and the orientation are set before the scaler is added, so it finds them
    // in place from the start.
    som->isDesktop = c.desktop;
    som->SetAppliedOrientation(brassmoor::Orientation::Portrait);
    GameObject* root = w.scene().CreateObject("Canvas");
    root->AddComponent<engine::Canvas>();
    GameObject* container = engine::canvas::Element(w.scene(), root, "menuContainer");
    engine::RectTransform::Of(*container)->Stretch();
    auto* scaler = root->AddComponent<CanvasDpiScaler>();
    scaler->SetContainerSize(0.5f, 0.56f, 0.75f);
    EXPECT_TRUE(scaler->isOverFlow);
    EXPECT_EQ(scaler->maxWidth, c.maxWidth);
    EXPECT_EQ(scaler->maxHeight, c.maxHeight);
    const engine::RectTransform* m = engine::RectTransform::Of(*container);
    EXPECT_EQ(m->offsetMin(), glm::vec2(c.left, c.bottom));
    EXPECT_EQ(m->offsetMax(), glm::vec2(c.right, c.top));
  }
}

// Counts the deferred calls it gets.
class Counter : public engine::Component {
 public:
  // The frame number is stored as well as the count, because the timing test needs to know when
  // the call came, not just that it came.
  int calls = 0, master = 0;
  int frameOfCall = -1;
  void Once() {
    ++calls;
    frameOfCall = engine::Time::frameCount;
  }
  void Master() { ++master; }
  // Registers Once while the manager is in the middle of running its batch, to show that such a
  // call is neither lost nor run in the same batch.
  void RegisterAgain() {
    ++calls;
    CanvasManager::instance->RegisterUpdate(this, &Counter::Once);
  }
};

// An action registered between frames N and N + 1 sits out frame N + 1 and runs in frame N + 2.
// Registering the same owner and method twice before that still gives one call.
TEST_F(CanvasScalingTest, DeferredActionsRunOnceAfterTheNextFramesUpdates) {
  GameObject* root = MakeCanvas();
  auto* cm = root->AddComponent<CanvasManager>();
  auto* counter = world.scene().CreateObject("counter")->AddComponent<Counter>();
  world.Frame();
  const int registeredIn = engine::Time::frameCount;
  cm->RegisterUpdate(counter, &Counter::Once);
  cm->RegisterUpdate(counter, &Counter::Once);  // held once
  world.Frame();
  EXPECT_EQ(counter->calls, 0);
  world.Frame();
  EXPECT_EQ(counter->calls, 1);
  EXPECT_EQ(counter->frameOfCall, registeredIn + 2);
  world.Frames(3);
  EXPECT_EQ(counter->calls, 1);

  // Registered from inside a running batch: the frame after.
  cm->RegisterUpdate(counter, &Counter::RegisterAgain);
  // RegisterAgain brings the count from 1 to 2 in the second frame. The Once it registered waits
  // for the following frame, which brings the count to 3.
  world.Frames(2);
  EXPECT_EQ(counter->calls, 2);
  world.Frame();
  EXPECT_EQ(counter->calls, 3);

  // The master list runs once after a change and after every batch.
  cm->RegisterMasterUpdate(counter, &Counter::Master);
  // Three frames pass but the master action runs once, so it is tied to changes and batches, not
  // to frames.
  world.Frames(3);
  EXPECT_EQ(counter->master, 1);
  cm->RegisterUpdate(counter, &Counter::Once);
  world.Frames(2);
  EXPECT_EQ(counter->master, 2);
  // After removal an ordinary batch still runs, but the master count must stay at 2.
  cm->RemoveMasterUpdate(counter, &Counter::Master);
  cm->RegisterUpdate(counter, &Counter::Once);
  world.Frames(2);
  EXPECT_EQ(counter->master, 2);

  // A destroyed owner's action is dropped.
  cm->RegisterUpdate(counter, &Counter::Once);
  // The counter must not be read after this, so the test has no count to compare. It passes if the
  // manager gets through the next frames without calling into the destroyed component.
  world.scene().Destroy(&counter->gameObject());
  world.Frames(3);
}

// At 100 dots per inch the threshold is 10 pixels, and the manager also hands it to the event
// system as a whole number.
TEST_F(CanvasScalingTest, TheDragThresholdFollowsTheDensity) {
  engine::Screen::SetDpi(100.0f);
  GameObject* root = MakeCanvas();
  auto* cm = root->AddComponent<CanvasManager>();
  world.Frame();
  EXPECT_FLOAT_EQ(cm->touchThreshold, 10.0f);
  EXPECT_EQ(engine::EventSystem::instance->pixelDragThreshold, 10);
  EXPECT_FLOAT_EQ(cm->height(), 720.0f);
}

// The fit is the canvas height over the menu height: 720 / 900 = 0.8. It is applied to the
// "container" child, while the menu's own height is still reported as 900.
TEST_F(CanvasScalingTest, AMenuTallerThanTheCanvasIsScaledToFit) {
  GameObject* root = MakeCanvas();
  root->AddComponent<CanvasManager>();
  world.Frame();
  GameObject* menu = engine::canvas::Element(world.scene(), root, "menu", {400.0f, 900.0f});  // 1.25 x 720
  GameObject* container = engine::canvas::Element(world.scene(), menu, "container");
  GameObject* sub = engine::canvas::Element(world.scene(), container, "subContainer");
  engine::canvas::Element(world.scene(), sub, "content");
  // The component is added while the menu is inactive and checked straight after activation, with
  // no frame between, so the fit must be done by the time SetActive returns.
  menu->SetActive(false);
  auto* fit = menu->AddComponent<brassmoor::FitMenuByCanvasHeight>();
  menu->SetActive(true);
  EXPECT_FLOAT_EQ(fit->height, 900.0f);
  EXPECT_FLOAT_EQ(container->transform().localScale.y, 0.8f);
  // Without its inner path it changes nothing.
  GameObject* bare = engine::canvas::Element(world.scene(), root, "bare", {400.0f, 900.0f});
  // The path stops at "container" here, without "subContainer" and "content", so the scale stays
  // at 1 although this menu is just as tall.
  GameObject* bareContainer = engine::canvas::Element(world.scene(), bare, "container");
  bare->SetActive(false);
  bare->AddComponent<brassmoor::FitMenuByCanvasHeight>();
  bare->SetActive(true);
  EXPECT_FLOAT_EQ(bareContainer->transform().localScale.y, 1.0f);
}

// The preferred height starts at 10, too small for the wrapped text, and must end at the text
// height plus a tenth.
TEST_F(CanvasScalingTest, ALayoutElementGrowsToItsTextAndNeverShrinks) {
  GameObject* root = MakeCanvas();
  root->AddComponent<CanvasManager>();
  GameObject* line = engine::canvas::Element(world.scene(), root, "line", {300.0f, 40.0f});
  auto* element = line->AddComponent<engine::LayoutElement>();
  element->preferredHeight = 10.0f;
  GameObject* label = engine::canvas::Element(world.scene(), line, "txt");
  // Stretching gives the label the line's width of 300, which is what forces the text to wrap.
  engine::RectTransform::Of(*label)->Stretch();
  auto* text = label->AddComponent<engine::Text>();
  text->text = "A description long enough to wrap onto a second line in three hundred units.";
  auto* resize = line->AddComponent<brassmoor::ResizeLayoutElement>();
  resize->txt = text;
  line->AddComponent<brassmoor::RTsize>();
  world.Frames(3);
  const float h = text->textBounds().height;
  EXPECT_GT(text->lineCount(), 1);
  EXPECT_NEAR(element->preferredHeight, h * 1.1f, 0.01f);
  EXPECT_FLOAT_EQ(line->GetComponent<brassmoor::RTsize>()->width, 300.0f);
  // Already tall enough: left as it is.
  element->preferredHeight = 500.0f;
  // The text still needs far less than 500, so an update that simply assigned the fitted height
  // would shrink the element and fail here.
  resize->UpdateSize();
  EXPECT_FLOAT_EQ(element->preferredHeight, 500.0f);
}

// The checks at 0.5 s and 1.1 s lie on either side of the one-second delay.
TEST_F(CanvasScalingTest, ARectangleIsAnchoredBesideItsNeighbourASecondAfterItStarts) {
  engine::Screen::SetSize(1280, 720);
  GameObject* root = MakeCanvas();
  GameObject* parent = engine::canvas::Element(world.scene(), root, "right");
  engine::RectTransform::Of(*parent)->Stretch();
  GameObject* left = engine::canvas::Element(world.scene(), root, "left", {400.0f, 100.0f});
  engine::RectTransform* lrt = engine::RectTransform::Of(*left);
  lrt->anchorMin = lrt->anchorMax = {0.0f, 0.5f};
  lrt->pivot = {0.0f, 0.5f};  // its right edge at x = 400
  GameObject* own = engine::canvas::Element(world.scene(), parent, "attached");
  auto* attach = own->AddComponent<brassmoor::RectTransAttach>();
  attach->leftRT = lrt;
  world.Seconds(0.5f);
  EXPECT_EQ(engine::RectTransform::Of(*own)->anchorMin, glm::vec2(0.5f));
  world.Seconds(0.6f);
  // The neighbour's edge lies 240 left of the centre at 640. Divided by 0.55 that becomes about
  // 436.4, so the edge moves to 203.6, and over a width of 1280 the anchor is about 0.159.
  EXPECT_NEAR(engine::RectTransform::Of(*own)->anchorMin.x, ((400.0f - 640.0f) / 0.55f + 640.0f) / 1280.0f, 1e-4f);
  EXPECT_EQ(engine::RectTransform::Of(*own)->anchorMax, glm::vec2(1.0f));
  // Without a neighbour nothing changes.
  GameObject* lone = engine::canvas::Element(world.scene(), parent, "lone");
  lone->AddComponent<brassmoor::RectTransAttach>();
  // Waits past the delay, so an unchanged anchor means the missing neighbour was handled, not that
  // the time had yet to come.
  world.Seconds(1.2f);
  EXPECT_EQ(engine::RectTransform::Of(*lone)->anchorMin, glm::vec2(0.5f));
}

}  // namespace
