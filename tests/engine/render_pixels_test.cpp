// What the headless backend draws: placement through the camera, drawing order,
// hidden objects, culling masks, viewports, render textures, tiling and slicing,
// and shapes reaching far past the view.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/layer_mask.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/app/screen.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "tests/support/test_world.h"

namespace {

using engine::Color;

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kBlack{0, 0, 0, 1};

::testing::AssertionResult Near(const Color& got, const Color& want) {
  const float d = std::max({std::abs(got.r - want.r), std::abs(got.g - want.g), std::abs(got.b - want.b)});
  if (d < 0.02f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "colour (" << got.r << ", " << got.g << ", " << got.b << ") wanted ("
                                       << want.r << ", " << want.g << ", " << want.b << ")";
}

// A 160 x 120 screen seen by an orthographic camera of half height 6: ten pixels
// per world unit, the world origin at pixel (80, 60).
class RenderPixelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Screen::SetSize(160, 120);
    world.EnableRendering();
    camera = MakeCamera("Main", {0, 0, -10});
    white = std::make_shared<engine::Texture>(10, 10, Color::White());
    square = engine::Sprite::Create(white, 10.0f);  // one world unit
  }

  engine::Camera* MakeCamera(const std::string& name, glm::vec3 position) {
    engine::GameObject* go = world.scene().CreateObject(name);
    go->transform().localPosition = position;
    auto* cam = go->AddComponent<engine::Camera>();
    cam->orthographicSize = 6.0f;
    cam->backgroundColor = kBlack;
    return cam;
  }

  engine::SpriteRenderer* Square(const std::string& name, glm::vec3 position, Color color, float size = 1.0f) {
    engine::GameObject* go = world.scene().CreateObject(name);
    go->transform().localPosition = position;
    go->transform().localScale = glm::vec3(size, size, 1.0f);
    auto* sr = go->AddComponent<engine::SpriteRenderer>(square);
    sr->color = color;
    return sr;
  }

  Color At(glm::vec3 worldPoint) {
    const glm::vec3 s = camera->WorldToScreenPoint(worldPoint);
    return world.backend().ReadPixel(static_cast<int>(s.x), static_cast<int>(s.y));
  }

  testing_support::TestWorld world;
  engine::Camera* camera = nullptr;
  std::shared_ptr<engine::Texture> white;
  std::shared_ptr<engine::Sprite> square;
};

TEST_F(RenderPixelsTest, SpriteLandsWhereItsCameraPutsIt) {
  Square("red", {3, 2, 0}, kRed);
  world.Frame();
  EXPECT_TRUE(Near(world.backend().ReadPixel(110, 80), kRed));  // (80 + 30, 60 + 20)
  EXPECT_TRUE(Near(world.backend().ReadPixel(106, 76), kRed));
  EXPECT_TRUE(Near(world.backend().ReadPixel(104, 80), kBlack));  // half a unit and more away
  EXPECT_TRUE(Near(world.backend().ReadPixel(110, 86), kBlack));
  // The camera moves right: the picture moves left.
  camera->transform().localPosition.x = 2.0f;
  world.Frame();
  EXPECT_TRUE(Near(world.backend().ReadPixel(90, 80), kRed));
  EXPECT_TRUE(Near(world.backend().ReadPixel(110, 80), kBlack));
  EXPECT_TRUE(Near(world.backend().ReadPixel(5, 5), kBlack));  // the background
}

TEST_F(RenderPixelsTest, PerspectiveCameraPlacesLikeItsProjection) {
  camera->orthographic = false;
  camera->fieldOfView = 60.0f;
  Square("far", {2, 1, 5}, kGreen);
  world.Frame();
  EXPECT_TRUE(Near(At({2, 1, 5}), kGreen));
  EXPECT_TRUE(Near(At({2.9f, 1, 5}), kBlack));
}

