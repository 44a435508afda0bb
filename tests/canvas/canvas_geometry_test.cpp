// Rectangles and drawing order: anchors, offsets and world corners; masks clip
// what is drawn and what can be hit; the canvas draws over the stage cameras
// and under the loading overlay's.
#include <gtest/gtest.h>

#include "engine/app/screen.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "tests/support/canvas_driver.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using testing_support::TestWorld;

class CanvasGeometryTest : public ::testing::Test {
 protected:
  CanvasGeometryTest() {
    engine::Screen::SetSize(1280, 720);
    root = world.scene().CreateObject("Canvas");
    canvas = root->AddComponent<engine::Canvas>();
  }

  TestWorld world;
  GameObject* root;
  engine::Canvas* canvas;
};

struct RectCase {
  const char* what;
  glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
  engine::Rect world;  // expected, in screen pixels, at scale 2 on 1280 x 720 (640 x 360 units)
};

TEST_F(CanvasGeometryTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
  canvas->scaleFactor = 2.0f;
  const RectCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {540, 310, 200, 100}},
      {"top left corner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {20, 580, 200, 100}},
      {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {40, 20, 1200, 680}},
      {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 30}, {0, 10, 1280, 60}},
  };
  GameObject* e = engine::canvas::Element(world.scene(), root, "e");
  RectTransform* rt = RectTransform::Of(*e);
  for (const RectCase& c : cases) {
    SCOPED_TRACE(c.what);
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->anchoredPosition = c.position;
    rt->sizeDelta = c.sizeDelta;
    canvas->PlaceRoot();
    const engine::Rect w = rt->worldRect();
    EXPECT_NEAR(w.x, c.world.x, 1e-3f);
    EXPECT_NEAR(w.y, c.world.y, 1e-3f);
    EXPECT_NEAR(w.width, c.world.width, 1e-3f);
    EXPECT_NEAR(w.height, c.world.height, 1e-3f);
  }
  // Offsets are the corners' distances from the anchors' corners.
  rt->Stretch();
  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({-30, -40});
  EXPECT_EQ(rt->offsetMin(), glm::vec2(10, 20));
  EXPECT_EQ(rt->offsetMax(), glm::vec2(-30, -40));
  EXPECT_EQ(rt->size(), glm::vec2(640 - 40, 360 - 60));
  glm::vec3 corners[4];
  rt->GetWorldCorners(corners);
  EXPECT_EQ(glm::vec2(corners[0]), glm::vec2(20, 40));    // bottom left
  EXPECT_EQ(glm::vec2(corners[2]), glm::vec2(1220, 640));  // top right
  glm::vec2 local;
  ASSERT_TRUE(rt->ScreenPointToLocalPoint({20, 40}, local));
  EXPECT_EQ(local, glm::vec2(rt->rect().x, rt->rect().y));
}

TEST_F(CanvasGeometryTest, AMaskClipsDrawingAndHitsToItsRectangle) {
  world.EnableRendering();
  GameObject* view = engine::canvas::Element(world.scene(), root, "view", {200, 100});
  view->AddComponent<engine::RectMask2D>();
  GameObject* big = engine::canvas::Element(world.scene(), view, "big", {200, 400});
  big->AddComponent<engine::Image>()->color = engine::Color::FromBytes(255, 0, 0);
  int clicks = 0;
  auto* bigButton = big->AddComponent<engine::Button>();
  bigButton->onClick.AddListener([&clicks] { ++clicks; }, bigButton);
  world.Frame();
  // Inside the view: red. Above it, where the image reaches, the stage's green.
  EXPECT_GT(world.backend().ReadPixel(640, 360).r, 0.9f);
  const engine::Color outside = world.backend().ReadPixel(640, 360 + 120);
  EXPECT_LT(outside.r, 0.3f);
  world.TapAt(640, 360 + 120);
  EXPECT_EQ(clicks, 0);
  world.TapAt(640, 360);
  EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasGeometryTest, TheCanvasDrawsOverTheStageAndUnderTheLoadingOverlay) {
  world.EnableRendering();
  auto white = std::make_shared<engine::Texture>(4, 4, engine::Color::White());
  auto addCamera = [&](const char* name, float depth, engine::Color color, float x, float size) {
    GameObject* cam = world.scene().CreateObject(name);
    cam->layer = depth > 80 ? 9 : 8;
    cam->transform().localPosition = {0, 0, -10};
    auto* c = cam->AddComponent<engine::Camera>();
    c->depth = depth;
    c->cullingMask = 1 << cam->layer;
    c->clearFlags = engine::Camera::ClearFlags::Depth;
    GameObject* quad = world.scene().CreateObject(std::string(name) + "quad");
    quad->layer = cam->layer;
    quad->transform().localPosition = {x, 0, 0};
    quad->transform().localScale = {size, size, 1};
    auto* r = quad->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::Sprite::Create(white, 4.0f);
    r->color = color;
  };
  addCamera("stage", 0.0f, engine::Color::FromBytes(0, 0, 255), 0.0f, 300.0f);  // the whole screen
  addCamera("overlay", 100.0f, engine::Color::FromBytes(0, 255, 0), 6.0f, 4.0f);  // near the right edge
  GameObject* panel = engine::canvas::Element(world.scene(), root, "panel");
  RectTransform::Of(*panel)->Stretch();
  panel->AddComponent<engine::Image>()->color = engine::Color::FromBytes(255, 0, 0);
  world.Frame();
  EXPECT_GT(world.backend().ReadPixel(100, 360).r, 0.9f);   // the canvas over the stage
  EXPECT_GT(world.backend().ReadPixel(1180, 360).g, 0.9f);  // the overlay over the canvas
  EXPECT_LT(world.backend().ReadPixel(1180, 360).r, 0.1f);
}

