// The small effects: text outline, scrolling texture, spin, linked alpha and the colour flash.
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/screen.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "presentation/blend_me.h"
#include "presentation/link_alpha.h"
#include "presentation/rotate.h"
#include "presentation/text_outline.h"
#include "presentation/uv_animation_test.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::BlendMe;
using brassmoor::TextOutline;

// Every test here counts time in frames. The step is fixed at 0.02 s and the constructor uses up
// the frame that has no step, so N later frames advance a component by exactly N * 0.02 s.
// Dropping that first frame would shift every expected value by one step.
class SmallEffects : public ::testing::Test {
 protected:
  SmallEffects() {
    world.backend().SetFixedStep(0.02);
    world.Frame();  // the first frame of a run has no time step
  }
  testing_support::TestWorld world;
};

// The table also covers both sides of the range 0..7: index 8 comes round to up again, the same as
// 0, while -1 gives no offset at all. Diagonals are not normalised, so they lie further out than
// the straight directions.
TEST_F(SmallEffects, OutlineDirectionsGoClockwiseFromUp) {
  struct Case {
    int i;
    glm::vec3 offset;
  };
  const Case cases[] = {{0, {0, 1, 0}},  {1, {1, 1, 0}},   {2, {1, 0, 0}},  {3, {1, -1, 0}}, {4, {0, -1, 0}},
                        {5, {-1, -1, 0}}, {6, {-1, 0, 0}}, {7, {-1, 1, 0}}, {8, {0, 1, 0}},  {-1, {0, 0, 0}}};
  for (const Case& c : cases) EXPECT_EQ(TextOutline::GetOffset(c.i), c.offset) << c.i;
}

// The camera stands at z -10 so that the text at the origin has a screen position. The camera and
// pixel size are set before the closing frame, which lets the outline lay out its copies with
// them; each test starts from a finished outline.
class Outline : public SmallEffects {
 protected:
  Outline() {
    engine::GameObject* camObject = world.scene().CreateObject("Camera");
    camera = camObject->AddComponent<engine::Camera>();
    camObject->transform().localPosition = {0.0f, 0.0f, -10.0f};
    engine::GameObject* go = world.scene().CreateObject("title");
    text = go->AddComponent<engine::TextMesh>();
    text->text = "Brassmoor";
    auto material = std::make_shared<engine::Material>("font");
    material->color = {1.0f, 1.0f, 1.0f, 0.5f};
    text->sharedMaterial = material;
    outline = go->AddComponent<TextOutline>();
    outline->cam = camera;
    outline->pixelSize = 2.0f;
    world.Frame();
  }
  // Relies on the children being in direction order, so child i is the copy shifted by
  // GetOffset(i). Valid for 0..7 once a frame has run.
  engine::TextMesh* Copy(int i) const {
    return outline->transform().children()[static_cast<size_t>(i)]->gameObject().GetComponent<engine::TextMesh>();
  }
  engine::Camera* camera = nullptr;
  engine::TextMesh* text = nullptr;
  TextOutline* outline = nullptr;
};

TEST_F(Outline, CopiesFollowTheTextButNotTheObject) {
  ASSERT_EQ(outline->transform().children().size(), 8u);
  EXPECT_EQ(outline->meshRenderer.get(), text);
  EXPECT_EQ(text->sortingOrder, 1);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(Copy(i)->text, "Brassmoor");
    EXPECT_EQ(Copy(i)->sortingOrder, 0);
    const glm::vec3 screen = camera->WorldToScreenPoint(Copy(i)->transform().position());
    const glm::vec3 centre = camera->WorldToScreenPoint(text->transform().position());
    // The shift is measured in screen pixels, not world units: with pixelSize 2, copy 1 has to
    // appear 2 pixels right and 2 pixels up of the text.
    const glm::vec3 expected = TextOutline::GetOffset(i) * 2.0f;
    EXPECT_NEAR(screen.x - centre.x, expected.x, 1e-2f) << i;
    EXPECT_NEAR(screen.y - centre.y, expected.y, 1e-2f) << i;
  }
  const glm::vec3 before = Copy(3)->transform().position();
  text->transform().localPosition += glm::vec3(1.0f, 0.0f, 0.0f);
  world.Frames(2);
  EXPECT_EQ(Copy(3)->transform().position(), before + glm::vec3(1.0f, 0.0f, 0.0f))
      << "an unchanged text is not rebuilt: the copies ride along as children";
  text->text = "Brass";
  world.Frame();
  EXPECT_EQ(Copy(3)->text, "Brass");
  EXPECT_EQ(outline->lastText, "Brass");
}

