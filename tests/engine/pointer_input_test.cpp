// Scripted input through the headless backend: the per-frame flags, and the
// pointer callbacks reaching the right object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/box_collider.h"
#include "engine/input/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/input/input.h"
#include "engine/input/physics_2d_raycaster.h"
#include "engine/input/physics_raycaster.h"
#include "engine/app/screen.h"
#include "tests/support/test_world.h"

namespace {

using engine::Input;
using engine::KeyCode;
using testing_support::TestWorld;

// Shared by all Probes and compared whole in most tests, so a callback to the wrong object shows
// up as an extra entry.
std::vector<std::string> events;

// Notes every pointer callback as "<object>.<event>".
class Probe : public engine::Component {
 public:
  void OnPointerDown() override { events.push_back(name() + ".down"); }
  void OnPointerUp() override { events.push_back(name() + ".up"); }
  void OnPointerUpAsButton() override { events.push_back(name() + ".click"); }
  // Kept out of the log: drags come once per held frame and would upset the exact comparisons.
  void OnPointerDrag() override { ++drags; }
  int drags = 0;
};

class PointerTest : public ::testing::Test {
 protected:
  void SetUp() override { events.clear(); }  // the screen starts at 1280 x 720

  // An orthographic camera at z = -10 showing 10 world units of height, so
  // one unit is 72 pixels and the world origin is the screen centre.
  engine::Camera* MakeCamera(const std::string& name, float depth, int cullingMask = ~0) {
    // Sits at x = y = 0, which ScreenOf relies on. Both ray casters are added so that 2D and 3D
    // colliders compete for the same tap; the default mask of ~0 shows all layers.
    auto* go = world.scene().CreateObject(name);
    go->transform().localPosition = {0, 0, -10};
    auto* cam = go->AddComponent<engine::Camera>();
    cam->orthographicSize = 5.0f;
    cam->depth = depth;
    cam->cullingMask = cullingMask;
    go->AddComponent<engine::Physics2DRaycaster>();
    go->AddComponent<engine::PhysicsRaycaster>();
    return cam;
  }
  // The box reaches one unit to each side of its position, and the Probe on the same object logs
  // under the object's name.
  engine::GameObject* MakeBox2D(const std::string& name, glm::vec3 at, int layer = 0) {
    auto* go = world.scene().CreateObject(name);
    go->transform().localPosition = at;
    go->layer = layer;
    go->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
    go->AddComponent<Probe>();
    return go;
  }
  // 720 pixels over 10 units give the 72. The point (0.5, 3) becomes (676, 576): y grows upwards,
  // and depth plays no part in an orthographic view.
  static glm::vec2 ScreenOf(float wx, float wy) { return {640.0f + wx * 72.0f, 360.0f + wy * 72.0f}; }
  // Only queues the press; the callbacks come with the next Frame.
  void Press(float wx, float wy) {
    const glm::vec2 p = ScreenOf(wx, wy);
    world.backend().PressPointer(p.x, p.y);
  }
  void Move(float wx, float wy) {
    const glm::vec2 p = ScreenOf(wx, wy);
    world.backend().MovePointer(p.x, p.y);
  }

  TestWorld world;
};

TEST_F(PointerTest, ButtonAndKeyFlagsLastOneFrame) {
  world.backend().PressPointer(10, 20);
  world.backend().PressKey(KeyCode::Return);
  world.Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), glm::vec2(10, 20));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
  EXPECT_TRUE(Input::anyKeyDown());
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));

  EXPECT_FALSE(Input::GetKeyRepeat(KeyCode::Return));  // the press is no repeat

  world.backend().PressKey(KeyCode::Return);  // an auto-repeat is no new press
  world.Frame();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
  EXPECT_TRUE(Input::GetKeyRepeat(KeyCode::Return));
  EXPECT_FALSE(Input::anyKeyDown());
  EXPECT_TRUE(Input::GetKey(KeyCode::Return));

  world.backend().ReleasePointer();
  world.backend().ReleaseKey(KeyCode::Return);
  world.backend().Scroll(-2.0f);
  world.backend().TypeText("7");
  world.Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
  EXPECT_FALSE(Input::GetKeyRepeat(KeyCode::Return));  // lasts one frame
  EXPECT_FALSE(Input::GetKey(KeyCode::Return));
  EXPECT_EQ(Input::mouseScrollDelta().y, -2.0f);
  EXPECT_EQ(Input::inputString(), "7");

  world.Frame();
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Return));
  EXPECT_EQ(Input::mouseScrollDelta().y, 0.0f);
  EXPECT_TRUE(Input::inputString().empty());
}