TEST_F(RenderPixelsTest, SortingDecidesWhatIsOnTop) {
  engine::SortingLayer::SetLayers({"Back", "Default", "Front"});
  auto* red = Square("red", {0, 0, 0}, kRed, 2.0f);
  auto* green = Square("green", {0, 0, 0}, kGreen, 2.0f);
  struct Case {
    std::string redLayer;
    int redOrder;
    std::string greenLayer;
    int greenOrder;
    float redZ;
    Color top;
  };
  const Case cases[] = {
      {"Default", 0, "Default", 0, 0.0f, kGreen},     // a tie: added later draws later
      {"Default", 2, "Default", 1, 0.0f, kRed},       // higher order on top
      {"Default", -1, "Default", 1, -5.0f, kGreen},   // order beats distance
      {"Default", 0, "Default", 0, -1.0f, kRed},      // same order: the nearer on top
      {"Front", -5, "Default", 10, 0.0f, kRed},       // the later layer beats any order
      {"Back", 10, "Default", -10, 0.0f, kGreen},
  };
  for (const Case& c : cases) {
    red->sortingLayerName = c.redLayer;
    red->sortingOrder = c.redOrder;
    green->sortingLayerName = c.greenLayer;
    green->sortingOrder = c.greenOrder;
    red->transform().localPosition.z = c.redZ;
    world.Frame();
    EXPECT_TRUE(Near(At({0, 0, 0}), c.top)) << c.redLayer << " " << c.redOrder << " / " << c.greenLayer << " "
                                            << c.greenOrder;
  }
}

TEST_F(RenderPixelsTest, HiddenObjectsDrawNothingButKeepTheirBounds) {
  auto* red = Square("red", {-3, 0, 0}, kRed);
  world.Frame();
  ASSERT_TRUE(Near(At({-3, 0, 0}), kRed));

  red->gameObject().SetActive(false);
  world.Frame();
  EXPECT_TRUE(Near(At({-3, 0, 0}), kBlack));
  EXPECT_FLOAT_EQ(red->bounds().center.x, -3.0f);
  EXPECT_FLOAT_EQ(red->bounds().size().x, 1.0f);

  red->gameObject().SetActive(true);
  red->SetEnabled(false);
  world.Frame();
  EXPECT_TRUE(Near(At({-3, 0, 0}), kBlack));

  red->SetEnabled(true);
  red->color.a = 0.0f;
  world.Frame();
  EXPECT_TRUE(Near(At({-3, 0, 0}), kBlack));
}

TEST_F(RenderPixelsTest, CullingMaskAndDepthSplitTheScreenBetweenCameras) {
  const int overlay = engine::LayerMask::Define("overlay");
  auto* red = Square("red", {0, 0, 0}, kRed, 3.0f);
  auto* green = Square("green", {0, 0, 0}, kGreen, 1.0f);
  green->gameObject().layer = overlay;
  camera->cullingMask = ~(1 << overlay);
  engine::Camera* top = MakeCamera("Overlay", {0, 0, -10});
  top->cullingMask = 1 << overlay;
  top->clearFlags = engine::Camera::ClearFlags::Depth;  // keeps what the main camera drew
  top->depth = 1.0f;
  world.Frame();
  EXPECT_TRUE(Near(At({0, 0, 0}), kGreen));
  EXPECT_TRUE(Near(At({1, 0, 0}), kRed));

  // The overlay camera first: the main camera's clear covers it.
  top->depth = -1.0f;
  world.Frame();
  EXPECT_TRUE(Near(At({0, 0, 0}), kRed));
  (void)red;
}

TEST_F(RenderPixelsTest, ViewportDrawsIntoItsPartOfTheScreen) {
  camera->rect = {0.5f, 0.0f, 0.5f, 1.0f};  // the right half: 80 x 120, aspect 2/3
  camera->backgroundColor = kBlue;
  Square("red", {0, 0, 0}, kRed);
  world.Frame();
  EXPECT_TRUE(Near(world.backend().ReadPixel(120, 60), kRed));
  EXPECT_TRUE(Near(world.backend().ReadPixel(100, 60), kBlue));
  // Left of the viewport nothing is drawn: the screen's empty colour shows.
  EXPECT_TRUE(Near(world.backend().ReadPixel(40, 60), engine::RenderDevice::emptyScreenColor));
}

