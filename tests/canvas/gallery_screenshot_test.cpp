// The gallery drawn headless at the canvas scale of a 1280 x 720 window and of
// a high-dpi one: every widget shows, and text is drawn texel for pixel.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/screen.h"
#include "engine/canvas/event_system.h"
#include "engine/text/font.h"
#include "tests/support/canvas_driver.h"
#include "tests/support/canvas_gallery.h"
#include "tests/support/test_world.h"

namespace {

using testing_support::BuildCanvasGallery;
using testing_support::TestWorld;

class GalleryScreenshotTest : public ::testing::TestWithParam<int> {};

TEST_P(GalleryScreenshotTest, DrawsEveryWidgetAndNothingRebuildsOnAQuietFrame) {
  const int height = GetParam();
  TestWorld world;  // resets the screen, so the size comes after it
  engine::Screen::SetSize(height * 16 / 9, height);
  world.EnableRendering();
  auto g = BuildCanvasGallery(world.scene());
  world.Frames(3);
  const std::string path = "canvas_gallery_" + std::to_string(height) + ".png";
  ASSERT_TRUE(world.backend().SaveScreenshot(path));

  // The slider's handle (gold) stands at 7 of 11 along the bar.
  const float s = static_cast<float>(height) / 720.0f;
  const engine::Color handle = world.backend().ReadPixel(static_cast<int>((420 + 40 + 520.0f * 7 / 11) * s),
                                                         static_cast<int>((620 - 70) * s));
  EXPECT_GT(handle.r, 0.8f);
  EXPECT_GT(handle.g, 0.6f);

  // A quiet frame lays out nothing new and rasterises no glyph.
  const uint64_t glyphs = engine::Font::rasterisedGlyphs();
  const uint64_t rebuilds = g.sliderLabel->rebuilds();
  world.Frame();
  EXPECT_EQ(engine::Font::rasterisedGlyphs(), glyphs);
  EXPECT_EQ(g.sliderLabel->rebuilds(), rebuilds);
}

// The looks of use: a scrolled column, a focused field with its caret and
// selection, the strip between pages, the keyboard focus on a button.
TEST(GalleryInUseTest, ShowsScrollingFocusAndEditing) {
  TestWorld world;
  engine::Screen::SetSize(1280, 720);
  world.EnableRendering();
  auto g = BuildCanvasGallery(world.scene(), 30);
  testing_support::CanvasDriver driver(world);
  world.Frame();
  for (int i = 0; i < 3; ++i) driver.Scroll("tabs", -1.0f);
  driver.Drag("Strip", {-200.0f, 0.0f});
  world.Seconds(1.0f);
  driver.Type("DigitInput", "4213");
  world.backend().PressKey(engine::KeyCode::LeftShift);
  driver.Key(engine::KeyCode::LeftArrow);
  driver.Key(engine::KeyCode::LeftArrow);
  world.backend().ReleaseKey(engine::KeyCode::LeftShift);
  world.Frame();
  EXPECT_EQ(g.digits->selectionEnd() - g.digits->selectionBegin(), 2u);
  EXPECT_EQ(g.strip->CurrentPage(), 1);
  ASSERT_TRUE(world.backend().SaveScreenshot("canvas_gallery_in_use.png"));

  // Tab commits the field and takes the focus round to the first row, which
  // the column scrolls back into view.
  std::string committed;
  g.digits->onEndEdit.AddListener([&committed](const std::string& t) { committed = t; }, g.digits);
  driver.Key(engine::KeyCode::Tab);
  EXPECT_EQ(committed, "4213");
  ASSERT_NE(engine::EventSystem::instance->focusedObject(), nullptr);
  EXPECT_EQ(engine::EventSystem::instance->focusedObject()->name, "Tab 1");
  const engine::Rect row = engine::RectTransform::Of(*driver.Find("Tab 1"))->worldRect();
  const engine::Rect view = g.tabs->viewport->worldRect();
  EXPECT_LE(row.y + row.height, view.y + view.height + 0.01f);
  EXPECT_GE(row.y, view.y);
  ASSERT_TRUE(world.backend().SaveScreenshot("canvas_gallery_focus.png"));
}

INSTANTIATE_TEST_SUITE_P(Scales, GalleryScreenshotTest, ::testing::Values(720, 1440));

}  // namespace