TEST_F(PointerTest, LosingFocusReleasesWhatIsHeld) {
  world.backend().PressKey(KeyCode::LeftShift);
  world.backend().PressPointer(5, 5, 1);
  world.Frame();
  // Takes effect at once, without a frame: the held flags drop and the up flags rise for keys and
  // buttons alike.
  Input::ReleaseAll();
  EXPECT_FALSE(Input::GetKey(KeyCode::LeftShift));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftShift));
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
}

TEST_F(PointerTest, TapReachesTheNearestOfOverlappingColliders) {
  MakeCamera("cam", 0);
  MakeBox2D("back", {0, 0, 1});
  // Covers x from -0.5 to 1.5, while "back" covers -1 to 1. A tap at 0.2 therefore meets both, and
  // one at -0.8 only "back". The camera looks from z = -10, so the lower z is the nearer.
  MakeBox2D("front", {0.5f, 0, 0});
  MakeBox2D("low", {0, 3, 0});
  auto* solid = world.scene().CreateObject("solid");  // a 3D box in front of "low"
  solid->transform().localPosition = {0, 3, -3};
  solid->AddComponent<engine::BoxCollider>();
  solid->AddComponent<Probe>();

  const glm::vec2 p = ScreenOf(0.2f, 0);
  world.TapAt(p.x, p.y);
  EXPECT_EQ(events, (std::vector<std::string>{"front.down", "front.up", "front.click"}));

  events.clear();
  const glm::vec2 q = ScreenOf(-0.8f, 0);  // only the back one is there
  world.TapAt(q.x, q.y);
  EXPECT_EQ(events, (std::vector<std::string>{"back.down", "back.up", "back.click"}));

  events.clear();
  const glm::vec2 r = ScreenOf(0, 3);
  world.TapAt(r.x, r.y);
  EXPECT_EQ(events, (std::vector<std::string>{"solid.down", "solid.up", "solid.click"}));
}

TEST_F(PointerTest, HigherCameraDepthWinsOverNearerHits) {
  // The two masks split the layers with no overlap: the game camera shows everything except this
  // one, the menu camera nothing else.
  const int menu = 9;
  MakeCamera("game", 0, ~(1 << menu));
  MakeCamera("menu", 5, 1 << menu);
  MakeBox2D("table", {0, 0, -5});  // nearer, but seen by the lower camera
  MakeBox2D("popup", {0, 0, 5}, menu);
  Press(0, 0);
  world.Frame();
  // The popup is 15 units from its camera and the table only 5 from its own, so distance would
  // have chosen the table; camera depth is compared first.
  EXPECT_EQ(events, std::vector<std::string>{"popup.down"});
}

// The object that took the press also gets the release, wherever the pointer is by then, but a
// click needs the release to be over it.
TEST_F(PointerTest, ReleaseAwayStillReachesThePressedObject) {
  MakeCamera("cam", 0);
  MakeBox2D("card", {-2, 0, 0});
  MakeBox2D("other", {2, 0, 0});
  Press(-2, 0);
  world.Frame();
  Move(2, 0);  // drag over another collider, release there
  world.Frame();
  world.backend().ReleasePointer();
  world.Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"card.down", "card.up"}));  // no click, nothing for "other"
}

