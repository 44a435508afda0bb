// The placement components that let one stage serve both orientations: the
// switches, the variable height above a marker, the centred row, the hold
// buttons' spread and the mirrored layout.
#include <gtest/gtest.h>

#include <memory>

#include "core/post_man.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "presentation/adjust_game_buttons.h"
#include "presentation/center_on_screen.h"
#include "presentation/mirror_on_option.h"
#include "presentation/screen_orientation_manager.h"
#include "presentation/screen_orientation_switch.h"
#include "presentation/set_variable_position.h"
#include "tests/support/test_world.h"

namespace {

using engine::GameObject;

// Places marker objects and the components under test in a world with a running orientation
// manager, lets a frame pass, and compares positions, scales and visibility with values worked out
// by hand. Fields are filled in between adding a component and that frame, because the components
// read them when the frame runs. Several cases then act a second time, to show that a result comes
// from a remembered first value and does not drift.
class Placement : public ::testing::Test {
 protected:
  Placement() {
    // Called only for its effect and ahead of the manager, so that the post man is there before
    // the first frame; the mirror case sends its messages through it.
    world.postMan();
    manager = world.scene().CreateObject("SOM")->AddComponent<brassmoor::ScreenOrientationManager>();
    world.Frame();
  }
  GameObject* At(const std::string& name, glm::vec3 p, GameObject* parent = nullptr) {
    GameObject* go = world.scene().CreateObject(name, parent ? &parent->transform() : nullptr);
    go->transform().localPosition = p;
    return go;
  }
  testing_support::TestWorld world;
  brassmoor::ScreenOrientationManager* manager = nullptr;
};

TEST_F(Placement, SwitchesShowTheirObjectOnlyInTheirOrientations) {
  // Read from the manager instead of assumed, so the two one-sided cases hold whichever way the
  // test screen is turned.
  const bool portrait = manager->screenOrientation() == brassmoor::Orientation::Portrait;
  struct Case {
    bool inPortrait, inLandscape, shown;
  } cases[] = {{true, true, true}, {false, false, false}, {true, false, portrait}, {false, true, !portrait}};
  for (const Case& c : cases) {
    auto* s = At("switch", {})->AddComponent<brassmoor::ScreenOrientationSwitch>();
    s->enableInPortrait = c.inPortrait;
    s->enableInLandscape = c.inLandscape;
    world.Frame();
    EXPECT_EQ(s->gameObject().activeSelf(), c.shown) << c.inPortrait << c.inLandscape;
  }
}

TEST_F(Placement, AVariablePositionKeepsItsFirstDistanceOrItsFixedOne) {
  GameObject* camObj = At("cam", {0, 0, -10});
  auto* cam = camObj->AddComponent<engine::Camera>();
  cam->orthographic = true;
  // The orthographic size is half the height: with the camera at y 0 the top edge is at 5, which
  // leaves 6 units above the marker at -1.
  cam->orthographicSize = 5.0f;
  GameObject* marker = At("marker", {0, -1, 0});
  auto* free = At("free", {0, 0, 0})->AddComponent<brassmoor::SetVariablePosition>();
  free->marker = marker;
  free->cam = cam;
  free->setPercent = 0.5f;
  auto* fixed = At("fixed", {0, 0, 0})->AddComponent<brassmoor::SetVariablePosition>();
  fixed->marker = marker;
  fixed->cam = cam;
  fixed->setPercent = 0.5f;
  // A set distance replaces the percentage: -1 + 2 = 1, where half the room would have given 2.
  fixed->maxDist = 2.0f;
  world.Frame();
  EXPECT_FLOAT_EQ(free->transform().position().y, 2.0f);  // -1 + 6 * 0.5
  EXPECT_FLOAT_EQ(fixed->transform().position().y, 1.0f);  // always 2 above
  // Worked out again, half of the new room of 10 would put the free object at 4. It stays at 2
  // because its first distance of 3 is kept.
  cam->orthographicSize = 9.0f;  // more room: the distances stay
  free->SetPostion();
  fixed->SetPostion();
  EXPECT_FLOAT_EQ(free->transform().position().y, 2.0f);
  EXPECT_FLOAT_EQ(fixed->transform().position().y, 1.0f);
}

TEST_F(Placement, ARowIsCentredAndShrunkToTheRoomBetweenItsMarkers) {
  GameObject* row = At("row", {});
  // Added out of order on purpose: the row has to sort by x, not by child index.
  for (float x : {3.0f, -2.0f, 0.5f}) At("b", {x, 0, 0}, row);
  auto* centre = row->AddComponent<brassmoor::CenterOnScreen>();
  centre->topMarker = At("top", {0, 0.7f, 0});
  centre->btmMarker = At("btm", {0, 0.0f, 0});
  world.Frame();
  std::vector<float> xs;
  // Children are read in hierarchy order, which the sorting leaves alone, so index 1 is still the
  // object that began at -2.
  for (engine::Transform* t : row->transform().children()) xs.push_back(t->localPosition.x);
  EXPECT_FLOAT_EQ(xs[1], -1.1f);  // the leftmost first
  EXPECT_FLOAT_EQ(xs[2], 0.0f);
  EXPECT_FLOAT_EQ(xs[0], 1.1f);
  EXPECT_NEAR(row->transform().GetChild(0)->localScale.x, 0.8f, 1e-5f);
}

TEST_F(Placement, HoldButtonsSpreadOverTheRoomBeforeTheStartButton) {
  auto texture = std::make_shared<engine::Texture>(100, 100);
  auto sprite = engine::Sprite::Create(texture, engine::Rect{0, 0, 100, 100}, {0.5f, 0.5f}, 100.0f);
  // The markers and the button group are not handed to the component, which finds them by name;
  // they must exist before its first frame.
  At("leftBorderMarker", {-0.5f, 0, 0});
  At("startButtonMarker", {4.5f, 0, 0});
  GameObject* holds = At("holdGameButtons", {});
  // One-unit sprites centred at 0, 1.11, 2.22 and 3.33 reach from -0.5 to 3.83, hence the 4.33
  // expected below.
  for (int i = 0; i < 4; ++i) At("hold", {static_cast<float>(i) * 1.11f, 0, 0}, holds)->AddComponent<engine::SpriteRenderer>()->sprite = sprite;
  auto* spread = At("spread", {})->AddComponent<brassmoor::AdjustGameButtons>();
  world.Frame();
  EXPECT_NEAR(spread->buttonsSize, 4.33f, 1e-4f);
  // The markers are 5 apart, which leaves 5 - 4.33 = 0.67, or 0.1675 for each of the four buttons.
  // The last one moves by all four shares to x = 4, so its right edge meets the marker at 4.5.
  EXPECT_NEAR(spread->newSpacer, 0.1675f, 1e-4f);
  EXPECT_NEAR(holds->transform().GetChild(3)->localPosition.x, 3.33f + 0.67f, 1e-4f);
}

TEST_F(Placement, TheMirrorIsTakenFromTheRecordedPlace) {
  auto* mirror = At("hold", {2, 1, 0})->AddComponent<brassmoor::MirrorOnOption>();
  // The starting place is recorded in this frame, before a mirror message can move the object.
  world.Frame();
  for (int i = 0; i < 2; ++i) {
    // Sent twice: flipping the current x would bring it back to 2 the second time, while negating
    // the recorded x gives -2 both times.
    brassmoor::PostMan::instance->SendMessage("Mirror", true);
    world.Frame();
  }
  EXPECT_FLOAT_EQ(mirror->transform().localPosition.x, -2.0f);
  brassmoor::PostMan::instance->SendMessage("Mirror", false);
  world.Frame();
  EXPECT_FLOAT_EQ(mirror->transform().localPosition.x, 2.0f);
}

}  // namespace
