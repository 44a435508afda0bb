// Pictures in memory, sprites cut from them, materials shared or owned, and the
// screen's shape.
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/app/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "tests/support/test_world.h"

namespace {

using engine::Color;

TEST(TextureTest, PixelsCountFromTheBottomLeftAndClip) {
  // A fresh texture is fully transparent, so pixels that no write reaches keep alpha 0, as (1, 1)
  // shows further down.
  engine::Texture t(4, 3);
  t.SetPixel(0, 0, Color{1, 0, 0, 1});
  // On a 4 by 3 texture this fill covers x 2 to 3 and y 1 to 2: it includes (3, 2) but leaves (1,
  // 1) and the whole bottom row alone.
  t.FillRect(2, 1, 10, 10, Color{0, 0, 1, 1});  // cut at the edges
  EXPECT_EQ(t.GetPixel(0, 0), (Color{1, 0, 0, 1}));
  // Storage row 2 is y 0 here, so index 8 holds the red pixel written at (0, 0).
  EXPECT_EQ(t.pixels()[2 * 4 + 0], 0xFFFF0000u);  // the bottom row is stored last
  EXPECT_EQ(t.GetPixel(3, 2), (Color{0, 0, 1, 1}));
  EXPECT_EQ(t.GetPixel(1, 1).a, 0.0f);
  EXPECT_EQ(t.GetPixel(99, -5), t.GetPixel(3, 0));  // reads clamp to the edge
  // An ignored write must leave the version as it was, while Apply() must raise it.
  const uint64_t v = t.version();
  t.SetPixel(9, 9, Color::White());  // ignored
  EXPECT_EQ(t.version(), v);
  t.Apply();
  EXPECT_GT(t.version(), v);
}

TEST(TextureTest, SpritesCutRectanglesWithPivotAndScale) {
  auto sheet = std::make_shared<engine::Texture>(200, 100);
  // 50 by 40 pixels at 100 per unit give 0.5 by 0.4 units, and the centred pivot puts the lower
  // corner at minus half of that. The uv range is the rectangle over the sheet: 100/200 to 150/200
  // across, 50/100 to 90/100 up. The comparisons are exact, so arithmetic that rounds differently
  // fails here.
  auto s = engine::Sprite::Create(sheet, {100, 50, 50, 40}, {0.5f, 0.5f}, 100.0f);
  EXPECT_EQ(s->size(), glm::vec2(0.5f, 0.4f));
  EXPECT_EQ(s->localMin(), glm::vec2(-0.25f, -0.2f));
  EXPECT_EQ(s->uvMin(), glm::vec2(0.5f, 0.5f));
  EXPECT_EQ(s->uvMax(), glm::vec2(0.75f, 0.9f));
  auto corner = engine::Sprite::Create(sheet, {0, 0, 20, 20}, {0, 0}, 10.0f);
  EXPECT_EQ(corner->localMin(), glm::vec2(0.0f));
  EXPECT_EQ(corner->localMax(), glm::vec2(2.0f));
  // A rectangle reaching past the sheet is cut to it.
  auto past = engine::Sprite::Create(sheet, {180, 90, 50, 50});
  // From (180, 90) the 200 by 100 sheet has 20 by 10 pixels left; the origin stays and the size
  // shrinks.
  EXPECT_EQ(past->rect, (engine::Rect{180, 90, 20, 10}));
}

TEST(MaterialTest, NamedPropertiesAndOwnCopies) {
  testing_support::TestWorld world;
  auto shared = std::make_shared<engine::Material>("frame");
  auto tex = std::make_shared<engine::Texture>(2, 2);
  shared->SetTexture("_MainTex", tex);
  shared->SetTextureScale("_MainTex", {1, 6.75f});
  shared->SetTextureOffset("_MainTex", {0, -0.125f});
  shared->SetColor("_Color", Color{0.2f, 0.2f, 0.2f, 1});
  shared->SetColor("_TintColor", Color{1, 0, 0, 1});
  EXPECT_EQ(shared->mainTexture, tex);
  // Scale comes before offset: 1 * 6.75 - 0.125 = 6.625. The other order would give 5.90625.
  EXPECT_EQ(shared->Transform({1, 1}), glm::vec2(1, 6.625f));
  EXPECT_EQ(shared->GetColor("_TintColor"), (Color{1, 0, 0, 1}));
  EXPECT_FALSE(shared->HasProperty("_Other"));

  auto* a = world.scene().CreateObject("a")->AddComponent<engine::SpriteRenderer>();
  auto* b = world.scene().CreateObject("b")->AddComponent<engine::MeshRenderer>();
  a->sharedMaterial = shared;
  b->sharedMaterial = shared;
  shared->color = Color{0, 1, 0, 1};  // a change of the shared one shows on both
  EXPECT_EQ(a->materialColor(), (Color{0, 1, 0, 1}));
  EXPECT_EQ(b->materialColor(), (Color{0, 1, 0, 1}));
  // The first material() call clones the shared material, so this write reaches a and not b.
  a->material().color = Color{1, 1, 0, 1};  // a's own copy from now on
  EXPECT_EQ(a->materialColor(), (Color{1, 1, 0, 1}));
  EXPECT_EQ(b->materialColor(), (Color{0, 1, 0, 1}));
  // The clone points at the same texture object; pixels are not duplicated.
  EXPECT_EQ(a->material().mainTexture, tex);
  // Assigning sharedMaterial has to end a's ownership as well. If a still counted as owner, the
  // next material() would hand out the shared object and the black would show up in it.
  a->sharedMaterial = shared;  // shared again; a new copy on the next material()
  a->material().color = Color::Black();
  EXPECT_EQ(shared->color, (Color{0, 1, 0, 1}));
}

TEST(MeshTest, FiltersShareUntilOneAsksForItsOwnMesh) {
  testing_support::TestWorld world;
  auto mesh = std::make_shared<engine::Mesh>(engine::Mesh::Quad(2.0f, 1.0f));
  auto* f1 = world.scene().CreateObject("box")->AddComponent<engine::MeshFilter>(mesh);
  auto* f2 = world.scene().CreateObject("border")->AddComponent<engine::MeshFilter>(mesh);
  auto* r1 = f1->gameObject().AddComponent<engine::MeshRenderer>();
  // The renderer's bounds are in world space: the quad is centred on its own origin, so its centre
  // moves to x 5 with the object.
  f1->gameObject().transform().localPosition = {5, 0, 0};
  EXPECT_EQ(r1->bounds().center, glm::vec3(5, 0, 0));
  EXPECT_EQ(r1->bounds().size(), glm::vec3(2, 1, 0));
  // Vertex 1 sits at x 1, half the quad's width. Moving it to 3 makes the mesh span -1 to 3, hence
  // the width of 4 once the bounds are recalculated.
  f1->mesh().vertices[1].x = 3.0f;  // f1's copy
  f1->mesh().RecalculateBounds();
  EXPECT_EQ(r1->bounds().size(), glm::vec3(4, 1, 0));
  EXPECT_EQ(f2->sharedMesh->vertices[1].x, 1.0f);
  // After mesh() has made a copy, f1's sharedMesh refers to that copy, so this hands over the
  // stretched mesh and not the original.
  f2->sharedMesh = f1->sharedMesh;  // handing over the stretched mesh shares it
  EXPECT_EQ(f2->sharedMesh->vertices[1].x, 3.0f);
}

TEST(ScreenTest, ShapeDecidesTheOrientationUntilATestSetsIt) {
  // Screen keeps static state, so this line needs a landscape screen on entry; the checks below
  // build on one another in order.
  EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
  engine::Screen::SetSize(720, 1280);
  EXPECT_TRUE(engine::Screen::isPortrait());
  engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
  engine::Screen::SetSize(720, 1280);  // the same size keeps what was set
  EXPECT_FALSE(engine::Screen::isPortrait());
  // One pixel wider than tall already counts as landscape, and a size that really changes replaces
  // the orientation set by hand.
  engine::Screen::SetSize(1000, 999);
  EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
  int w = 0, h = 0;
  engine::Screen::SetResolution(1024, 768, true);
  EXPECT_TRUE(engine::Screen::fullScreen());
  // The request is handed out one time: the first take fills w and h, the second finds nothing.
  EXPECT_TRUE(engine::Screen::TakeResolutionRequest(w, h));
  EXPECT_EQ(w, 1024);
  EXPECT_FALSE(engine::Screen::TakeResolutionRequest(w, h));  // once
}

}  // namespace