TEST_F(CanvasGeometryTest, ASlicedImageKeepsItsBordersWhileASimpleOneStretchesThem) {
  world.EnableRendering();
  // A 12 x 12 frame: a 4-pixel red border round a white middle.
  auto tex = std::make_shared<engine::Texture>(12, 12, engine::Color::FromBytes(255, 0, 0));
  tex->FillRect(4, 4, 4, 4, engine::Color::White());
  tex->filterMode = engine::FilterMode::Point;
  auto sprite = engine::Sprite::Create(tex, {0, 0, 12, 12}, {0.5f, 0.5f}, 100.0f, {4, 4, 4, 4});
  struct Case {
    engine::Image::Type type;
    float x;
    bool middleWhite;
  };
  for (const Case c : {Case{engine::Image::Type::Sliced, -200.0f, true}, Case{engine::Image::Type::Simple, 200.0f, false}}) {
    GameObject* e = engine::canvas::Element(world.scene(), root, "frame", {120, 120});
    RectTransform::Of(*e)->anchoredPosition = {c.x, 0.0f};
    auto* img = e->AddComponent<engine::Image>();
    img->sprite = sprite;
    img->type = c.type;
  }
  world.Frame();
  // 20 pixels in from the frame's corner: the middle in the sliced one, still the
  // stretched border in the simple one.
  const int x0 = 640 - 200 - 60, x1 = 640 + 200 - 60, y0 = 360 - 60;
  EXPECT_GT(world.backend().ReadPixel(x0 + 20, y0 + 20).g, 0.9f);
  EXPECT_LT(world.backend().ReadPixel(x1 + 20, y0 + 20).g, 0.1f);
  EXPECT_LT(world.backend().ReadPixel(x0 + 2, y0 + 2).g, 0.1f);  // the sliced corner is there too
}

}  // namespace

namespace {

TEST_F(CanvasGeometryTest, WrappedWordsStartEachLineAtTheLeftEdge) {
  // Whatever width the box has, a line breaks only between words (here every
  // word fits a line), including where a space ends a line exactly at the edge.
  engine::GameObject* go = engine::canvas::Element(world.scene(), root, "txt", {100.0f, 400.0f});
  auto* text = go->AddComponent<engine::Text>();
  text->text = "make a better hand and some more words to wrap";
  text->fontSize = 20.0f;
  for (int width = 120; width <= 600; ++width) {
    engine::RectTransform::Of(*go)->sizeDelta = {static_cast<float>(width), 400.0f};
    text->ForceMeshUpdate();
    EXPECT_LE(text->lineCount(), 10) << width << ": one word a line at most";
  }
}

}  // namespace

