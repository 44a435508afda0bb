// A frame the same as the one handed to SDL before is not handed over again:
// what counts as a change (a moved object, new texture pixels, a picture drawn
// on request, an invalidated window) and what does not.
#include <gtest/gtest.h>

#include "engine/app/screen.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "tests/support/test_world.h"

namespace {

class FrameSkipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Screen::SetSize(160, 120);
    engine::GameObject* camObject = world.scene().CreateObject("Camera");
    camObject->transform().localPosition = {0, 0, -10};
    camera = camObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 6.0f;
    picture = std::make_shared<engine::Texture>(10, 10, engine::Color::White());
    sprite = world.scene().CreateObject("sprite")->AddComponent<engine::SpriteRenderer>(
        engine::Sprite::Create(picture, 10.0f));
    device = world.backend().canvas().device();
    ASSERT_NE(device, nullptr);
  }
  void TearDown() override { engine::Screen::Reset(); }

  // One frame of the scene; true when it was handed to SDL.
  bool Drawn() {
    world.Frame();
    return device->RenderFrameIfChanged(world.scene());
  }

  testing_support::TestWorld world;
  engine::Camera* camera = nullptr;
  std::shared_ptr<engine::Texture> picture;
  engine::SpriteRenderer* sprite = nullptr;
  engine::RenderDevice* device = nullptr;
};

TEST_F(FrameSkipTest, OnlyFramesThatDifferAreHandedOver) {
  EXPECT_TRUE(Drawn());  // the first frame
  EXPECT_FALSE(Drawn());
  EXPECT_FALSE(Drawn());
  EXPECT_TRUE(device->lastFrame().skipped);
  EXPECT_GT(device->lastFrame().drawCalls, 0);  // composed all the same

  sprite->transform().localPosition = {1, 0, 0};
  EXPECT_TRUE(Drawn());
  EXPECT_FALSE(Drawn());

  picture->SetPixel(3, 3, engine::Color::Black());  // same geometry, new pixels
  EXPECT_TRUE(Drawn());
  EXPECT_FALSE(Drawn());

  camera->backgroundColor = engine::Color{0, 0, 1, 1};
  EXPECT_TRUE(Drawn());

  device->Invalidate();  // the window was uncovered
  EXPECT_TRUE(Drawn());
  EXPECT_FALSE(Drawn());
}

TEST_F(FrameSkipTest, APictureDrawnOnRequestMakesTheNextFrameDraw) {
  auto target = std::make_shared<engine::RenderTexture>(32, 32);
  engine::GameObject* shooter = world.scene().CreateObject("shooter");
  shooter->transform().localPosition = {0, 0, -10};
  auto* shot = shooter->AddComponent<engine::Camera>();
  shot->targetTexture = target;
  shot->SetEnabled(false);
  EXPECT_TRUE(Drawn());
  EXPECT_FALSE(Drawn());
  ASSERT_TRUE(shot->Render());
  EXPECT_TRUE(Drawn());
  EXPECT_FALSE(Drawn());
}

TEST_F(FrameSkipTest, AFrameAlwaysDrawsWhenAskedToWhateverItHolds) {
  device->RenderFrame(world.scene());
  device->RenderFrame(world.scene());
  EXPECT_FALSE(device->lastFrame().skipped);
}

}  // namespace
