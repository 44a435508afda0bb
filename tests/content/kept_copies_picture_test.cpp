// The real table on the software renderer, drawn from kept scaled copies of its
// small pieces (cards, labels, boxes, glyphs), must look as the frame before,
// which SDL drew by itself (the small pieces are copied from the second frame
// they are drawn in on): a hundred hands after a round, and one hand with the
// whole pay table. Tinted copies round a
// little differently, within two levels; and SDL's own stretch of a piece
// starting at a fraction of a pixel or texel lands an edge a pixel apart from
// the kept one now and then: a few edge pixels in a thousand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/content.h"
#include "content/scenes.h"
#include "core/post_man.h"
#include "engine/app/screen.h"
#include "engine/render/render_device.h"
#include "presentation/game_selector.h"
#include "table/bet_manager.h"
#include "table/card_manager.h"
#include "tests/support/msg_spy.h"
#include "tests/support/test_world.h"

namespace {

// How many pixels differ by more than two levels in a colour channel.
struct Difference {
  long pixels = 0;
  int most = 0;
};
Difference Compare(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  Difference d;
  if (a.size() != b.size()) return {static_cast<long>(std::max(a.size(), b.size())), 256};
  for (size_t i = 0; i < a.size(); ++i) {
    int most = 0;
    for (int shift = 0; shift < 24; shift += 8)
      most = std::max(most, std::abs(static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF)));
    d.most = std::max(d.most, most);
    d.pixels += most > 2;
  }
  return d;
}

class KeptCopiesPicture : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    engine::Screen::SetSize(1280, 720);
    content::RegisterAll();
    ASSERT_TRUE(world.scene().LoadScene(content::kLoadingScene));
    for (int i = 0; i < 30 && !brassmoor::PostMan::instance; ++i) world.Frame();
    spy = world.scene().CreateObject("spy")->AddComponent<testing_support::MsgSpy>();
    Until("MenuReady", 600);
    brassmoor::GameSelector::instance->SelectGame(nullptr);
    Until("GameReady", 600);
    world.Frames(5);
  }
  void Until(const std::string& key, int frames) {
    for (int i = 0; i < frames && !spy->Heard(key); ++i) world.Frame();
    ASSERT_TRUE(spy->Heard(key)) << key;
  }
  std::vector<uint32_t> Shot(bool withCopies) {
    engine::RenderDevice* device = world.backend().canvas().device();
    device->prescaledCopies().SetEnabled(withCopies);
    world.backend().canvas().Render(world.scene());
    engine::Rect all{0, 0, 1280, 720};
    std::vector<uint32_t> pixels;
    EXPECT_TRUE(device->ReadPixels(nullptr, all, pixels));
    return pixels;
  }

  testing_support::TestWorld world;
  testing_support::MsgSpy* spy = nullptr;
};

TEST_P(KeptCopiesPicture, TableLooksAsSdlDrawsIt) {
  const int hands = GetParam();
  for (int i = 0; i < 8 && brassmoor::BetManager::instance->GetLines() != hands; ++i) {
    brassmoor::PostMan::instance->SendMessage("LineAddButtonUp");
    world.Frame();
  }
  ASSERT_EQ(brassmoor::BetManager::instance->GetLines(), hands);
  brassmoor::CardManager::instance->SetDrawSpeed(3);
  spy->Clear();
  brassmoor::PostMan::instance->SendMessage("DealButtonUp");
  world.Frames(10);
  brassmoor::PostMan::instance->SendMessage("DrawButtonUp");
  Until("RoundFinished", 3000);
  world.Seconds(3.0f);  // past the win's message

  engine::PrescaledCopies& copies = world.backend().canvas().device()->prescaledCopies();
  const std::vector<uint32_t> bySdl = Shot(true);
  for (int frame = 1; frame < 3; ++frame) {
    const Difference d = Compare(Shot(true), bySdl);
    EXPECT_LE(d.pixels, 1280 * 720 * 3 / 1000) << "frame " << frame << ", by up to " << d.most;
  }
  EXPECT_GT(copies.pixels(), 0);
}

INSTANTIATE_TEST_SUITE_P(Hands, KeptCopiesPicture, ::testing::Values(1, 100));

}  // namespace
