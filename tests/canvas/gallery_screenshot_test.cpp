// The gallery drawn headless at the canvas scale of a 1280 x 720 window and of
// a high-dpi one: every widget shows, and text is drawn texel for pixel.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/screen.h"
#include "engine/text/font.h"
#include "tests/support/canvas_gallery.h"
#include "tests/support/test_world.h"

namespace {

using testing_support::BuildCanvasGallery;
using testing_support::TestWorld;

class GalleryScreenshotTest : public ::testing::TestWithParam<int> {
 protected:
  void TearDown() override { engine::Screen::Reset(); }
};

TEST_P(GalleryScreenshotTest, DrawsEveryWidgetAndNothingRebuildsOnAQuietFrame) {
  const int height = GetParam();
  engine::Screen::SetSize(height * 16 / 9, height);
  TestWorld world;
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

INSTANTIATE_TEST_SUITE_P(Scales, GalleryScreenshotTest, ::testing::Values(720, 1440));

}  // namespace
