// The card-face builder on the real designs: the sheet-size table, the grid of
// the faces, the steps of a new and of a cached build, an interrupted build,
// the faces' size on a smaller sheet, and the face lookups.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "content/card_table_objects.h"
#include "content/content.h"
#include "core/post_man.h"
#include "engine/app/system_info.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "table/sprite_create_test.h"
#include "table/sprite_update_screen.h"
#include "tests/support/msg_spy.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::SpriteCreateTest;

TEST(FaceBuilder, SheetSizeFollowsMemoryAndTheLargestSide) {
  struct Case {
    int memory, side, sheet;
  };
  const Case cases[] = {{1024, 2048, 2048}, {300, 8192, 2048}, {200, 8192, 1024}, {1024, 0, 1024},
                        {512, 16384, 4096}, {511, 16384, 2048}, {256, 16384, 2048}, {255, 16384, 1024}};
  for (const Case& c : cases) EXPECT_EQ(SpriteCreateTest::SheetSize(c.memory, c.side), c.sheet) << c.memory << "/" << c.side;
}

TEST(FaceBuilder, GridOfATwoAndAHalfByThreeAndAHalfCard) {
  const SpriteCreateTest::Grid g = SpriteCreateTest::GridFor(2.5f, 3.5f);
  EXPECT_EQ(g.columns, 9);
  EXPECT_EQ(g.rows, 7);
}

TEST(FaceBuilder, SlotKeys) {
  EXPECT_EQ(SpriteCreateTest::GetCardValueByIndex(0), "karo_2");
  EXPECT_EQ(SpriteCreateTest::GetCardValueByIndex(51), "kreuz_A");
  EXPECT_EQ(SpriteCreateTest::GetCardValueByIndex(53), "herz_WILD");
  EXPECT_EQ(SpriteCreateTest::GetCardValueByIndex(56), "JOKER");
  EXPECT_EQ(SpriteCreateTest::GetCardValueByIndex(60), "back");
  EXPECT_EQ(SpriteCreateTest::GetCardValueByIndex(61), "");
}

class Builder : public ::testing::Test {
 protected:
  void SetUp() override {
    content::RegisterAll();
    world.scene().CreateObject("PostMan")->AddComponent<brassmoor::PostMan>();
    spy = world.scene().CreateObject("spy")->AddComponent<testing_support::MsgSpy>();
    content::BuildCardTableObjects(world.scene());
    builder = SpriteCreateTest::instance.get();
    ASSERT_NE(builder, nullptr);
    world.Frame();  // the round controller starts the stored design ("Basic")
    WaitForFaces();
  }
  void TearDown() override { engine::SystemInfo::graphicsMemorySize = 1024; }
  // Frames from now until "NewCardSet" is heard.
  int WaitForFaces() {
    spy->Clear();
    for (int frames = 1; frames < 200; ++frames) {
      world.Frame();
      if (spy->Heard("NewCardSet")) return frames;
    }
    return -1;
  }

  testing_support::TestWorld world;
  testing_support::MsgSpy* spy = nullptr;
  SpriteCreateTest* builder = nullptr;
};

// The sheet of a 2.5 x 3.5 card (2538 pixels a side) renders in 10 bands, a
// frame each, and goes onto the device in one more.
constexpr int kBandFrames = 10 + 1;

TEST_F(Builder, NewDesignTakesItsStepsACachedOneTheShortPath) {
  builder->Setup("Large");
  // The queued "NewCardSet" is heard in the frame after the step that sends it.
  EXPECT_EQ(WaitForFaces(), 17 + kBandFrames + 1);
  EXPECT_TRUE(builder->IsCached("Large"));
  builder->Setup("Basic");
  EXPECT_EQ(WaitForFaces(), 2 + kBandFrames + 1);
  EXPECT_FALSE(builder->gameObject().activeSelf());
}

TEST_F(Builder, ProgressLightsFillAndACachedBuildShowsNineThenTen) {
  auto* screen = builder->spriteUpdateScreen.get();
  ASSERT_NE(screen, nullptr);
  builder->Setup("Basic");  // cached
  world.Frame();
  EXPECT_EQ(screen->litCount(), 9);
  world.Frames(kBandFrames);
  EXPECT_EQ(screen->litCount(), 10);
}

TEST_F(Builder, AnInterruptedBuildIsNotCached) {
  builder->Setup("Large");
  world.Frames(4);  // a few faces cut
  builder->Setup("Basic");
  WaitForFaces();
  EXPECT_FALSE(builder->IsCached("Large"));
  builder->Setup("Large");
  EXPECT_EQ(WaitForFaces(), 17 + kBandFrames + 1);  // built in full again
}

