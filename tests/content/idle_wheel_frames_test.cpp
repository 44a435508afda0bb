// The idle wheel composes the same frame again and again, so the window draws
// nothing while the player only looks; a turn of the wheel draws again.
#include <gtest/gtest.h>

#include <chrono>

#include "content/content.h"
#include "content/scenes.h"
#include "engine/app/screen.h"
#include "engine/render/render_device.h"
#include "engine/app/time.h"
#include "presentation/game_selector.h"
#include "tests/support/test_world.h"

namespace {

TEST(IdleWheelFramesTest, AnIdleWheelDrawsNothingAndATurnDrawsAgain) {
  engine::Screen::SetSize(1280, 720);
  testing_support::TestWorld world;
  // A stopped wall clock: the header's reward countdown, which changes once a
  // second, stands still too.
  const auto stopped = std::chrono::system_clock::now();
  engine::Time::SetWallClock([stopped] { return stopped; });
  content::RegisterAll();
  ASSERT_TRUE(world.scene().LoadScene(content::kLoadingScene));
  engine::RenderDevice* device = world.backend().canvas().device();
  ASSERT_NE(device, nullptr);
  auto frames = [&](int n) {
    int drawn = 0;
    for (int i = 0; i < n; ++i) {
      world.Frame();
      drawn += device->RenderFrameIfChanged(world.scene()) ? 1 : 0;
    }
    return drawn;
  };
  frames(300);  // loading, the cover's fade, the wheel's entrance
  ASSERT_NE(brassmoor::GameSelector::instance.get(), nullptr);
  EXPECT_EQ(frames(60), 0) << "the idle wheel changes its picture";
  EXPECT_GT(device->lastFrame().renderers, 10);

  world.TapKey(engine::KeyCode::RightArrow);
  EXPECT_GT(frames(30), 5);
  frames(120);
  EXPECT_EQ(frames(30), 0);
  engine::Screen::Reset();
}

}  // namespace