// Each new text forces a rebuild, three in all. The 0.5 must be applied once, however often that
// happens: multiplying it in at each rebuild would leave 0.125. The product of vertex and material
// alpha is checked because either one may carry the value.
TEST_F(Outline, CopiesTakeTheTextMaterialsAlphaOnce) {
  for (const char* t : {"one", "two", "three"}) {
    text->text = t;
    world.Frame();
  }
  for (int i = 0; i < 8; ++i) {
    EXPECT_FLOAT_EQ(Copy(i)->color.a * Copy(i)->materialColor().a, 0.5f) << i;
    EXPECT_EQ(outline->outlineColor.a, 1.0f);
  }
  EXPECT_EQ(text->materialColor().a, 0.5f) << "the text's own material is untouched";
}

// With pixelSize 2, the large screen gives 4 only while resolutionDependant is set; the flag alone
// changes nothing at 768x1024.
TEST_F(Outline, WidthDoublesOnlyAboveTheResolution) {
  struct Case {
    int width, height;
    bool dependant;
    float pixels;
  };
  const Case cases[] = {{1080, 1920, true, 4.0f}, {768, 1024, true, 2.0f}, {1080, 1920, false, 2.0f}};
  for (const Case& c : cases) {
    engine::Screen::SetSize(c.width, c.height);
    outline->resolutionDependant = c.dependant;
    EXPECT_EQ(outline->Width(), c.pixels) << c.width << "x" << c.height;
  }
}

// Creating the eight copies does not depend on the camera, only placing them does.
TEST_F(Outline, MissingCameraPlacesNothing) {
  engine::GameObject* go = world.scene().CreateObject("bare");
  go->AddComponent<engine::TextMesh>()->text = "x";
  auto* bare = go->AddComponent<TextOutline>();
  world.Frame();
  EXPECT_EQ(bare->transform().children().size(), 8u);
  EXPECT_EQ(bare->lastText, "");
}

TEST_F(SmallEffects, TextureScrollsLeftAndWrapsAtZero) {
  // At 0.25 s a frame and 0.5 a second the offset drops by 0.125 each frame, a step that floats
  // hold exactly.
  world.backend().SetFixedStep(0.25);
  engine::GameObject* go = world.scene().CreateObject("strip");
  auto* sprite = go->AddComponent<engine::SpriteRenderer>();
  auto* uv = go->AddComponent<brassmoor::UVAnimationTest>();
  world.Frame();
  EXPECT_EQ(uv->uvOffset.x, 2.0f) << "0 - 0.125 wraps to 2 in the first frame";
  // 16 * 0.125 = 2 brings the offset from 2 down to 0 without a wrap, since only a value below
  // zero jumps back. One more scrolled frame would show as 2, which makes the hidden check below
  // decisive.
  world.Frames(16);  // 4 s at 0.5 a second
  EXPECT_NEAR(uv->uvOffset.x, 0.0f, 1e-5f);
  EXPECT_NEAR(sprite->material().GetTextureOffset("_MainTex").x, 0.0f, 1e-5f);
  sprite->SetEnabled(false);
  world.Frame();
  EXPECT_NEAR(uv->uvOffset.x, 0.0f, 1e-5f) << "a hidden renderer does not scroll";

  engine::GameObject* parent = world.scene().CreateObject("light3");
  engine::GameObject* child = world.scene().CreateObject("glow", &parent->transform());
  // The renderer is hidden before the first frame, so no scrolling disturbs the starting offset.
  // The 3 in the parent's name becomes id 2, and that id starts the offset at 0.2.
  child->AddComponent<engine::SpriteRenderer>()->SetEnabled(false);
  auto* byId = child->AddComponent<brassmoor::UVAnimationTest>();
  byId->idFromParent = byId->offsetById = true;
  world.Frame();
  EXPECT_EQ(byId->id, 2);
  EXPECT_FLOAT_EQ(byId->uvOffset.x, 0.2f);
}

TEST_F(SmallEffects, SpinsAboutItsZAxis) {
  engine::GameObject* go = world.scene().CreateObject("coin");
  auto* rotate = go->AddComponent<brassmoor::Rotate>();
  // A random starting angle would hide the 10 degrees expected from 0.2 s of turning.
  rotate->randomStart = false;
  world.Frames(10);  // 0.2 s at 50 degrees a second
  EXPECT_NEAR(go->transform().localEulerAngles().z, 10.0f, 1e-3f);

  engine::GameObject* other = world.scene().CreateObject("coin2");
  auto* random = other->AddComponent<brassmoor::Rotate>();
  // With no speed, the angle read after the frame is the random start alone.
  random->speed = 0.0f;
  world.Frame();
  const float z = other->transform().localEulerAngles().z;
  EXPECT_GE(z, 0.0f);
  EXPECT_LE(z, 360.0f);
}

