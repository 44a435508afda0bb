// Fitting a camera to the screen's shape, and objects to the camera's edges.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/app/screen.h"
#include "presentation/screen_manager.h"
#include "presentation/screen_orientation_manager.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::ScreenManager;

class Fit : public ::testing::Test {
 protected:

  // A portrait camera of half-height 10 with the default limits 0.56..0.75 and offset 5.
  ScreenManager* MakeCamera(bool orthographic = true) {
    engine::GameObject* go = world.scene().CreateObject("CameraGUI");
    go->transform().localPosition = {0.0f, 0.0f, -10.0f};
    engine::Scene::BuildScope scope(world.scene());
    cam = go->AddComponent<engine::Camera>();
    cam->orthographic = orthographic;
    cam->orthographicSize = 10.0f;
    return go->AddComponent<ScreenManager>();
  }
  ScreenManager* MakeFitted(glm::vec3 at, bool top, bool left) {
    engine::GameObject* go = world.scene().CreateObject("fitted");
    go->transform().localPosition = at;
    engine::Scene::BuildScope scope(world.scene());
    auto* sm = go->AddComponent<ScreenManager>();
    sm->camera = cam;
    sm->alignTop = top;
    sm->alignLeft = left;
    return sm;
  }

  testing_support::TestWorld world;
  engine::Camera* cam = nullptr;
};

TEST_F(Fit, InsideTheRangeNarrowerScreensShowMoreHeight) {
  struct Case {
    int w, h;
    float ortho;
  };
  for (const Case c : {Case{750, 1000, 10.0f}, Case{560, 1000, 15.0f}, Case{655, 1000, 12.5f}}) {
    engine::Screen::SetSize(c.w, c.h);
    ScreenManager* sm = cam ? cam->gameObject().GetComponent<ScreenManager>() : MakeCamera();
    sm->Init();
    EXPECT_NEAR(cam->orthographicSize, c.ortho, 1e-3f) << c.w;
    EXPECT_NEAR(sm->windowSize.y, 2.0f * c.ortho, 1e-3f);
    EXPECT_NEAR(sm->windowSize.x, 2.0f * c.ortho * c.w / c.h, 1e-3f);
    EXPECT_NEAR(sm->camAspect_clamped, static_cast<float>(c.w) / c.h, 1e-5f);
  }
}

TEST_F(Fit, TooWideKeepsTheHeightAndFitsTheWidestWindow) {
  engine::Screen::SetSize(800, 1000);
  ScreenManager* sm = MakeCamera();
  EXPECT_NEAR(cam->orthographicSize, 10.0f, 1e-4f);
  EXPECT_NEAR(sm->windowSize.x, 15.0f, 1e-4f);
  EXPECT_NEAR(sm->windowSize.y, 20.0f, 1e-4f);
  EXPECT_NEAR(sm->camAspect_clamped, 0.75f, 1e-6f);
  EXPECT_NEAR(sm->realAspect, 0.8f, 1e-6f);
}

TEST_F(Fit, TooTallFitsTheNarrowestWindowAndShowsSceneAboveAndBelow) {
  engine::Screen::SetSize(1000, 2000);
  ScreenManager* sm = MakeCamera();
  EXPECT_EQ(sm->maxHeight, 1785);
  EXPECT_EQ(sm->maxWidth, 999);
  EXPECT_NEAR(cam->orthographicSize, 15.0f * 2000.0f / 1785.0f, 1e-3f);
  EXPECT_NEAR(sm->windowSize.x, 2.0f * 15.0f * 0.56f, 1e-3f);
  EXPECT_NEAR(sm->windowSize.y, 30.0f, 1e-3f);
}

TEST_F(Fit, FittingTwiceChangesNothing) {
  engine::Screen::SetSize(600, 1000);
  ScreenManager* sm = MakeCamera();
  const float first = cam->orthographicSize;
  sm->Init();
  EXPECT_EQ(cam->orthographicSize, first);
}

TEST_F(Fit, AScreenWithoutWidthSkipsTheFit) {
  engine::Screen::SetSize(750, 1000);
  ScreenManager* sm = MakeCamera();
  engine::Screen::SetSize(1, 1000);  // the window of the nearest aspect is 0 wide
  sm->Init();
  EXPECT_NEAR(cam->orthographicSize, 10.0f, 1e-4f);
}