TEST_F(RenderPixelsTest, RenderTextureHoldsWhatItsCameraSaw) {
  const int hidden = engine::LayerMask::Define("picture");
  auto* green = Square("green", {100, 0, 0}, kGreen, 2.0f);
  green->gameObject().layer = hidden;
  camera->cullingMask = ~(1 << hidden);
  engine::Camera* rtCam = MakeCamera("Camera_Picture", {100, 0, -10});
  rtCam->cullingMask = 1 << hidden;
  rtCam->orthographicSize = 2.0f;
  rtCam->backgroundColor = kBlue;
  auto rt = std::make_shared<engine::RenderTexture>(40, 20, 24);
  rtCam->targetTexture = rt;

  world.Frame();
  engine::RenderTexture::active = rt.get();
  engine::Texture copy(40, 20);
  ASSERT_TRUE(copy.ReadPixels({0, 0, 40, 20}, 0, 0));
  engine::RenderTexture::active = nullptr;
  // Four world units high in 20 pixels: the 2 x 2 square fills the middle 10 x 10.
  EXPECT_TRUE(Near(copy.GetPixel(20, 10), kGreen));
  EXPECT_TRUE(Near(copy.GetPixel(16, 6), kGreen));
  EXPECT_TRUE(Near(copy.GetPixel(2, 2), kBlue));
  EXPECT_TRUE(Near(copy.GetPixel(20, 17), kBlue));
  // The main view does not show the hidden layer.
  EXPECT_TRUE(Near(world.backend().ReadPixel(80, 60), kBlack));

  // A picture on a board in the main view: the board samples the texture.
  auto sheet = std::make_shared<engine::Texture>(40, 20);
  sheet->CopyFrom(copy, 0, 0);
  auto* board = Square("board", {0, 0, 0}, Color::White(), 1.0f);
  board->sprite = engine::Sprite::Create(sheet, 10.0f);  // 4 x 2 units
  world.Frame();
  EXPECT_TRUE(Near(At({0, 0, 0}), kGreen));
  EXPECT_TRUE(Near(At({-1.8f, 0, 0}), kBlue));
}

TEST_F(RenderPixelsTest, MaterialShowsARenderTextureDrawnInTheSameFrame) {
  const int hidden = engine::LayerMask::Define("picture");
  auto* green = Square("green", {100, 0, 0}, kGreen, 2.0f);
  green->gameObject().layer = hidden;
  camera->cullingMask = ~(1 << hidden);
  engine::Camera* rtCam = MakeCamera("Camera_Picture", {100, 0, -10});
  rtCam->cullingMask = 1 << hidden;
  rtCam->orthographicSize = 2.0f;
  rtCam->backgroundColor = kBlue;
  auto rt = std::make_shared<engine::RenderTexture>(40, 20);
  rtCam->targetTexture = rt;

  engine::GameObject* board = world.scene().CreateObject("board");
  board->AddComponent<engine::MeshFilter>(std::make_shared<engine::Mesh>(engine::Mesh::Quad(4.0f, 2.0f)));
  auto* mr = board->AddComponent<engine::MeshRenderer>();
  auto picture = engine::Texture::Of(rt);
  ASSERT_EQ(picture->width(), 40);
  EXPECT_FALSE(picture->readable());
  mr->material().SetTexture("_MainTex", picture);
  world.Frame();
  EXPECT_TRUE(Near(At({0, 0, 0}), kGreen));
  EXPECT_TRUE(Near(At({-1.8f, 0, 0}), kBlue));
  // The picture follows what its camera sees from frame to frame.
  green->color = kRed;
  world.Frame();
  EXPECT_TRUE(Near(At({0, 0, 0}), kRed));
}

TEST_F(RenderPixelsTest, CameraRendersOnRequestWhileItsObjectIsInactive) {
  world.EnableRendering(false);
  engine::Camera* off = MakeCamera("Camera", {50, 0, -10});
  off->orthographicSize = 1.0f;
  auto rt = std::make_shared<engine::RenderTexture>(8, 8);
  off->targetTexture = rt;
  off->gameObject().SetActive(false);
  Square("red", {50, 0, 0}, kRed, 4.0f);
  off->Render();
  engine::RenderTexture::active = rt.get();
  engine::Texture copy(8, 8);
  ASSERT_TRUE(copy.ReadPixels({0, 0, 8, 8}, 0, 0));
  engine::RenderTexture::active = nullptr;
  EXPECT_TRUE(Near(copy.GetPixel(0, 0), kRed));
  EXPECT_TRUE(Near(copy.GetPixel(7, 7), kRed));
}