// Only alpha is taken from the board, and from its material's colour; the shine keeps its own red,
// green and blue.
TEST_F(SmallEffects, LinkedSpriteFollowsVisibilityAndAlpha) {
  engine::GameObject* parent = world.scene().CreateObject("board");
  auto* board = parent->AddComponent<engine::SpriteRenderer>();
  board->material().color = {1.0f, 1.0f, 1.0f, 0.3f};
  engine::GameObject* go = world.scene().CreateObject("shine");
  auto* shine = go->AddComponent<engine::SpriteRenderer>();
  shine->color = {0.2f, 0.4f, 0.6f, 1.0f};
  auto* link = go->AddComponent<brassmoor::LinkAlpha>();
  link->parentObject = parent;
  world.Frame();
  EXPECT_EQ(shine->color, (engine::Color{0.2f, 0.4f, 0.6f, 0.3f}));
  board->SetEnabled(false);
  world.Frame();
  EXPECT_FALSE(shine->enabled());
  // The link has to keep running while its own sprite is hidden, or the shine could never come
  // back.
  board->SetEnabled(true);
  board->material().color.a = 0.9f;
  world.Frame();
  EXPECT_TRUE(shine->enabled());
  EXPECT_FLOAT_EQ(shine->color.a, 0.9f);
}

// The object starts inactive, as it is between flashes. No test activates it, so a flash that runs
// shows that Init did.
class Flash : public SmallEffects {
 protected:
  Flash() {
    engine::GameObject* root = world.scene().CreateObject("Canvas");
    root->AddComponent<engine::Canvas>();
    engine::GameObject* go = engine::canvas::Element(world.scene(), root, "blend");
    image = go->AddComponent<engine::Image>();
    blend = go->AddComponent<BlendMe>();
    go->SetActive(false);
    world.Frame();
  }
  engine::Image* image = nullptr;
  BlendMe* blend = nullptr;
};

TEST_F(Flash, RisesHoldsFallsAndSwitchesOff) {
  const engine::Color start = {0.0f, 0.0f, 0.0f, 1.0f}, end = {0.2f, 0.4f, 0.0f, 0.25f};
  blend->Init(start, end);
  EXPECT_EQ(image->color.a, 0.0f);
  world.Frame();  // 0.02 of 0.06 s in: 1 - (2/3)^3 of the peak
  EXPECT_NEAR(image->color.a, 0.5f * (1.0f - 8.0f / 27.0f), 1e-4f);
  // The whole flash lasts 0.36 s: 0.06 rising, 0.1 holding and 0.2 fading. After one frame red is
  // 0.2 * 0.02 / 0.36, about 0.011.
  EXPECT_NEAR(image->color.r, 0.2f * 0.02f / 0.36f, 1e-4f) << "the colour moves over the whole flash";
  world.Frames(2);  // 0.06 s: at the peak
  EXPECT_NEAR(image->color.a, 0.5f, 1e-5f);
  world.Frames(5);  // holding
  EXPECT_NEAR(image->color.a, 0.5f, 1e-5f);
  world.Frames(5);  // 0.1 s into the fade out: 1 - 0.5^3 of the peak
  EXPECT_NEAR(image->color.a, 0.5f * (1.0f - 0.125f), 0.04f);
  EXPECT_TRUE(blend->gameObject().activeSelf());
  // This makes 21 frames, or 0.42 s, past the end at 0.36 s. The object is then off, with the
  // colour left at its end value.
  world.Frames(8);
  EXPECT_FALSE(blend->gameObject().activeSelf());
  EXPECT_NEAR(image->color.a, 0.0f, 1e-5f);
  EXPECT_NEAR(image->color.g, 0.4f, 1e-5f);
}

// Five frames put the flash at 0.1 s, inside the hold. A restart would bring gesamtTime back to
// 0.02 after the next frame; instead it goes on to 0.12 with the new colours.
TEST_F(Flash, InitDuringAFlashOnlyChangesTheColours) {
  blend->Init(engine::Color::Black(), engine::Color::White());
  world.Frames(5);
  const float elapsed = blend->gesamtTime;
  blend->Init(engine::Color::White(), engine::Color::Black());
  world.Frame();
  EXPECT_NEAR(blend->gesamtTime, elapsed + 0.02f, 1e-5f);
  EXPECT_EQ(blend->startColor, engine::Color::White());
}

}  // namespace
