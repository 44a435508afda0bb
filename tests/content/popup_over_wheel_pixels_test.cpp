// A canvas popup over the wheel, drawn the way the window draws (frames only
// where they changed, onto the kept picture of the screen): the stage around
// the popup is the wheel dimmed, not a black or empty screen, and the kept
// picture shows what a whole frame shows.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "content/content.h"
#include "content/scenes.h"
#include "core/post_man.h"
#include "engine/app/screen.h"
#include "engine/app/time.h"
#include "engine/render/render_device.h"
#include "presentation/game_selector.h"
#include "tests/support/msg_spy.h"
#include "tests/support/test_world.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

struct Rgb {
  int r, g, b;
  int sum() const { return r + g + b; }
};
Rgb At(const std::vector<uint32_t>& screen, int x, int yFromTop) {
  const uint32_t p = screen[static_cast<size_t>(yFromTop) * kWidth + static_cast<size_t>(x)];
  return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
}

TEST(PopupOverWheelPixels, TheWheelShowsDimmedAroundACanvasPopup) {
  engine::Screen::SetSize(kWidth, kHeight);
  testing_support::TestWorld world;
  const auto stopped = std::chrono::system_clock::now();  // the header's countdown stands still
  engine::Time::SetWallClock([stopped] { return stopped; });
  content::RegisterAll();
  ASSERT_TRUE(world.scene().LoadScene(content::kLoadingScene));
  engine::RenderDevice* device = world.backend().canvas().device();
  ASSERT_NE(device, nullptr);
  testing_support::MsgSpy* spy = nullptr;
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      world.Frame();
      device->RenderFrameIfChanged(world.scene());
      if (!spy && brassmoor::PostMan::instance)
        spy = world.scene().CreateObject("spy")->AddComponent<testing_support::MsgSpy>();
    }
  };
  auto screen = [&] {
    engine::Rect all{0, 0, static_cast<float>(kWidth), static_cast<float>(kHeight)};
    std::vector<uint32_t> pixels;
    EXPECT_TRUE(device->ReadPixels(nullptr, all, pixels));
    return pixels;
  };
  frames(300);  // loading, the cover's fade, the wheel's entrance
  ASSERT_NE(brassmoor::GameSelector::instance.get(), nullptr);
  ASSERT_NE(spy, nullptr);
  const std::vector<uint32_t> wheel = screen();

  brassmoor::PostMan::instance->SendMessage("QuitButtonUp");
  frames(60);  // the dim fades in, the popup arrives; later frames change only parts
  ASSERT_TRUE(spy->Heard("PopupWindowOpen"));
  const std::vector<uint32_t> kept = screen();

  // Places of the stage the quit popup leaves uncovered: the first game's card,
  // the felt above and below the wheel.
  const struct {
    int x, y;
    const char* what;
  } places[] = {{215, 420, "card"}, {640, 660, "felt below"}, {200, 170, "felt above"}};
  for (const auto& p : places) {
    const Rgb before = At(wheel, p.x, p.y), after = At(kept, p.x, p.y);
    ASSERT_GT(before.sum(), 60) << p.what << ": the wheel itself is dark there";
    // The dim lets about two fifths of the stage through.
    EXPECT_GT(after.sum(), before.sum() * 0.2) << p.what << ": the stage went dark behind the popup";
    EXPECT_LT(after.sum(), before.sum() * 0.6) << p.what << ": the stage is not dimmed";
  }

  device->RenderFrame(world.scene());
  EXPECT_EQ(kept, screen()) << "the kept picture differs from a whole frame";
  engine::Screen::Reset();
}

}  // namespace