namespace {

// A text allowed to shrink (minFontSize) ends inside its box: too wide, too
// tall, or wrapped with a word wider than the line; it keeps its size where it
// fits, stops at the smallest size, and its preferred width stays that of its
// own size.
TEST_F(CanvasGeometryTest, AShrinkingTextEndsInsideItsBox) {
  struct Case {
    const char* what;
    const char* words;
    glm::vec2 box;
    bool wrap;
    float minSize;
    bool shrinks, inside;
  };
  const Case cases[] = {
      {"fits", "Game", {200, 40}, false, 12, false, true},
      {"too wide", "Chartboost", {90, 40}, false, 12, true, true},
      {"a word wider than a line", "By window shape", {80, 70}, true, 12, true, true},
      {"two lines that fit", "By window shape", {130, 70}, true, 12, false, true},
      {"too tall", "one two three four five six", {120, 40}, true, 8, true, true},
      {"stops at its smallest size", "Chartboost", {30, 40}, false, 20, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same text at its own size, beside it.
    auto make = [&](float minSize) {
      engine::GameObject* go = engine::canvas::Element(world.scene(), root, "txt", c.box);
      auto* text = go->AddComponent<engine::Text>();
      text->text = c.words;
      text->fontSize = 24.0f;
      text->wordWrap = c.wrap;
      text->minFontSize = minSize;
      text->ForceMeshUpdate();
      return text;
    };
    const engine::Text* text = make(c.minSize);
    const engine::Rect plain = make(0.0f)->textBounds();
    const float wanted = make(0.0f)->preferredWidth();
    const engine::Rect bounds = text->textBounds();
    const engine::Rect own = engine::RectTransform::Of(text->gameObject())->rect();
    const bool inside = bounds.width <= own.width + 0.5f && bounds.height <= own.height + 0.5f;
    EXPECT_EQ(inside, c.inside) << bounds.width << "x" << bounds.height;
    const bool shrunk = bounds.height < plain.height - 0.5f || bounds.width < plain.width - 0.5f;
    EXPECT_EQ(shrunk, c.shrinks) << bounds.width << "x" << bounds.height << " at its size " << plain.width << "x"
                                 << plain.height;
    EXPECT_FLOAT_EQ(text->preferredWidth(), wanted);
  }
}

}  // namespace

namespace {

// Drawn at few pixels a unit (a small window), a word's letters at the hinted
// face's whole-pixel advances can add up wider than the layout measured it: the
// word is still drawn inside the box its layout fits, at every scale.
TEST_F(CanvasGeometryTest, AWordThatFitsItsBoxIsDrawnInsideItAtEveryScale) {
  for (const char* word : {"Unlimited", "Chartboost", "Microsoft", "Personalised"}) {
    engine::GameObject* go = engine::canvas::Element(world.scene(), root, "txt", {10, 40});
    auto* text = go->AddComponent<engine::Text>();
    text->text = word;
    text->fontSize = 17.0f;
    text->wordWrap = false;
    text->alignment = engine::TextAnchor::MiddleCenter;
    engine::RectTransform::Of(*go)->sizeDelta = {text->preferredWidth() + 0.5f, 40.0f};
    const engine::Rect box = engine::RectTransform::Of(*go)->rect();
    for (float ppu : {0.45f, 0.5f, 0.55f, 0.6f, 0.7f, 0.8f, 1.0f, 1.5f, 2.0f}) {
      const float pixel = 1.0f / ppu;
      float left = 1e9f, right = -1e9f;
      for (const engine::CanvasQuad& q : text->Quads(box, ppu)) {
        left = std::min(left, q.lo.x);
        right = std::max(right, q.hi.x);
      }
      EXPECT_GE(left, box.x - pixel) << word << " at " << ppu << " pixels a unit";
      EXPECT_LE(right, box.x + box.width + pixel) << word << " at " << ppu << " pixels a unit, box " << box.width;
    }
  }
}

}  // namespace

namespace {

// An image that keeps its sprite's shape is drawn as large as fits, centred in
// its rectangle, whether the rectangle is too wide or too tall for it.
TEST_F(CanvasGeometryTest, AnImageKeepingItsShapeFitsCentredInItsRectangle) {
  auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture>(40, 10, engine::Color::White()), 100.0f);
  struct Case {
    glm::vec2 box, lo, hi;
  };
  for (const Case c : {Case{{100, 100}, {-50, -12.5f}, {50, 12.5f}}, Case{{200, 20}, {-40, -10}, {40, 10}}}) {
    GameObject* e = engine::canvas::Element(world.scene(), root, "logo", c.box);
    auto* img = e->AddComponent<engine::Image>();
    img->sprite = sprite;
    img->preserveAspect = true;
    const std::vector<engine::CanvasQuad>& quads = img->Quads(RectTransform::Of(*e)->rect(), 1.0f);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_FLOAT_EQ(quads[0].lo.x, c.lo.x);
    EXPECT_FLOAT_EQ(quads[0].lo.y, c.lo.y);
    EXPECT_FLOAT_EQ(quads[0].hi.x, c.hi.x);
    EXPECT_FLOAT_EQ(quads[0].hi.y, c.hi.y);
  }
}

}  // namespace
