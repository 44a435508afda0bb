// Text meshes: measuring, anchoring, rich-text tags, the raster cache and what
// the headless backend draws of them.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/text/font.h"
#include "engine/app/screen.h"
#include "engine/text/text_mesh.h"
#include "tests/support/test_world.h"

namespace {

using engine::TextAnchor;
using engine::TextMesh;

// GoogleTest builds a new fixture, and with it a new world, for every test, so meshes left in the
// scene by one test don't reach the next.
class TextMeshTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so the tests can use the font without
  // checking for it.
  void SetUp() override { ASSERT_NE(engine::Font::Default(), nullptr) << "fonts-dejavu-core is missing"; }

  TextMesh* Text(const std::string& s, TextAnchor anchor = TextAnchor::UpperLeft) {
    auto* t = world.scene().CreateObject("txt")->AddComponent<TextMesh>();
    t->fontSize = 10;  // one em is one world unit
    t->anchor = anchor;
    t->text = s;
    return t;
  }

  testing_support::TestWorld world;
};

TEST_F(TextMeshTest, MeasuresWithoutACameraAndFollowsSizeAndScale) {
  TextMesh* t = Text("Jacks");
  const engine::Bounds b = t->bounds();
  EXPECT_GT(b.size().x, 2.0f);
  EXPECT_LT(b.size().x, 4.0f);
  EXPECT_GT(b.size().y, 0.9f);  // one line: about the font's height

  t->text = "Jacks or Better";
  // Fifteen characters against five would be about three times the width; 2.5 leaves room for
  // narrow letters and spaces.
  EXPECT_GT(t->bounds().size().x, b.size().x * 2.5f);
  t->text = "Jacks\nJacks";
  EXPECT_EQ(t->lineCount(), 2);
  EXPECT_NEAR(t->bounds().size().x, b.size().x, 1e-4f);
  EXPECT_GT(t->bounds().size().y, b.size().y * 1.9f);

  t->text = "Jacks";
  t->characterSize = 2.0f;
  EXPECT_NEAR(t->bounds().size().x, b.size().x * 2.0f, 1e-4f);
  t->transform().localScale = {0.5f, 0.5f, 1.0f};
  // The scale of 0.5 cancels the character size of 2, which shows that bounds() includes the
  // transform's scale.
  EXPECT_NEAR(t->bounds().size().x, b.size().x, 1e-4f);
  // Hidden texts are measured as well.
  t->gameObject().SetActive(false);
  EXPECT_NEAR(t->bounds().size().x, b.size().x, 1e-4f);
  // Empty text measures as nothing at all, not as one empty line with the font's height.
  EXPECT_EQ(Text("")->bounds().size(), glm::vec3(0.0f));
}

TEST_F(TextMeshTest, AnchorPlacesTheBlockAgainstTheOrigin) {
  struct Case {
    TextAnchor anchor;
    // With the origin at 0, UpperLeft spans 0 to w across and -h to 0 upwards, giving 0 and 0;
    // LowerLeft spans 0 to h upwards, so its top is at 1.
    float minX, maxY;  // in parts of the width and height
  };
  const Case cases[] = {{TextAnchor::UpperLeft, 0.0f, 0.0f},     {TextAnchor::UpperRight, -1.0f, 0.0f},
                        {TextAnchor::MiddleCenter, -0.5f, 0.5f}, {TextAnchor::LowerLeft, 0.0f, 1.0f},
                        {TextAnchor::LowerCenter, -0.5f, 1.0f},  {TextAnchor::MiddleRight, -1.0f, 0.5f}};
  for (const Case& c : cases) {
    TextMesh* t = Text("Full House\n1,250", c.anchor);
    const engine::Bounds b = t->localBounds();
    EXPECT_NEAR(b.min().x, c.minX * b.size().x, 1e-4f) << static_cast<int>(c.anchor);
    EXPECT_NEAR(b.max().y, c.maxY * b.size().y, 1e-4f) << static_cast<int>(c.anchor);
  }
}

TEST_F(TextMeshTest, AlignmentMovesShortLinesWithinTheBlock) {
  TextMesh* t = Text("Royal Flush\n800");
  // The last glyph is the final 0 of "800", on the short line, so its x shows how far alignment
  // shifts that line.
  const float left = t->glyphs().back().x;
  t->alignment = engine::TextAlignment::Right;
  const float right = t->glyphs().back().x;
  t->alignment = engine::TextAlignment::Center;
  const float centre = t->glyphs().back().x;
  EXPECT_GT(right, left + 1.0f);
  // Centring uses half of the free space: if Right moves the line by 4, Center moves it by 2.
  EXPECT_NEAR(centre, (left + right) * 0.5f, 1e-4f);
  EXPECT_NEAR(t->glyphs().front().x, 0.0f, 1e-4f);  // the longest line does not move
}