TEST_F(Fit, APerspectiveCameraMovesBackByTheOffset) {
  engine::Screen::SetSize(560, 1000);
  ScreenManager* sm = MakeCamera(false);
  EXPECT_NEAR(sm->offset, 5.0f, 1e-4f);
  EXPECT_NEAR(cam->transform().position().z, -15.0f, 1e-4f);
  sm->Init();
  EXPECT_NEAR(cam->transform().position().z, -15.0f, 1e-4f);
}

TEST_F(Fit, ObjectsKeepTheirDistanceToTheChosenEdges) {
  engine::Screen::SetSize(750, 1000);  // the authored shape: 15 x 20
  ScreenManager* sm = MakeCamera();
  // One unit below the top edge and one right of the left edge.
  ScreenManager* fitted = MakeFitted({0.0f, 9.0f, 0.0f}, true, false);
  ScreenManager* corner = MakeFitted({-6.5f, 0.0f, 0.0f}, false, true);
  EXPECT_NEAR(fitted->transform().position().y, 9.0f, 1e-4f);
  for (int w : {700, 620, 560}) {
    engine::Screen::SetSize(w, 1000);
    sm->Init();
    fitted->Init();
    corner->Init();
    const float top = cam->orthographicSize;  // the camera looks at y 0
    EXPECT_NEAR(fitted->transform().position().y, top - 1.0f, 1e-3f) << w;
    const float left = -cam->orthographicSize * sm->camAspect_clamped;
    EXPECT_NEAR(corner->transform().position().x, left + 1.0f, 1e-3f) << w;
  }
  // Beyond the narrowest shape the object stays at the supported window's edge.
  engine::Screen::SetSize(400, 1000);
  sm->Init();
  fitted->Init();
  EXPECT_NEAR(fitted->transform().position().y, 15.0f - 1.0f, 1e-3f);
  EXPECT_NEAR(fitted->newOrthoSize, 15.0f, 1e-3f);
  EXPECT_GT(sm->newOrthoSize, 15.0f);
}

TEST_F(Fit, SizeChangesRefitCamerasBeforeObjects) {
  engine::Screen::SetSize(750, 1000);
  auto* som = world.scene().CreateObject("ScreenOrientationManager")->AddComponent<brassmoor::ScreenOrientationManager>();
  som->SetAppliedOrientation(brassmoor::Orientation::Portrait);  // the layout is portrait
  ScreenManager* sm = MakeCamera();
  ScreenManager* fitted = MakeFitted({0.0f, 9.0f, 0.0f}, true, false);
  EXPECT_EQ(som->listenerCount(0), 1);
  EXPECT_EQ(som->listenerCount(1), 1);
  engine::Screen::SetSize(560, 1000);
  som->SetSizeChange(true);
  world.Frame();
  EXPECT_NEAR(cam->orthographicSize, 15.0f, 1e-3f);
  EXPECT_NEAR(fitted->transform().position().y, 14.0f, 1e-3f);
  // Disabled objects are not refitted, and refit when enabled again.
  fitted->gameObject().SetActive(false);
  EXPECT_EQ(som->listenerCount(1), 0);
  engine::Screen::SetSize(750, 1000);
  som->SetSizeChange(true);
  world.Frame();
  EXPECT_NEAR(fitted->transform().position().y, 14.0f, 1e-3f);
  fitted->gameObject().SetActive(true);
  EXPECT_NEAR(fitted->transform().position().y, 9.0f, 1e-3f);
  (void)sm;
}

// A landscape stage in a window a little taller than wide (the orientation in
// force while the window is near square): the sizes the utilities swap do not
// apply to the out-of-range window, which is measured in the screen's own pixels,
// so the whole narrowest window still shows across the screen.
TEST_F(Fit, TooTallWhileTheLayoutIsSwappedMeasuresTheWindowInRawPixels) {
  world.scene().CreateObject("ScreenOrientationManager")->AddComponent<brassmoor::ScreenOrientationManager>();
  engine::Screen::SetSize(800, 820);  // the manager reads landscape before start-up; the shape says portrait
  ScreenManager* sm = MakeCamera();
  sm->minAspect = 1.24f;
  sm->maxAspect = 1.8f;
  sm->maxOffset = 3.4f;
  sm->Init();
  EXPECT_EQ(sm->maxHeight, 645);  // int(800 / 1.24)
  EXPECT_EQ(sm->maxWidth, 799);
  EXPECT_NEAR(cam->orthographicSize, 13.4f * 820.0f / 645.0f, 1e-3f);
  const float shownWidth = 2.0f * cam->orthographicSize * 800.0f / 820.0f;
  EXPECT_GE(shownWidth, sm->windowSize.x - 1e-3f);
}

}  // namespace