TEST_F(RenderPixelsTest, APictureDrawnOnRequestShowsWholeInTheFrameAfterAResize) {
  // A board showing a render texture that its camera drew once, on request
  // (as the one-hand pay table is drawn): a new window size must not wipe it.
  engine::Camera* off = MakeCamera("Camera_Picture", {50, 0, -10});
  off->orthographicSize = 1.0f;
  auto rt = std::make_shared<engine::RenderTexture>(8, 8);
  off->targetTexture = rt;
  off->gameObject().SetActive(false);
  Square("red", {50, 0, 0}, kRed, 4.0f);
  off->Render();
  engine::GameObject* board = world.scene().CreateObject("board");
  board->AddComponent<engine::MeshFilter>(std::make_shared<engine::Mesh>(engine::Mesh::Quad(4.0f, 4.0f)));
  board->AddComponent<engine::MeshRenderer>()->material().SetTexture("_MainTex", engine::Texture::Of(rt));
  world.Frame();
  ASSERT_TRUE(Near(At({0, 0, 0}), kRed));
  for (const auto& [w, h] : {std::pair{200, 150}, std::pair{120, 160}}) {
    SCOPED_TRACE(w);
    engine::Screen::SetSize(w, h);
    world.Frame();
    EXPECT_TRUE(Near(At({0, 0, 0}), kRed));
    EXPECT_TRUE(Near(At({1.5f, 1.5f, 0}), kRed));
  }
}

TEST_F(RenderPixelsTest, MaterialTilingRepeatsTheTexture) {
  // A texture red on the left, blue on the right; the quad is 4 units wide with
  // two repeats. (SDL's software renderer samples a triangle's texture up to one
  // texel short of its right edge, so the texture is not tiny.)
  auto stripes = std::make_shared<engine::Texture>(16, 1, kBlue);
  stripes->FillRect(0, 0, 8, 1, kRed);
  stripes->filterMode = engine::FilterMode::Point;
  stripes->wrapMode = engine::TextureWrapMode::Repeat;
  engine::GameObject* go = world.scene().CreateObject("background");
  go->AddComponent<engine::MeshFilter>(std::make_shared<engine::Mesh>(engine::Mesh::Quad(4.0f, 2.0f)));
  auto* mr = go->AddComponent<engine::MeshRenderer>();
  mr->material().SetTexture("_MainTex", stripes);
  mr->material().SetTextureScale("_MainTex", {2.0f, 1.0f});
  world.Frame();
  EXPECT_TRUE(Near(At({-1.5f, 0, 0}), kRed));
  EXPECT_TRUE(Near(At({-0.5f, 0, 0}), kBlue));
  EXPECT_TRUE(Near(At({0.5f, 0, 0}), kRed));
  EXPECT_TRUE(Near(At({1.5f, 0, 0}), kBlue));
  // An offset of half a repeat swaps the stripes.
  mr->material().SetTextureOffset("_MainTex", {0.5f, 0.0f});
  world.Frame();
  EXPECT_TRUE(Near(At({-1.5f, 0, 0}), kBlue));
  EXPECT_TRUE(Near(At({1.5f, 0, 0}), kRed));
  // The material colour tints the whole mesh.
  mr->material().color = {0, 1, 1, 1};
  world.Frame();
  EXPECT_TRUE(Near(At({-1.5f, 0, 0}), kBlue));
  EXPECT_TRUE(Near(At({-0.5f, 0, 0}), kBlack));
}

TEST_F(RenderPixelsTest, SlicedSpriteKeepsItsBorders) {
  // 30 x 30 pixels: a red frame 10 pixels wide around a blue middle.
  auto framed = std::make_shared<engine::Texture>(30, 30, kRed);
  framed->FillRect(10, 10, 10, 10, kBlue);
  framed->filterMode = engine::FilterMode::Point;
  auto* sr = Square("box", {0, 0, 0}, Color::White());
  sr->sprite = engine::Sprite::Create(framed, {0, 0, 30, 30}, {0.5f, 0.5f}, 10.0f, {10, 10, 10, 10});
  sr->drawMode = engine::SpriteDrawMode::Sliced;
  sr->size = {8.0f, 6.0f};
  world.Frame();
  EXPECT_TRUE(Near(At({-3.5f, 0, 0}), kRed));  // left border, 1 unit wide
  EXPECT_TRUE(Near(At({-2.5f, 0, 0}), kBlue));
  EXPECT_TRUE(Near(At({2.5f, 2.5f, 0}), kRed));  // top border
  EXPECT_TRUE(Near(At({0, 0, 0}), kBlue));
  EXPECT_FLOAT_EQ(sr->bounds().size().x, 8.0f);
  EXPECT_FLOAT_EQ(sr->bounds().size().y, 6.0f);
  // Flipped: the same box mirrored.
  sr->flipX = true;
  world.Frame();
  EXPECT_TRUE(Near(At({3.5f, 0, 0}), kRed));
}

