// The test world's one reset: every global of the engine and the game goes back
// to its default, and the message passer is there on request.
#include <gtest/gtest.h>

#include "core/data.h"
#include "core/game.h"
#include "core/post_man.h"
#include "core/scene_load.h"
#include "engine/app/application.h"
#include "engine/app/log.h"
#include "engine/app/random.h"
#include "engine/app/resources.h"
#include "engine/app/screen.h"
#include "engine/app/system_info.h"
#include "engine/app/time.h"
#include "engine/input/input.h"
#include "engine/render/render_device.h"
#include "engine/render/sorting_layer.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings_store.h"
#include "engine/text/text_asset.h"
#include "tests/support/global_state.h"
#include "tests/support/log_capture.h"
#include "tests/support/msg_spy.h"
#include "tests/support/test_world.h"

namespace {

using testing_support::ResetGlobalState;
using testing_support::TestWorld;

// Works in three steps: the block moves the globals away from their defaults, one call resets
// them, and the checks read them back. A value set in the block must differ from the default to
// prove anything: the width goes to 300, so reading 1280 afterwards can only come from the reset.
TEST(GlobalReset, PutsEveryGlobalBackToItsDefault) {
  // The lambda runs on the spot and keeps the first number that seed 0 yields, before the block
  // reseeds with 99. The check after the reset draws again and expects exactly this number.
  const float firstRandom = [] {
    engine::Random::InitState(0);
    return engine::Random::value();
  }();
  // Declared outside the block so that it is still alive at the last check: a null instance there
  // comes from the reset, not from this object's end.
  brassmoor::Game strayGame;  // a manager that no scene owns
  int logged = 0;
  {
    engine::Screen::SetSize(300, 900);
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
    // Leaves a resolution request that nobody takes in this test, so the reset has to drop it
    // along with the full-screen flag.
    engine::Screen::SetResolution(640, 480, true);
    engine::SortingLayer::SetLayers({"Back", "Default", "Front"});
    engine::Time::time = 12.0f;
    engine::Time::frameCount = 360;
    // Pins the wall clock to the epoch, a moment the system clock does not return, so one
    // inequality later tells the two apart.
    engine::Time::SetWallClock([] { return std::chrono::system_clock::time_point{}; });
    engine::Input::FeedKey(engine::KeyCode::Return, true);
    engine::Random::InitState(99);
    engine::Application::Quit();
    engine::Application::targetFrameRate = 30;
    engine::Application::isEditor = true;
    engine::Application::persistentDataPath = "/tmp/somewhere";
    engine::SystemInfo::maxTextureSizeOverride = 512;
    engine::SystemInfo::graphicsMemorySize = 64;
    engine::RenderDevice::emptyScreenColor = engine::Color::White();
    engine::SettingsStore::Current().SetString("left", "over");
    // The sink holds a reference to the counter, which therefore has to outlive the block.
    engine::Log::SetSink([&](engine::LogLevel, std::string_view) { ++logged; });
    engine::Log::SetQuiet(true);
    engine::Log::SetLevel(engine::LogLevel::Error);
    engine::Resources::RegisterMould("Moulds/leftOver", [](engine::Scene& s, engine::Transform*) {
      return s.CreateObject("x");
    });
    engine::Scene::RegisterSceneBuilder("leftOverScene", [](engine::Scene&) {});
    engine::TextAssets::Register("leftOver", "text");
    brassmoor::SceneLoad::SetPreparation("leftOverScene", {[] { return 1.0f; }});
    brassmoor::Data::isDebug = true;
    brassmoor::Game::instance = &strayGame;
  }

  // No TestWorld exists in this test, so the reset is called directly and its effect is seen on
  // its own.
  ResetGlobalState();

  EXPECT_EQ(engine::Screen::width(), 1280);
  EXPECT_EQ(engine::Screen::height(), 720);
  EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
  EXPECT_FALSE(engine::Screen::fullScreen());
  int w = 0, h = 0;
  EXPECT_FALSE(engine::Screen::TakeResolutionRequest(w, h));
  EXPECT_EQ(engine::SortingLayer::layers(), std::vector<std::string>{"Default"});
  EXPECT_EQ(engine::Time::time, 0.0f);
  EXPECT_EQ(engine::Time::frameCount, 0);
  EXPECT_NE(engine::Time::Now(), std::chrono::system_clock::time_point{}) << "the system clock again";
  EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::Return));
  // The seed is read before a number is drawn, since the next check moves the generator on.
  EXPECT_EQ(engine::Random::seed(), 0);
  EXPECT_EQ(engine::Random::value(), firstRandom) << "the generator starts over";
  EXPECT_FALSE(engine::Application::quitRequested());
  EXPECT_EQ(engine::Application::targetFrameRate, -1);
  EXPECT_FALSE(engine::Application::isEditor);
  EXPECT_TRUE(engine::Application::persistentDataPath.empty());
  EXPECT_EQ(engine::SystemInfo::maxTextureSizeOverride, 0);
  EXPECT_EQ(engine::SystemInfo::graphicsMemorySize, 1024);
  EXPECT_EQ(engine::RenderDevice::emptyScreenColor, engine::RenderDevice::kDefaultEmptyScreenColor);
  EXPECT_FALSE(engine::SettingsStore::Current().HasKey("left"));
  EXPECT_EQ(engine::Log::level(), engine::LogLevel::Warning);
  engine::Log::Info("not to the old sink");
  EXPECT_EQ(logged, 0);
  {
    testing_support::LogCapture quiet;  // the missing mould's warning
    EXPECT_EQ(engine::Resources::Load("Moulds/leftOver"), nullptr);
  }
  EXPECT_FALSE(engine::Scene::HasSceneBuilder("leftOverScene"));
  EXPECT_FALSE(engine::TextAssets::Find("leftOver"));
  EXPECT_FALSE(brassmoor::Data::isDebug);
  EXPECT_FALSE(brassmoor::Game::instance);
}

