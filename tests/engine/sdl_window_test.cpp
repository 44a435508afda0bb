// The window backend under SDL's dummy video driver: it takes the screen's size
// from the window and shows the scene's cameras.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/camera.h"
#include "engine/scene/frame_loop.h"
#include "engine/app/screen.h"
#include "engine/input/input.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace {

// Runs the SDL window backend without a real display and checks its frames, keys and sizes. Some
// tests drive a FrameLoop over a small scene, then read a screenshot back or count the frames
// presented. Others push made-up key events into SDL's queue, pump them through the backend and
// look at Input and Screen. Screen is static state that outlives each window, and Open writes the
// window's size into it. A test is skipped when no window can be opened.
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
  // A half height of 6 over 120 pixels gives ten pixels a unit, so the one-unit square is centred
  // on pixel (80 + 20, 60) and spans columns 95 to 105. Pixel (80, 60) is left to the background.
  sr->transform().localPosition = {2, 0, 0};

  engine::FrameLoop loop(scene, window);
  loop.RunFrame();
  const std::string path = (std::filesystem::temp_directory_path() / "brassmoor_window_shot.png").string();
  ASSERT_TRUE(window.SaveScreenshot(path));
  auto shot = engine::Texture::Load(path);
  // Removed before the null check, so a failed load does not leave the file behind.
  std::filesystem::remove(path);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->width(), 160);
  EXPECT_EQ(shot->GetPixel(100, 60), (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(shot->GetPixel(80, 60), engine::Color::Black());
}

// A window shows a frame only when it changed, and nothing while hidden or
// minimised; shown again, it draws at once.
TEST(SdlWindowTest, DrawsOnlyChangedFramesAndNothingWhileHidden) {
  // The last argument 0 keeps a driver already set in the environment. The variables must be set
  // before Open, since SDL chooses its driver when video starts.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  engine::Scene scene;
  engine::SdlBackend window;
  if (!window.Open("test", 160, 120)) GTEST_SKIP() << "no SDL video";
  engine::GameObject* camObject = scene.CreateObject("Camera");
  camObject->transform().localPosition = {0, 0, -10};
  camObject->AddComponent<engine::Camera>()->orthographicSize = 6.0f;
  auto white = std::make_shared<engine::Texture>(10, 10, engine::Color::White());
  auto* sr = scene.CreateObject("sprite")->AddComponent<engine::SpriteRenderer>(engine::Sprite::Create(white, 10.0f));
  engine::FrameLoop loop(scene, window);

  // Three frames of an unchanged scene: the first is presented, the other two are not, so the
  // count stays at 1.
  loop.RunFrame();
  loop.RunFrame();
  loop.RunFrame();
  EXPECT_EQ(window.presentedFrames(), 1);

  SDL_Window* sdlWindow = window.window();
  ASSERT_NE(sdlWindow, nullptr);
  SDL_HideWindow(sdlWindow);
  // The sprite moves while the window is hidden, so the picture has changed and only the hiding
  // can explain a count that stays at 1.
  sr->transform().localPosition = {1, 0, 0};
  loop.RunFrame();
  EXPECT_TRUE(window.paused());
  EXPECT_EQ(window.presentedFrames(), 1);

  SDL_ShowWindow(sdlWindow);
  // One frame is enough both to leave the pause and to present the moved sprite, taking the count
  // from 1 to 2.
  loop.RunFrame();
  EXPECT_FALSE(window.paused());
  EXPECT_EQ(window.presentedFrames(), 2);
  engine::Screen::Reset();
}

class SdlWindowKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // A skip in SetUp keeps the test body from running, but TearDown still runs.
    if (!window.Open("test", 160, 120)) GTEST_SKIP() << "no SDL video";
  }
  void TearDown() override { engine::Screen::Reset(); }
  // Only queues the event: SDL copies it, and Input sees nothing until Pump runs. Fields not set
  // here, such as the scancode and window id, stay zero.
  void Key(SDL_Keycode key, Uint16 mod, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&e);
  }
  // Stands in for the start of a frame. Input begins its frame before the events arrive, so the
  // presses and releases read afterwards are those of this pump.
  void Pump() {
    engine::Input::BeginFrame();
    window.PumpEvents();
  }
  engine::SdlBackend window;
};

