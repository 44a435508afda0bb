// Large stretched sprites reaching past the view (the felt, the table's glow)
// are drawn on the software renderer from kept scaled copies: the picture must
// be the one SDL draws without them (a tinted one within two levels of
// rounding), on the frame that makes a copy, on the frames that reuse it and
// after the texture changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/app/screen.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "tests/support/test_world.h"

namespace {

using engine::Color;

// The largest difference of one channel between two pictures of the same size.
int MaxDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  if (a.size() != b.size()) return 256;
  int most = 0;
  for (size_t i = 0; i < a.size(); ++i)
    for (int shift = 0; shift < 32; shift += 8)
      most = std::max(most, std::abs(static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF)));
  return most;
}

// A 320 x 240 screen, twenty pixels per world unit.
class PrescaledCopiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Screen::SetSize(320, 240);
    world.EnableRendering();
    engine::GameObject* camObject = world.scene().CreateObject("Main");
    camObject->transform().localPosition = {0, 0, -10};
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->orthographicSize = 6.0f;
    cam->backgroundColor = Color::FromBytes(20, 60, 30);
    // A small, partly transparent picture with a different colour in every texel.
    texture = std::make_shared<engine::Texture>(16, 12);
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 16; ++x)
        texture->SetPixel(x, y, {x / 15.0f, y / 11.0f, 0.5f, 0.3f + 0.7f * static_cast<float>((x + y) % 5) / 4.0f});
    texture->Apply();
    sprite = engine::Sprite::Create(texture, 16.0f);  // one unit wide
  }

  engine::SpriteRenderer* Add(glm::vec3 position, glm::vec2 scale, Color tint) {
    engine::GameObject* go = world.scene().CreateObject("stretched");
    go->transform().localPosition = position;
    go->transform().localScale = {scale.x, scale.y, 1.0f};
    auto* sr = go->AddComponent<engine::SpriteRenderer>(sprite);
    sr->color = tint;
    return sr;
  }

  engine::PrescaledCopies& copies() { return engine::RenderDevice::Acquire()->prescaledCopies(); }

  std::vector<uint32_t> Shot(bool withCopies) {
    copies().SetEnabled(withCopies);
    world.Frame();
    engine::Rect all{0, 0, 320, 240};
    std::vector<uint32_t> pixels;
    EXPECT_TRUE(engine::RenderDevice::Acquire()->ReadPixels(nullptr, all, pixels));
    return pixels;
  }

  // The frames a small piece is drawn by SDL before it is copied.
  void HoldStill() {
    for (int i = 1; i < engine::PrescaledCopies::kSmallHoldFrames; ++i) Shot(true);
  }

  testing_support::TestWorld world;
  std::shared_ptr<engine::Texture> texture;
  std::shared_ptr<engine::Sprite> sprite;
};

TEST_F(PrescaledCopiesTest, KeptCopiesDrawWhatSdlDraws) {
  Add({-6.0f, 0.4f, 0}, {9.3f, 12.0f}, Color::White());  // past the left edge
  const std::vector<uint32_t> plain = Shot(false);
  EXPECT_EQ(copies().pixels(), 0);
  EXPECT_EQ(Shot(true), plain);  // the frame that makes the copy
  EXPECT_GT(copies().pixels(), 0);
  EXPECT_EQ(Shot(true), plain);  // one drawn from it; the small pieces at the edge are copied now
  const long kept = copies().pixels();
  EXPECT_EQ(Shot(true), plain);
  EXPECT_EQ(copies().pixels(), kept);

  Add({6.1f, -2.2f, -1}, {9.0f, 16.0f}, {1.0f, 0.8f, 0.6f, 0.7f});  // tinted, past two edges
  const std::vector<uint32_t> tinted = Shot(false);
  EXPECT_LE(MaxDifference(Shot(true), tinted), 2);
  EXPECT_GT(copies().pixels(), kept);
  EXPECT_LE(MaxDifference(Shot(true), tinted), 2);
}

TEST_F(PrescaledCopiesTest, OpaquePictureIsCopiedWhole) {
  texture->Fill(Color::FromBytes(200, 40, 90));
  for (int x = 0; x < 16; ++x) texture->SetPixel(x, 5, Color::FromBytes(10, 250, 30));
  texture->Apply();
  Add({0.3f, -0.7f, 0}, {18.0f, 9.0f}, Color::White());
  const std::vector<uint32_t> plain = Shot(false);
  EXPECT_EQ(Shot(true), plain);
  EXPECT_EQ(Shot(true), plain);
}

