// A frame the same as the one handed to SDL before is not handed over again:
// what counts as a change (a moved object, new texture pixels, a picture drawn
// on request, an invalidated window) and what does not. A changed frame is
// drawn only where it changed, onto the kept picture of the screen, and shows
// the same as a frame drawn whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

  // A screen full of small translucent tiles over the table's green, stretched
  // (so drawn from kept stretches from their second frame on).
  std::vector<engine::SpriteRenderer*> Tiles() {
    camera->backgroundColor = engine::Color::FromBytes(12, 60, 36);
    auto grain = std::make_shared<engine::Texture>(8, 8);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) grain->SetPixel(x, y, {x / 7.0f, y / 7.0f, 0.5f, 0.4f + 0.6f * ((x + y) % 3) / 2.0f});
    grain->Apply();
    std::vector<engine::SpriteRenderer*> tiles;
    for (int i = 0; i < 12; ++i) {
      tiles.push_back(world.scene().CreateObject("tile" + std::to_string(i))->AddComponent<engine::SpriteRenderer>(
          engine::Sprite::Create(grain, 3.0f)));
      tiles.back()->transform().localPosition = {-6.0f + static_cast<float>(i % 4) * 4.0f,
                                                 -4.0f + static_cast<float>(i / 4) * 4.0f, 0};
    }
    return tiles;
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

// A small blinking sprite over a screen full of others, one moving: frames
// drawn only where they changed show what a whole frame shows.
TEST_F(FrameSkipTest, FramesDrawnWhereTheyChangedShowTheWholeFrame) {
  Tiles();
  auto readScreen = [&] {
    engine::Rect all{0, 0, 160, 120};
    std::vector<uint32_t> pixels;
    EXPECT_TRUE(device->ReadPixels(nullptr, all, pixels));
    return pixels;
  };
  ASSERT_TRUE(Drawn());
  Drawn();  // the tiles' kept stretches made
  for (int frame = 0; frame < 6; ++frame) {
    sprite->color = {1.0f, 1.0f, 1.0f, 0.2f + 0.13f * static_cast<float>(frame)};
    sprite->transform().localPosition = {0.5f * static_cast<float>(frame), 0, 0};
    ASSERT_TRUE(Drawn());
    EXPECT_GT(device->lastFrame().drawnPixels, 0);
    EXPECT_LT(device->lastFrame().drawnPixels, 160 * 120 / 4);
    const std::vector<uint32_t> partial = readScreen();
    device->RenderFrame(world.scene());
    EXPECT_EQ(partial, readScreen()) << "frame " << frame;
    device->Invalidate();
    ASSERT_TRUE(Drawn());  // the kept picture whole again
  }
}

}  // namespace