TEST_F(SdlWindowKeysTest, F11TogglesFullScreenOncePerPress) {
  ASSERT_FALSE(engine::Screen::fullScreen());
  Key(SDLK_F11, KMOD_NONE, true);
  // If the repeat toggled as well, the two would cancel out and full screen would read false after
  // the pump.
  Key(SDLK_F11, KMOD_NONE, true, true);  // held: the key repeats
  Pump();
  EXPECT_TRUE(engine::Screen::fullScreen());
  window.BeginFrame(30);  // applied to the window
  EXPECT_NE(SDL_GetWindowFlags(window.window()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
  // Release and press arrive in one pump and must make a single toggle, so the release itself
  // changes nothing.
  Key(SDLK_F11, KMOD_NONE, false);
  Key(SDLK_F11, KMOD_NONE, true);
  Pump();
  EXPECT_FALSE(engine::Screen::fullScreen());
  window.BeginFrame(30);
  EXPECT_EQ(SDL_GetWindowFlags(window.window()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
}

TEST_F(SdlWindowKeysTest, AltReturnIsNotReturn) {
  const struct {
    SDL_Keycode key;
    Uint16 mod;
    bool isReturn;
  } cases[] = {{SDLK_RETURN, KMOD_LALT, false},
               {SDLK_RETURN, KMOD_RALT, false},
               {SDLK_KP_ENTER, KMOD_LALT, false},
               {SDLK_RETURN, KMOD_NONE, true},
               {SDLK_RETURN, KMOD_LSHIFT, true}};
  for (const auto& c : cases) {
    // Clears the keys of the case before, so each row starts with nothing held.
    engine::Input::Reset();
    Key(c.key, c.mod, true);
    Pump();
    const bool down = engine::Input::GetKeyDown(engine::KeyCode::Return) ||
                      engine::Input::GetKeyDown(engine::KeyCode::KeypadEnter);
    EXPECT_EQ(down, c.isReturn) << "key " << c.key << " mod " << c.mod;
    // The release carries no modifier, so it looks the same for every row of a key. It must still
    // be reported only if its press was: Alt+Return gives neither down nor up, Shift+Return gives
    // both.
    Key(c.key, KMOD_NONE, false);  // Alt let go first
    Pump();
    EXPECT_EQ(engine::Input::GetKeyUp(engine::KeyCode::Return) || engine::Input::GetKeyUp(engine::KeyCode::KeypadEnter),
              c.isReturn);
  }
}

// A click on an inactive window both brings it forward and counts.
TEST_F(SdlWindowKeysTest, TheClickThatTakesTheFocusCounts) {
  // The default of false makes an unset hint fail. SetUp has already opened the window by now.
  EXPECT_TRUE(SDL_GetHintBoolean(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, SDL_FALSE));
}

TEST(SdlWindowMinimumTest, AWindowIsNoSmallerThanTheMinimumOfItsShape) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const engine::SdlBackend::MinimumSize minimum{
      .landscapeWidth = 800, .landscapeHeight = 500, .portraitWidth = 480, .portraitHeight = 640};
  // The requested shape picks the minimum: 160 x 120 is wide and grows to 800 x 500, 100 x 300 is
  // tall and grows to 480 x 640. The last two already exceed theirs and stay as asked; 500 x 900
  // would be widened if the landscape minimum applied to it.
  const struct {
    int w, h, wantW, wantH;
  } cases[] = {{160, 120, 800, 500}, {100, 300, 480, 640}, {1000, 600, 1000, 600}, {500, 900, 500, 900}};
  for (const auto& c : cases) {
    engine::SdlBackend window;
    // Set before Open, because the size is checked straight after opening with no resize in
    // between.
    window.SetMinimumSize(minimum);
    if (!window.Open("test", c.w, c.h)) GTEST_SKIP() << "no SDL video";
    int w = 0, h = 0;
    SDL_GetWindowSize(window.window(), &w, &h);
    EXPECT_EQ(w, c.wantW) << c.w << "x" << c.h;
    EXPECT_EQ(h, c.wantH) << c.w << "x" << c.h;
  }
  engine::Screen::Reset();
}

}  // namespace
