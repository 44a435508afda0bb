// Cameras: projection both ways, viewports, rays, the camera list.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/app/screen.h"
#include "tests/support/test_world.h"

namespace {

using engine::Camera;

// Checks the camera's mapping between world points, screen pixels and rays, then its pixel
// rectangle, the ordering of the camera list and the layer mask. The fixture fixes the screen at
// 1280 x 720 and builds cameras in a fresh world, and each test compares results with numbers
// worked out by hand. Screen points carry the depth along the view in z, so (640, 360, 10) is the
// screen's centre, ten units ahead.
void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Screen::SetSize(1280, 720); }

  // Size 5 is half the view's height, so an orthographic camera shows 10 units over 720 pixels, 72
  // pixels a unit.
  Camera* MakeCamera(glm::vec3 position, bool orthographic = true) {
    engine::GameObject* go = world.scene().CreateObject("Camera");
    go->transform().localPosition = position;
    auto* cam = go->AddComponent<Camera>();
    cam->orthographic = orthographic;
    cam->orthographicSize = 5.0f;
    return cam;
  }

  // GoogleTest builds a new fixture for each test, so cameras of one test stay out of the exact
  // list compared in another.
  testing_support::TestWorld world;
};

TEST_F(CameraTest, OrthographicMapsTheViewToTheScreen) {
  Camera* cam = MakeCamera({1, 2, -10});
  const float halfWidth = 5.0f * 1280.0f / 720.0f;
  ExpectNear(cam->WorldToScreenPoint({1, 2, 0}), {640, 360, 10});
  // The top right corner: y 7 is the camera's 2 plus the half height 5, and depth 13 is 3 - (-10).
  ExpectNear(cam->WorldToScreenPoint({1 + halfWidth, 7, 3}), {1280, 720, 13});
  ExpectNear(cam->WorldToScreenPoint({1 - halfWidth, -3, 0}), {0, 0, 10});
  ExpectNear(cam->ScreenToWorldPoint({0, 720, 4}), {1 - halfWidth, 7, -6});
  EXPECT_NEAR(cam->aspect(), 1280.0f / 720.0f, 1e-5f);
}

TEST_F(CameraTest, ScreenAndWorldRoundTripForTurnedCameras) {
  struct Case {
    bool orthographic;
    glm::vec3 euler;
  };
  const Case cases[] = {{true, {0, 0, 0}}, {true, {0, 0, 30}}, {false, {0, 0, 0}}, {false, {20, -35, 10}}};
  for (const Case& c : cases) {
    Camera* cam = MakeCamera({0.5f, -1, -8}, c.orthographic);
    cam->transform().SetLocalEulerAngles(c.euler);
    for (glm::vec3 screen : {glm::vec3(10, 20, 3), glm::vec3(640, 360, 12), glm::vec3(1200, 700, 50)}) {
      const glm::vec3 world = cam->ScreenToWorldPoint(screen);
      ExpectNear(cam->WorldToScreenPoint(world), screen, 2e-2f);
    }
    // The cameras of all cases share one world; switching each off leaves only the next case's
    // camera active.
    cam->gameObject().SetActive(false);
  }
}

TEST_F(CameraTest, PerspectiveShrinksWithDistance) {
  Camera* cam = MakeCamera({0, 0, -10}, false);
  cam->fieldOfView = 90.0f;  // half height = distance
  ExpectNear(cam->WorldToScreenPoint({0, 10, 0}), {640, 720, 10});
  // At depth 20 the half height is 20 too, so y 10 lies halfway from the centre to the top: 360 +
  // 180 = 540.
  ExpectNear(cam->WorldToScreenPoint({0, 10, 10}), {640, 540, 20});
  // A ray through a screen point passes the points of that screen point at every distance.
  const engine::Ray ray = cam->ScreenPointToRay({1000, 100});
  const glm::vec3 far = cam->ScreenToWorldPoint({1000, 100, 40});
  // The 40 is depth along the view, not length along the ray, so only directions are compared.
  const glm::vec3 toFar = glm::normalize(far - ray.origin);
  ExpectNear(toFar, ray.direction, 1e-4f);
  EXPECT_NEAR(ray.origin.z, -10 + cam->nearClipPlane, 1e-4f);
}

