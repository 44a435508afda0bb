// The screen utilities for the layout's orientation, and the geometry helpers.
#include <gtest/gtest.h>

#include "core/helpers.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/app/screen.h"
#include "presentation/screen_orientation_manager.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::Helpers;
using brassmoor::Orientation;

// These tests check the screen size, aspect and portrait answers of Helpers, first with a
// ScreenOrientationManager in the scene and then without one, and after that its plane geometry
// and its mapping from texture to world coordinates. The fixture's world gives each screen test
// fresh globals, so a size, orientation or editor flag from one test does not reach the next.
class ScreenHelpersTest : public ::testing::Test {
 protected:
  testing_support::TestWorld world;
};

// Width and height are swapped only if the layout is LandscapeLeft, the device reports another
// orientation and the editor flag is off. LandscapeRight counts as another orientation, so the
// comparison is exact and not merely landscape against portrait.
TEST_F(ScreenHelpersTest, SizesSwapWhileTheLayoutIsLandscapeAndTheDeviceIsNot) {
  auto* manager = world.scene().CreateObject("SOM")->AddComponent<brassmoor::ScreenOrientationManager>();
  auto* camera = world.scene().CreateObject("cam")->AddComponent<engine::Camera>();
  struct Case {
    Orientation layout;
    engine::ScreenOrientation device;
    bool editor;
    bool swapped;
  } cases[] = {
      {Orientation::LandscapeLeft, engine::ScreenOrientation::Portrait, false, true},
      {Orientation::LandscapeLeft, engine::ScreenOrientation::LandscapeRight, false, true},
      {Orientation::LandscapeLeft, engine::ScreenOrientation::LandscapeLeft, false, false},
      {Orientation::Portrait, engine::ScreenOrientation::LandscapeLeft, false, false},
      {Orientation::LandscapeLeft, engine::ScreenOrientation::Portrait, true, false},
  };
  for (const auto& c : cases) {
    // The size is upright in each row, yet IsPortrait has to follow the layout: with a manager
    // present, the shape no longer decides.
    engine::Screen::SetSize(1080, 1920);
    engine::Screen::SetOrientation(c.device);
    engine::Application::isEditor = c.editor;
    manager->SetAppliedOrientation(c.layout);
    EXPECT_EQ(Helpers::screenWidth(), c.swapped ? 1920 : 1080);
    EXPECT_EQ(Helpers::screenHeight(), c.swapped ? 1080 : 1920);
    EXPECT_FLOAT_EQ(Helpers::GetCameraAspect(camera), c.swapped ? 1920.0f / 1080.0f : camera->aspect());
    EXPECT_EQ(Helpers::IsPortrait(), c.layout == Orientation::Portrait);
  }
}

TEST_F(ScreenHelpersTest, WithoutAManagerTheShapeDecides) {
  engine::Screen::SetSize(1080, 1080);
  EXPECT_FALSE(Helpers::IsPortrait()) << "a square screen is not portrait";
  engine::Screen::SetSize(1080, 1920);
  EXPECT_TRUE(Helpers::IsPortrait());
  EXPECT_EQ(Helpers::screenWidth(), 1080);
}

// Angles are whole degrees, counted counter-clockwise from straight up. A direction slightly to
// the right of up, (0.001, 1), is about 359.94 degrees and rounds to 360, so the result can be 360
// as well as 0.
TEST(GeometryHelpers, AnglesAreasAndWinding) {
  struct Case {
    glm::vec2 dir;
    int degrees;
  } cases[] = {{{0, 1}, 0}, {{-1, 0}, 90}, {{0, -1}, 180}, {{1, 0}, 270}, {{0.001f, 1}, 360}};
  for (const auto& c : cases) EXPECT_EQ(Helpers::GetAngle360(c.dir), c.degrees) << c.dir.x << "," << c.dir.y;
  const glm::vec2 turned = Helpers::rotateVector2D({1, 0}, 90);
  EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
  EXPECT_NEAR(turned.y, 1.0f, 1e-6f);
  // The area is signed: counter-clockwise corners give +0.5 and the same corners in clockwise
  // order give -0.5.
  EXPECT_FLOAT_EQ(Helpers::Area({0, 0}, {1, 0}, {0, 1}), 0.5f);
  EXPECT_FLOAT_EQ(Helpers::Area({0, 0}, {0, 1}, {1, 0}), -0.5f);
  EXPECT_TRUE(Helpers::IsVertListClockwise({{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
  EXPECT_FALSE(Helpers::IsVertListClockwise({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
}

TEST(GeometryHelpers, UvTo3DFindsThePointOrNothing) {
  testing_support::TestWorld world;
  auto* node = world.scene().CreateObject("quad");
  // The shift to x = 10 brings the node's transform into the result: the quad reaches from 9 to
  // 11, so its corner is at 11. It also keeps the zero vector, the answer for a point outside the
  // mesh, apart from real hits.
  node->transform().localPosition = {10, 0, 0};
  const engine::Mesh quad = engine::Mesh::Quad(2, 2);
  const glm::vec3 centre = Helpers::UvTo3D({0.5f, 0.5f}, quad, node->transform());
  EXPECT_NEAR(centre.x, 10.0f, 1e-5f);
  EXPECT_NEAR(centre.y, 0.0f, 1e-5f);
  const glm::vec3 corner = Helpers::UvTo3D({1.0f, 1.0f}, quad, node->transform());
  EXPECT_NEAR(corner.x, 11.0f, 1e-5f);
  EXPECT_NEAR(corner.y, 1.0f, 1e-5f);
  EXPECT_EQ(Helpers::UvTo3D({1.5f, 0.5f}, quad, node->transform()), glm::vec3(0.0f));
}

}  // namespace