// The first world ends with its block, before the second is built. What it changed must not carry
// over: a stored bank, a passer, a 400 wide screen and 3 counted frames.
TEST(GlobalReset, EachWorldStartsFromTheDefaults) {
  {
    TestWorld first;
    first.store().SetString("bank", "5");
    // Called only for its effect: it creates the passer whose absence is checked in the second
    // world.
    first.postMan();
    engine::Screen::SetSize(400, 800);
    first.Frames(3);
  }
  TestWorld second;
  EXPECT_FALSE(second.store().HasKey("bank"));
  EXPECT_FALSE(brassmoor::PostMan::instance);
  EXPECT_EQ(engine::Screen::width(), 1280);
  EXPECT_EQ(engine::Time::frameCount, 0);
}

TEST(TestWorldPostMan, MadeOnceOnRequestAndAgainOnceDestroyed) {
  TestWorld world;
  EXPECT_FALSE(brassmoor::PostMan::instance) << "no passer unless asked for";
  brassmoor::PostMan& postMan = world.postMan();
  EXPECT_EQ(postMan.name(), "PostMan");
  EXPECT_EQ(brassmoor::PostMan::instance.get(), &postMan);
  // A second request returns the same object, by address, rather than adding another passer.
  EXPECT_EQ(&world.postMan(), &postMan);

  auto* spy = world.scene().CreateObject("spy")->AddComponent<testing_support::MsgSpy>();
  postMan.SendMessage("Hello");
  // A frame runs between sending and checking, so the test does not demand delivery inside
  // SendMessage itself.
  world.Frame();
  EXPECT_TRUE(spy->Heard("Hello"));

  // The instance is checked only after the next frame, when the destruction has taken effect. From
  // then on the postMan reference is dangling and must not be used; the lines below ask the world
  // again.
  world.scene().Destroy(&postMan.gameObject());
  world.Frame();
  EXPECT_FALSE(brassmoor::PostMan::instance);
  // No frame runs between this request and the check, so the new passer must have its pool filled
  // by the time postMan returns.
  EXPECT_TRUE(world.postMan().poolSize() > 0);
  EXPECT_TRUE(brassmoor::PostMan::instance);
}

}  // namespace