TEST_F(RenderPixelsTest, SlicedPiecesMeetWithoutAGapAtFractionalPixels) {
  auto plain = std::make_shared<engine::Texture>(30, 30, kRed);
  plain->filterMode = engine::FilterMode::Point;
  // The pieces' edges fall between pixels (ten pixels a unit).
  auto* sr = Square("box", {0.03f, 0.04f, 0}, Color::White());
  sr->sprite = engine::Sprite::Create(plain, {0, 0, 30, 30}, {0.5f, 0.5f}, 13.0f, {10, 10, 10, 10});
  sr->drawMode = engine::SpriteDrawMode::Sliced;
  sr->size = {8.27f, 6.13f};
  world.Frame();
  for (float x = -3.8f; x <= 3.8f; x += 0.1f) EXPECT_TRUE(Near(At({x, 0.0f, 0}), kRed)) << "column at " << x;
  for (float y = -2.7f; y <= 2.7f; y += 0.1f) EXPECT_TRUE(Near(At({0.0f, y, 0}), kRed)) << "row at " << y;
}

TEST_F(RenderPixelsTest, LineRendererDrawsItsBand) {
  engine::GameObject* go = world.scene().CreateObject("line");
  auto* line = go->AddComponent<engine::LineRenderer>();
  line->positions = {{-4, -2, 0}, {4, -2, 0}, {4, 3, 0}};
  line->startWidth = line->endWidth = 0.5f;
  line->startColor = line->endColor = kGreen;
  world.Frame();
  EXPECT_TRUE(Near(At({0, -2, 0}), kGreen));
  EXPECT_TRUE(Near(At({4, 1, 0}), kGreen));
  EXPECT_TRUE(Near(At({0, 0, 0}), kBlack));
  EXPECT_NEAR(line->bounds().size().x, 8.5f, 1e-4f);
}