TEST_F(TextMeshTest, RichTextTagsColourAndSizeTheirRuns) {
  TextMesh* t = Text("<color=#EE9B00FF>You have</color>\n<size=75%>15 2xBoosters</size>");
  const auto& g = t->glyphs();
  // Spaces count as glyphs but tags and the line break do not: 8 + 13 = 21. The check is fatal
  // because the indices below rely on it.
  ASSERT_EQ(g.size(), std::string("You have15 2xBoosters").size());
  EXPECT_TRUE(g[0].tagged);
  EXPECT_NEAR(g[0].tagColor.r, 0xEE / 255.0f, 1e-3f);
  EXPECT_NEAR(g[0].tagColor.g, 0x9B / 255.0f, 1e-3f);
  // Index 8 is the "1" that starts the second line, after the colour tag has closed.
  EXPECT_FALSE(g[8].tagged);
  EXPECT_FLOAT_EQ(g[8].scale, 0.75f);
  EXPECT_FLOAT_EQ(g[0].scale, 1.0f);
  EXPECT_EQ(t->lineCount(), 2);

  // Sizes in font-size units, named colours, <br>; an unknown tag stays text;
  // with rich text off every tag is text.
  t->text = "<size=5>ab</size><br><color=red>c</color><foo>";
  EXPECT_FLOAT_EQ(t->glyphs()[0].scale, 0.5f);
  EXPECT_EQ(t->lineCount(), 2);
  // a and b are glyphs 0 and 1, and the <br> makes none, so c is glyph 2.
  EXPECT_NEAR(t->glyphs()[2].tagColor.r, 1.0f, 1e-5f);
  // Three letters plus the five characters of "<foo>".
  EXPECT_EQ(t->glyphs().size(), 3u + 5u);
  t->richText = false;
  EXPECT_EQ(t->glyphs().size(), t->text.size());
}

TEST_F(TextMeshTest, RichTextMeshAddsLineSpacingInHundredthsOfAnEm) {
  auto* t = world.scene().CreateObject("txt")->AddComponent<engine::RichTextMesh>();
  t->fontSize = 10;
  t->text = "Win\nLose";
  const float normal = t->bounds().size().y;
  t->lineSpacing = -20.0f;
  // Two lines have one gap, so -20 hundredths of a one-unit em takes off 0.2 once.
  EXPECT_NEAR(t->bounds().size().y, normal - 0.2f, 1e-4f);
}

class TextPixelsTest : public TextMeshTest {
 protected:
  void SetUp() override {
    TextMeshTest::SetUp();
    engine::Screen::SetSize(200, 100);
    world.EnableRendering();
    auto* go = world.scene().CreateObject("Camera");
    go->transform().localPosition = {0, 0, -10};
    camera = go->AddComponent<engine::Camera>();
    // This is half the view's height: 10 units over 100 pixels.
    camera->orthographicSize = 5.0f;  // 10 pixels per unit
    camera->backgroundColor = engine::Color::Black();
  }

  // The reddest and greenest pixels of a screen column range.
  void Scan(int x0, int x1, float& red, float& green) {
    red = green = 0.0f;
    for (int x = x0; x < x1; ++x)
      for (int y = 0; y < 100; ++y) {
        const engine::Color c = world.backend().ReadPixel(x, y);
        // Taking the difference of the channels makes white, grey and the black background score
        // 0, while pure red scores 1.
        red = std::max(red, c.r - c.g);
        green = std::max(green, c.g - c.r);
      }
  }

  engine::Camera* camera = nullptr;
};

TEST_F(TextPixelsTest, TagsColourTheirPartOfTheText) {
  TextMesh* t = Text("<color=#FF0000>MMM</color><color=#00FF00>MMM</color>", TextAnchor::MiddleCenter);
  t->fontSize = 20;  // two units (20 pixels) per em
  world.Frame();
  float red = 0, green = 0;
  // The colours meet near column 100, so columns 95 to 104 are left out of both scans.
  Scan(0, 95, red, green);
  EXPECT_GT(red, 0.8f);
  EXPECT_LT(green, 0.2f);
  Scan(105, 200, red, green);
  EXPECT_GT(green, 0.8f);
  EXPECT_LT(red, 0.2f);
  // The text's alpha also fades tagged runs.
  t->color.a = 0.0f;
  // The pixels come from the last frame drawn, so the new alpha needs a frame before the scan.
  world.Frame();
  Scan(0, 200, red, green);
  EXPECT_LT(std::max(red, green), 0.05f);
}

TEST_F(TextPixelsTest, UnchangedTextCostsNoRasterising) {
  TextMesh* a = Text("Bank 1,234", TextAnchor::MiddleCenter);
  TextMesh* b = Text("Bank 1,234", TextAnchor::LowerCenter);
  world.Frame();
  // The counter is static and may include glyphs from earlier tests, so later counts are compared
  // with this baseline rather than with zero.
  const uint64_t warm = engine::Font::rasterisedGlyphs();
  world.Frames(3);
  a->color = engine::Color{1, 1, 0, 1};  // a colour change redraws without rasterising
  world.Frame();
  EXPECT_EQ(engine::Font::rasterisedGlyphs(), warm);
  a->text = "Bank 9,875";  // only 9, 8, 7 and 5 are new
  world.Frame();
  const uint64_t grown = engine::Font::rasterisedGlyphs();
  EXPECT_GT(grown, warm);
  EXPECT_EQ(grown, warm + 4);
  a->text = "Bank 1,234";
  world.Frame();
  // Returning to the earlier text adds nothing; b has shown the same digits throughout.
  EXPECT_EQ(engine::Font::rasterisedGlyphs(), grown);
  (void)b;
}

}  // namespace
