// The frame drawn right after the window takes a new size shows the table
// whole: nothing drawn into a texture (the pay table's board, the cards'
// faces) is missing, black or empty for a frame.
#include <cmath>
#include <vector>

#include "tests/table/table_world.h"

namespace {

using table_test::TableWorld;

class ResizeFrame : public TableWorld {
 protected:
  // A coarse grid of the screen's pixels.
  std::vector<engine::Color> Grid() {
    std::vector<engine::Color> out;
    for (int y = 4; y < engine::Screen::height(); y += 8)
      for (int x = 4; x < engine::Screen::width(); x += 8) out.push_back(world.backend().ReadPixel(x, y));
    return out;
  }
  static double Differing(const std::vector<engine::Color>& a, const std::vector<engine::Color>& b) {
    int differ = 0;
    for (size_t i = 0; i < a.size(); ++i)
      if (std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b) > 0.15f) ++differ;
    return a.empty() ? 1.0 : static_cast<double>(differ) / static_cast<double>(a.size());
  }
};

TEST_F(ResizeFrame, TheFrameAfterANewWindowSizeIsDrawnWhole) {
  StartAt(1280, 720);
  world.EnableRendering(true);
  world.Frames(10);
  for (const auto& [w, h] : {std::pair{1360, 760}, std::pair{1280, 720}}) {
    SCOPED_TRACE(w);
    engine::Screen::SetSize(w, h);
    world.Frame();
    const std::vector<engine::Color> first = Grid();
    world.Frames(15);
    // The settled frame and the first one show the same table.
    EXPECT_LT(Differing(first, Grid()), 0.02);
  }
}

}  // namespace
