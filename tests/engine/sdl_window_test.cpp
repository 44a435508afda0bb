// The window backend under SDL's dummy video driver: it takes the screen's size
// from the window and shows the scene's cameras.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/camera.h"
#include "engine/scene/frame_loop.h"
#include "engine/app/screen.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace {

TEST(SdlWindowTest, ShowsTheCamerasAndWritesTheFrame) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  engine::Scene scene;
  engine::SdlBackend window;
  if (!window.Open("test", 160, 120)) GTEST_SKIP() << "no SDL video";
  EXPECT_EQ(engine::Screen::width(), 160);
  EXPECT_EQ(engine::Screen::height(), 120);

  engine::GameObject* camObject = scene.CreateObject("Camera");
  camObject->transform().localPosition = {0, 0, -10};
  auto* cam = camObject->AddComponent<engine::Camera>();
  cam->orthographicSize = 6.0f;
  cam->backgroundColor = engine::Color::Black();
  auto white = std::make_shared<engine::Texture>(10, 10, engine::Color::White());
  auto* sr = scene.CreateObject("red")->AddComponent<engine::SpriteRenderer>(engine::Sprite::Create(white, 10.0f));
  sr->color = {1, 0, 0, 1};
  sr->transform().localPosition = {2, 0, 0};

  engine::FrameLoop loop(scene, window);
  loop.RunFrame();
  const std::string path = (std::filesystem::temp_directory_path() / "brassmoor_window_shot.png").string();
  ASSERT_TRUE(window.SaveScreenshot(path));
  auto shot = engine::Texture::Load(path);
  std::filesystem::remove(path);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->width(), 160);
  EXPECT_EQ(shot->GetPixel(100, 60), (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(shot->GetPixel(80, 60), engine::Color::Black());
}

}  // namespace