TEST_F(PointerTest, DragFramesFollowThePress) {
  MakeCamera("cam", 0);
  auto* box = MakeBox2D("box", {0, 0, 0});
  Press(0, 0);
  world.Frame();
  // The frame of the press is not a drag frame.
  EXPECT_EQ(box->GetComponent<Probe>()->drags, 0);
  world.Frames(3);
  EXPECT_EQ(box->GetComponent<Probe>()->drags, 3);
  world.backend().ReleasePointer();
  world.Frames(2);
  // Nor is the frame of the release: the count stays at the three frames in between.
  EXPECT_EQ(box->GetComponent<Probe>()->drags, 3);
}

TEST_F(PointerTest, PressAndReleaseInOneFrameAreBothDelivered) {
  MakeCamera("cam", 0);
  MakeBox2D("box", {0, 0, 0});
  Press(0, 0);
  // Queued before any frame has run, so a button state sampled once per frame would miss the whole
  // tap.
  world.backend().ReleasePointer();
  world.Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"box.down", "box.up", "box.click"}));
}

TEST_F(PointerTest, DisabledPartsTakeNoTaps) {
  // Leaves out layer 3, where "culled" is placed below.
  auto* cam = MakeCamera("cam", 0, ~(1 << 3));
  auto* off = MakeBox2D("off", {-3, 0, 0});
  off->GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
  auto* hidden = MakeBox2D("hidden", {0, 0, 0});
  hidden->SetActive(false);
  MakeBox2D("culled", {3, 0, 0}, 3);
  MakeBox2D("live", {0, 3, 0});
  // One tap for each box that must not answer: collider disabled, object inactive, layer not
  // shown. "live" covers y from 2 to 4, clear of all three.
  for (glm::vec2 at : {glm::vec2(-3, 0), glm::vec2(0, 0), glm::vec2(3, 0)}) {
    const glm::vec2 p = ScreenOf(at.x, at.y);
    world.TapAt(p.x, p.y);
  }
  EXPECT_TRUE(events.empty());

  // With its 2D ray caster off, a camera routes nothing to 2D colliders.
  cam->gameObject().GetComponent<engine::Physics2DRaycaster>()->SetEnabled(false);
  const glm::vec2 p = ScreenOf(0, 3);
  world.TapAt(p.x, p.y);
  EXPECT_TRUE(events.empty());
  // Switching it back on makes the same tap arrive, which shows that the silence before came from
  // the ray caster and not from a missed position.
  cam->gameObject().GetComponent<engine::Physics2DRaycaster>()->SetEnabled(true);
  world.TapAt(p.x, p.y);
  // The log was empty until this tap, so its first entry belongs to it.
  EXPECT_EQ(events.front(), "live.down");
}

TEST_F(PointerTest, PressedObjectDestroyedBeforeReleaseIsSkipped) {
  MakeCamera("cam", 0);
  auto* box = MakeBox2D("box", {0, 0, 0});
  Press(0, 0);
  world.Frame();
  world.scene().Destroy(box);
  // Destruction waits for the end of the frame, so this one must pass before the release for the
  // pressed object to be gone.
  world.Frame();
  world.backend().ReleasePointer();
  world.Frame();
  // Neither the destruction nor the later release adds an "up", so a component cannot count on one
  // following each "down".
  EXPECT_EQ(events, std::vector<std::string>{"box.down"});
}

TEST_F(PointerTest, TapObjectHelperFindsTheCollider) {
  MakeCamera("cam", 0);
  // Off centre on both axes, so the helper has to work out the screen position; tapping the middle
  // of the screen would miss.
  auto* box = MakeBox2D("box", {1.5f, -2, 0});
  EXPECT_TRUE(world.TapObject(*box));
  EXPECT_EQ(events, (std::vector<std::string>{"box.down", "box.up", "box.click"}));
}

}  // namespace