TEST_F(CameraTest, OrthographicRaysRunAlongTheView) {
  Camera* cam = MakeCamera({0, 0, -10});
  cam->transform().SetLocalEulerAngles({0, 90, 0});  // looking along +x
  const engine::Ray ray = cam->ScreenPointToRay({640, 360});
  ExpectNear(ray.direction, {1, 0, 0}, 1e-5f);
  // The ray starts on the near plane, which after the turn lies along +x from the camera.
  ExpectNear(ray.origin, {cam->nearClipPlane, 0, -10}, 1e-4f);
}

TEST_F(CameraTest, ViewportRectPlacesTheCameraOnPartOfTheScreen) {
  Camera* cam = MakeCamera({0, 0, -10});
  cam->rect = {0.5f, 0.25f, 0.5f, 0.5f};
  const engine::Rect px = cam->pixelRect();
  // Fractions of the screen: 0.5 x 1280 = 640 and 0.25 x 720 = 180. The world point at the view's
  // centre then lands at 640 + 320 = 960.
  EXPECT_EQ(px, (engine::Rect{640, 180, 640, 360}));
  EXPECT_NEAR(cam->aspect(), 640.0f / 360.0f, 1e-5f);
  ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {960, 360, 10});
  // A rectangle reaching past the screen is cut to it.
  cam->rect = {0.75f, -0.5f, 1.0f, 1.0f};
  // Uncut it would span x 960 to 2240 and y -360 to 360.
  EXPECT_EQ(cam->pixelRect(), (engine::Rect{960, 0, 320, 360}));
}

TEST_F(CameraTest, RenderTextureSizeIsTheTarget) {
  Camera* cam = MakeCamera({0, 0, -10});
  cam->targetTexture = std::make_shared<engine::RenderTexture>(200, 100);
  EXPECT_EQ(cam->pixelRect(), (engine::Rect{0, 0, 200, 100}));
  EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
  // Aspect 2 makes the half width 10, so (10, 5) is the texture's far corner.
  ExpectNear(cam->WorldToScreenPoint({10, 5, 0}), {200, 100, 10});
}

TEST_F(CameraTest, CameraListSortsScreenCamerasByDepthAndSkipsInactiveOnes) {
  Camera* a = MakeCamera({0, 0, -10});
  Camera* b = MakeCamera({0, 0, -10});
  Camera* off = MakeCamera({0, 0, -10});
  Camera* hidden = MakeCamera({0, 0, -10});
  Camera* picture = MakeCamera({0, 0, -10});
  a->depth = 2;
  b->depth = -1;
  picture->depth = -5;
  picture->targetTexture = std::make_shared<engine::RenderTexture>(8, 8);
  off->SetEnabled(false);
  hidden->gameObject().SetActive(false);
  // The texture camera comes last although its depth is the lowest.
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b, a, picture}));
  EXPECT_EQ(Camera::main(), b);  // no tag: the first screen camera
  a->gameObject().tag = "MainCamera";
  // The tag wins over depth.
  EXPECT_EQ(Camera::main(), a);
}

TEST_F(CameraTest, CullingMaskSelectsLayers) {
  Camera* cam = MakeCamera({0, 0, -10});
  EXPECT_TRUE(cam->Sees(0));
  EXPECT_TRUE(cam->Sees(31));
  cam->cullingMask = (1 << 3) | (1 << 8);
  EXPECT_FALSE(cam->Sees(0));
  EXPECT_TRUE(cam->Sees(3));
  EXPECT_TRUE(cam->Sees(8));
  // Layers run from 0 to 31; a number outside must read as unseen, since shifting a 32-bit value
  // by it is undefined.
  EXPECT_FALSE(cam->Sees(32));
  EXPECT_FALSE(cam->Sees(-1));
}

}  // namespace