TEST_F(PrescaledCopiesTest, NewPixelsOrSizeMakeNewCopiesAndUnusedOnesGo) {
  engine::SpriteRenderer* sr = Add({0.5f, 0.0f, 0}, {17.0f, 9.0f}, Color::White());
  Shot(true);
  const long kept = copies().pixels();
  ASSERT_GT(kept, 0);

  texture->SetPixel(7, 6, Color{1, 0, 0, 1});
  texture->Apply();
  const std::vector<uint32_t> changed = Shot(true);
  EXPECT_EQ(changed, Shot(false));
  Shot(true);
  EXPECT_EQ(copies().pixels(), kept);  // the old copy went

  sr->transform().localScale = {20.0f, 9.0f, 1.0f};
  EXPECT_EQ(Shot(true), Shot(false));

  sr->gameObject().SetActive(false);
  Shot(true);
  EXPECT_EQ(copies().pixels(), 0);
}

// Cards and labels: small stretched sprites are copied once they keep their size
// and tint for a second frame; one that changes every frame never is.
TEST_F(PrescaledCopiesTest, SmallSpritesAreCopiedOnceTheyHoldStill) {
  engine::SpriteRenderer* card = Add({-2.0f, 1.0f, 0}, {2.3f, 3.1f}, Color::White());
  Add({3.0f, -1.0f, 0}, {1.7f, 2.2f}, {0.6f, 0.6f, 0.6f, 1.0f});  // a dimmed one
  const std::vector<uint32_t> plain = Shot(false);
  for (int i = 1; i < engine::PrescaledCopies::kSmallHoldFrames; ++i) {
    EXPECT_EQ(Shot(true), plain);
    EXPECT_EQ(copies().pixels(), 0);  // drawn by SDL while it has not held still long
  }
  EXPECT_LE(MaxDifference(Shot(true), plain), 2);
  const long kept = copies().pixels();
  EXPECT_GT(kept, 0);
  EXPECT_LT(kept, engine::PrescaledCopies::kMinPixels);
  EXPECT_LE(MaxDifference(Shot(true), plain), 2);
  EXPECT_EQ(copies().pixels(), kept);

  // Zooming: a new size every frame, drawn by SDL alone; the other copy stays.
  for (int i = 0; i < 4; ++i) {
    card->transform().localScale = {2.4f + 0.1f * static_cast<float>(i), 3.2f + 0.1f * static_cast<float>(i), 1.0f};
    const std::vector<uint32_t> zoomed = Shot(true);
    EXPECT_LT(copies().pixels(), kept);
    EXPECT_LE(MaxDifference(zoomed, Shot(false)), 2);
  }
}

// A face cut from a sheet: the copy reads nothing of its neighbours.
TEST_F(PrescaledCopiesTest, PieceOfASheetKeepsToItsRectangle) {
  auto sheet = std::make_shared<engine::Texture>(64, 64);
  sheet->Fill(Color::FromBytes(250, 0, 0));
  for (int y = 10; y < 40; ++y)
    for (int x = 10; x < 30; ++x) sheet->SetPixel(x, y, {0.2f, 0.9f, 0.9f, (x == 10 || y == 10) ? 0.5f : 1.0f});
  sheet->Apply();
  for (Color tint : {Color::White(), Color{0.5f, 0.5f, 0.5f, 1.0f}}) {
    engine::SpriteRenderer* face = Add({-2.0f, 0.0f, 0}, {1.0f, 1.0f}, tint);
    face->sprite = engine::Sprite::Create(sheet, {10, 10, 20, 30}, {0.5f, 0.5f}, 11.0f);
    const std::vector<uint32_t> plain = Shot(false);
    HoldStill();
    EXPECT_LE(MaxDifference(Shot(true), plain), 2);
    EXPECT_GT(copies().pixels(), 0);
    face->gameObject().SetActive(false);
  }
}

// The pieces of a sliced sprite (a box) are copied like any other.
TEST_F(PrescaledCopiesTest, SlicedBoxesAreCopiedPieceByPiece) {
  engine::SpriteRenderer* box = Add({0.0f, 0.0f, 0}, {1.0f, 1.0f}, {0.9f, 1.0f, 0.8f, 1.0f});
  box->sprite = engine::Sprite::Create(texture, {0, 0, 16, 12}, {0.5f, 0.5f}, 16.0f, {4, 3, 4, 3});
  box->drawMode = engine::SpriteDrawMode::Sliced;
  box->size = {7.3f, 4.6f};
  const std::vector<uint32_t> plain = Shot(false);
  HoldStill();
  EXPECT_LE(MaxDifference(Shot(true), plain), 2);
  EXPECT_GT(copies().pixels(), 0);
  EXPECT_LE(MaxDifference(Shot(true), plain), 2);
}

}  // namespace