TEST_F(Builder, LookupsDropMarksAndNameJokerAndWild) {
  auto k = builder->GetSpriteByCardValue("pik", "K.");
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->name, "pik_K");
  EXPECT_EQ(builder->GetSpriteByCardValue("", "JOKER*")->name, "JOKER");
  EXPECT_EQ(builder->GetSpriteByCardValue("herz", "WILD")->name, "herz_WILD");
  EXPECT_EQ(builder->GetSpriteByCardValue("herz", "2")->name, "herz_2");
  EXPECT_EQ(builder->GetSpriteByCardValue("herz", "X"), nullptr);
}

TEST_F(Builder, FacesKeepTheirSizeOnASmallerSheet) {
  const glm::vec2 full = builder->GetSpriteByCardValue("karo", "A")->size();
  engine::SystemInfo::graphicsMemorySize = 128;  // a 1024 sheet
  builder->spriteSheetTex.reset();
  builder->Setup("Large");
  WaitForFaces();
  auto small = builder->GetSpriteByCardValue("karo", "A");
  EXPECT_LE(builder->spriteSheetTex->width(), 1024);
  EXPECT_NEAR(small->size().x, full.x, 0.04f);  // whole pixels
  EXPECT_NEAR(small->size().y, full.y, 0.04f);
  EXPECT_NEAR(full.x, 2.5f, 0.02f);
}

TEST_F(Builder, TheSheetHoldsTheRenderedFaces) {
  // The face of the ace of spades is not empty: its centre is opaque and dark.
  auto ace = builder->GetSpriteByCardValue("pik", "A");
  const engine::Texture& sheet = *ace->texture;
  const int cx = static_cast<int>(ace->rect.x + ace->rect.width / 2);
  const int cy = static_cast<int>(ace->rect.y + ace->rect.height / 2);
  const engine::Color centre = sheet.GetPixel(cx, cy);
  EXPECT_GT(centre.a, 0.9f);
  EXPECT_LT(centre.r, 0.3f);
  const engine::Color corner = sheet.GetPixel(static_cast<int>(ace->rect.x + 6), static_cast<int>(ace->rect.y + 30));
  EXPECT_GT(corner.r, 0.8f);  // the white of the card
  if (const char* dir = std::getenv("BRASSMOOR_SHOTS")) sheet.SavePNG(std::string(dir) + "/face_sheet.png");
}

// Rendered band by band, the sheet holds what one render of the whole grid
// gives: the same picture, every pixel within the range of its neighbours in
// the one-pass render (an edge may fall a fraction of a pixel differently).
TEST_F(Builder, TheSheetInBandsIsTheSheetInOnePass) {
  struct Sheet {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    int Channel(int x, int y, int shift) const {
      x = std::clamp(x, 0, width - 1);
      y = std::clamp(y, 0, height - 1);
      return static_cast<int>((pixels[static_cast<size_t>(y * width + x)] >> shift) & 0xFF);
    }
  };
  auto render = [&](int rows) {
    builder->bandRows = rows;
    builder->Setup("Large");
    WaitForFaces();
    const engine::Texture& sheet = *builder->spriteSheetTex;
    EXPECT_TRUE(sheet.readable());  // never drawn here, so never dropped
    return Sheet{sheet.width(), sheet.height(),
                 std::vector<uint32_t>(sheet.pixels(), sheet.pixels() + sheet.width() * sheet.height())};
  };
  const Sheet whole = render(1 << 20);
  for (int rows : {256, 100}) {
    const Sheet banded = render(rows);
    ASSERT_EQ(banded.pixels.size(), whole.pixels.size());
    int off = 0;
    for (int y = 0; y < whole.height; ++y)
      for (int x = 0; x < whole.width; ++x)
        for (int shift = 0; shift < 32; shift += 8) {
          int lo = 255, hi = 0;
          for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
              lo = std::min(lo, whole.Channel(x + dx, y + dy, shift));
              hi = std::max(hi, whole.Channel(x + dx, y + dy, shift));
            }
          const int v = banded.Channel(x, y, shift);
          if (v < lo - 2 || v > hi + 2) {
            ++off;
            break;
          }
        }
    EXPECT_LE(off, whole.width * whole.height / 5000) << rows << " rows a band";  // a few along the seams
  }
}

}  // namespace