// A sprite cut from the middle 4 x 4 texels of an 8 x 8 sheet of 64 colours,
// point filtered, one world unit per texel before its scale. However far it
// reaches past the view, every pixel shows the texel its position maps to (and
// nothing of the sheet around the sprite's rectangle).
TEST_F(RenderPixelsTest, SpritesReachingPastTheViewShowTheRightTexels) {
  auto sheet = std::make_shared<engine::Texture>(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) sheet->SetPixel(x, y, Color::HSVToRGB(static_cast<float>(y * 8 + x) / 64.0f, 1.0f, 1.0f));
  sheet->filterMode = engine::FilterMode::Point;
  auto* sr = Square("backdrop", {0, 0, 0}, Color::White());
  sr->sprite = engine::Sprite::Create(sheet, {2, 2, 4, 4}, {0.5f, 0.5f}, 1.0f);

  struct Case {
    const char* name;
    glm::vec3 position;
    float scale;  // the view is 12 units high: 300 makes the sprite 100 views high
    bool flipX, flipY;
    engine::Rect viewport;
  };
  const engine::Rect full{0, 0, 1, 1};
  const Case cases[] = {
      {"a hundred views, texel corner on screen", {1, -2, 0}, 300.0f, false, false, full},
      {"a hundred views, mirrored", {1, -2, 0}, 300.0f, true, true, full},
      {"a hundred views, its corner on screen", {603, 597, 0}, 300.0f, false, false, full},
      {"half off the right edge", {8, 0.5f, 0}, 2.0f, false, false, full},
      {"a quarter on screen, mirrored", {-8, -6, 0}, 2.0f, true, false, full},
      {"a hundred views in a small viewport", {1, -2, 0}, 300.0f, false, false, {0.25f, 0.3f, 0.5f, 0.4f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sr->transform().localPosition = c.position;
    sr->transform().localScale = {c.scale, c.scale, 1.0f};
    sr->flipX = c.flipX;
    sr->flipY = c.flipY;
    camera->rect = c.viewport;
    world.Frame();

    const engine::Rect vp = camera->pixelRect();
    const float texelPixels = c.scale * 10.0f;
    int checked = 0;
    for (int py = 1; py < 120; py += 4) {
      for (int px = 1; px < 160; px += 4) {
        const Color got = world.backend().ReadPixel(px, py);
        const float sx = static_cast<float>(px) + 0.5f, sy = static_cast<float>(py) + 0.5f;
        if (sx < vp.x || sy < vp.y || sx > vp.x + vp.width || sy > vp.y + vp.height) {
          ASSERT_TRUE(Near(got, engine::RenderDevice::emptyScreenColor)) << "outside the viewport at " << px << ", " << py;
          continue;
        }
        // Where the pixel lies on the sprite, in texels from its lower left corner.
        const glm::vec3 w = camera->ScreenToWorldPoint({sx, sy, 10.0f});
        const float lx = (w.x - c.position.x) / c.scale * (c.flipX ? -1.0f : 1.0f);
        const float ly = (w.y - c.position.y) / c.scale * (c.flipY ? -1.0f : 1.0f);
        const float tx = lx + 2.0f, ty = ly + 2.0f;
        // Too near a texel's edge to tell.
        const float edge = std::min(std::abs(tx - std::round(tx)), std::abs(ty - std::round(ty))) * texelPixels;
        if (edge < 1.5f) continue;
        const bool onSprite = tx > 0.0f && tx < 4.0f && ty > 0.0f && ty < 4.0f;
        const Color want = onSprite ? sheet->GetPixel(2 + static_cast<int>(tx), 2 + static_cast<int>(ty)) : kBlack;
        ASSERT_TRUE(Near(got, want)) << "at pixel " << px << ", " << py << " (texel " << tx << ", " << ty << ")";
        ++checked;
      }
    }
    EXPECT_GT(checked, 100);
  }
}

// Beyond the rectangles: a cover turned a little and a hundred views across (far
// too large for the software rasteriser unless cut to the view), and a tiled mesh
// of that size whose 400 x 400 repeats are cut where they show.
TEST_F(RenderPixelsTest, HugeTurnedAndTiledShapesStillDraw) {
  auto* cover = Square("cover", {0, 0, 0}, kRed, 2000.0f);
  cover->transform().SetLocalEulerAngles({0, 0, 10});
  world.Frame();
  for (glm::ivec2 p : {glm::ivec2(1, 1), glm::ivec2(158, 118), glm::ivec2(80, 60), glm::ivec2(3, 115)})
    EXPECT_TRUE(Near(world.backend().ReadPixel(p.x, p.y), kRed)) << p.x << ", " << p.y;
  cover->gameObject().SetActive(false);

  // Red on the left of each repeat, blue on the right: 4 units a repeat.
  auto stripes = std::make_shared<engine::Texture>(16, 1, kBlue);
  stripes->FillRect(0, 0, 8, 1, kRed);
  stripes->filterMode = engine::FilterMode::Point;
  stripes->wrapMode = engine::TextureWrapMode::Repeat;
  engine::GameObject* go = world.scene().CreateObject("floor");
  go->AddComponent<engine::MeshFilter>(std::make_shared<engine::Mesh>(engine::Mesh::Quad(1600.0f, 1200.0f)));
  auto* mr = go->AddComponent<engine::MeshRenderer>();
  mr->material().SetTexture("_MainTex", stripes);
  mr->material().SetTextureScale("_MainTex", {400.0f, 400.0f});
  world.Frame();
  EXPECT_TRUE(Near(At({-2.5f, 1, 0}), kRed));
  EXPECT_TRUE(Near(At({-1.5f, -3, 0}), kBlue));
  EXPECT_TRUE(Near(At({0.5f, 0, 0}), kRed));
  EXPECT_TRUE(Near(At({1.5f, 4, 0}), kRed));
  EXPECT_TRUE(Near(At({2.5f, -5, 0}), kBlue));
  EXPECT_TRUE(Near(At({3.5f, 2, 0}), kBlue));
}

}  // namespace
