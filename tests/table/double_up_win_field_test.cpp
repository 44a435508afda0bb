// The double-up ladder: six fields made from the popup's template, their
// amounts, their stacking, their states and the blink, fade and pulse.
#include <gtest/gtest.h>

#include <string>

#include "content/content.h"
#include "content/double_up_content.h"
#include "core/data.h"
#include "core/post_man.h"
#include "core/renderer_color.h"
#include "engine/app/resources.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/text/text_mesh.h"
#include "table/double_up_manager.h"
#include "table/double_up_win_field.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::DoubleUpManager;
using brassmoor::DoubleUpWinField;

// Builds the ladder from the real popup template under a bare menu object, then drives the manager
// directly, without playing a gamble. The content must be registered before the template can be
// loaded, and the template must hang under the menu before CreateWinFields makes the fields from
// it.
class Ladder : public ::testing::Test {
 protected:
  void SetUp() override {
    content::RegisterAll();
    engine::Scene& scene = world.scene();
    world.postMan();
    scene.CreateObject("Data")->AddComponent<brassmoor::Data>();
    manager = scene.CreateObject("DoubleUpManager")->AddComponent<DoubleUpManager>();
    content::ConfigureDoubleUpManager(*manager);
    manager->wfcBg_oldWin = {0.3f, 0.2f, 0.1f, 1.0f};
    engine::GameObject* popup = scene.CreateObject("doubleUpMenu");
    engine::Resources::Instantiate(engine::Resources::Load(content::kWinFieldMould), &popup->transform());
    manager->menu = popup;
    manager->CreateWinFields();
    world.Frame();
  }
  DoubleUpWinField& Field(int id) const { return *manager->winFieldList[static_cast<size_t>(id)]; }
  // Every field gets the same base win and works out its own amount from its place. The update
  // then puts the ladder on step 1, with field 0 at stake.
  void Open(int64_t win) {
    for (int i = 0; i < 6; ++i) Field(i).Init(win);
    Update(1, false, false);
  }
  // `counter` counts steps from 1, while field ids start at 0: on step 3 the field at stake is
  // field 2.
  void Update(int counter, bool lose, bool finished) {
    manager->doubleCounter = counter;
    manager->UpdateWinFields(lose, finished);
  }
  engine::Color Bg(int id) const { return brassmoor::GetRendererColor(Field(id).background.get()); }

  testing_support::TestWorld world;
  DoubleUpManager* manager = nullptr;
};

TEST_F(Ladder, SixFieldsStackUpwardsEachLargerWithTheDoubledAmounts) {
  Open(1000);
  // Field i shows the win times 2 to the power i, so field 5 shows 1,000 × 32. Its scale is 1.5.
  const char* texts[] = {"1,000", "2,000", "4,000", "8,000", "16,000", "32,000"};
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(manager->winFieldList[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(Field(i).gameObject().name, "winField_" + std::to_string(i));
    EXPECT_EQ(Field(i).number->text, texts[i]);
    EXPECT_FLOAT_EQ(Field(i).transform().localScale.x, 1.0f + 0.1f * static_cast<float>(i));
    if (i == 0) continue;
    const auto below = Field(i - 1).background->bounds();
    const auto here = Field(i).background->bounds();
    // Measured between the drawn bounds, so the gap must stay 0.05 although each field is larger
    // than the one below.
    EXPECT_NEAR(here.min().y - below.max().y, 0.05f, 1e-3f) << i;
    EXPECT_GT(here.size().x, below.size().x) << i;
  }
}

TEST_F(Ladder, OnlyTheBottomNumberNarrowsFromAMillion) {
  Open(1000000);
  EXPECT_FLOAT_EQ(Field(0).number->transform().localScale.x, 0.85f);
  // Field 1 reads 2,000,000 here and still keeps its full width.
  EXPECT_FLOAT_EQ(Field(1).number->transform().localScale.x, 1.0f);
  Open(999999);
  EXPECT_FLOAT_EQ(Field(0).number->transform().localScale.x, 1.0f) << "a narrowed number widens again";
}

TEST_F(Ladder, AmountsFarBeyondTheFieldStayInsideTheirBox) {
  Open(int64_t{250000000000});  // the top field reads 8,000,000,000,000
  for (int i = 0; i < 6; ++i)
    EXPECT_LE(Field(i).number->bounds().size().x, Field(i).background->bounds().size().x) << i;
}

TEST_F(Ladder, StatesFollowTheStep) {
  using F = DoubleUpWinField;
  struct Case {
    int counter;
    int states[6];
  } cases[] = {
      {1, {F::WIN, F::NEXT_DOUBLEUP, F::UNSLECTED, F::UNSLECTED, F::UNSLECTED, F::UNSLECTED}},
      {3, {F::OLD_WIN, F::OLD_WIN, F::WIN, F::NEXT_DOUBLEUP, F::UNSLECTED, F::UNSLECTED}},
      {6, {F::OLD_WIN, F::OLD_WIN, F::OLD_WIN, F::OLD_WIN, F::OLD_WIN, F::WIN}},
  };
  Open(1000);
  for (const Case& c : cases) {
    // Only step 6 counts as finished. It has no field left to double into, so no NEXT_DOUBLEUP
    // appears there.
    Update(c.counter, false, c.counter == 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Field(i).gameState, c.states[i]) << "step " << c.counter << " field " << i;
  }
  // Still on step 6 from the last case, where field 0 is long won and no longer blinks.
  EXPECT_EQ(Bg(0), manager->wfcBg_oldWin);
}

TEST_F(Ladder, TheFieldAtStakeBlinksBetweenWinAndOldWin) {
  Open(1000);
  EXPECT_EQ(Bg(0), manager->wfcBg_win);
  EXPECT_EQ(Bg(1), manager->wfcBg_nextDoubleUp);
  // After about a second each blinking field has reached its other colour: field 0 went from win
  // to old win, field 1 from next double-up to win. The colour moves in steps, hence the
  // tolerance.
  world.Seconds(1.05f);  // one blink half
  EXPECT_NEAR(Bg(0).r, manager->wfcBg_oldWin.r, 0.03f);
  EXPECT_NEAR(Bg(1).r, manager->wfcBg_win.r, 0.03f);
  EXPECT_EQ(Bg(3), manager->wfcBg_unselected);
}

// The blink goes on while the player decides: it shows a new colour a few times
// a second, on both blinking fields in the same frames, so the screen is drawn
// that often and not at the frame rate.
TEST_F(Ladder, TheBlinkStepsAFewTimesASecondOnBothFieldsAtOnce) {
  Open(1000);
  int changes = 0;
  engine::Color was[2] = {Bg(0), Bg(1)};
  for (int frame = 0; frame < 60; ++frame) {  // 2 s
    world.Frame();
    const bool first = Bg(0) != was[0], second = Bg(1) != was[1];
    EXPECT_EQ(first, second) << "frame " << frame;
    // Counts a frame once, even though both fields change in it.
    changes += first || second;
    was[0] = Bg(0);
    was[1] = Bg(1);
  }
  // The bounds leave room for a step that falls just outside the 60 frames or shows no new colour.
  EXPECT_GE(changes, static_cast<int>(DoubleUpWinField::kBlinkStepsPerSecond * 2.0f) - 2);
  EXPECT_LE(changes, static_cast<int>(DoubleUpWinField::kBlinkStepsPerSecond * 2.0f) + 1);
}

TEST_F(Ladder, ALossFadesTheTopFieldFirst) {
  Open(1000);
  // Read before the loss is sent, since the fade overwrites it.
  const engine::Color borderBefore = brassmoor::GetRendererColor(Field(0).border.get());
  Update(1, true, false);
  world.Frame();
  // The border starts its fade from its own colour.
  EXPECT_NEAR(brassmoor::GetRendererColor(Field(0).border.get()).g, borderBefore.g, 0.05f);
  world.Seconds(0.2f);
  // About 0.23 s after the loss the top field is already black while the bottom one still shows
  // colour; by about 1.5 s the bottom one is black too, its number left dark grey.
  EXPECT_EQ(Bg(5), (engine::Color{0.0f, 0.0f, 0.0f, 1.0f}));
  EXPECT_GT(Bg(0).r, 0.05f);
  world.Seconds(1.25f);
  EXPECT_EQ(Bg(0), (engine::Color{0.0f, 0.0f, 0.0f, 1.0f}));
  EXPECT_EQ(brassmoor::GetRendererColor(Field(0).number.get()), (engine::Color{0.25f, 0.25f, 0.25f, 1.0f}));
}

TEST_F(Ladder, TheTopOfTheLadderPulsesTheTopField) {
  Open(1000);
  Update(6, false, true);
  const float base = Field(5).startScale.x;
  engine::Color before[6];
  for (int i = 0; i < 6; ++i) before[i] = Bg(i);
  // Starting values outside the scales expected here, so the first frame replaces both.
  float lo = 10.0f, hi = 0.0f;
  for (int i = 0; i < 45; ++i) {  // 1.5 s
    world.Frame();
    lo = std::min(lo, Field(5).transform().localScale.x);
    hi = std::max(hi, Field(5).transform().localScale.x);
  }
  EXPECT_NEAR(lo, base, 0.02f);
  // From a base of 1.5 the pulse peaks at 1.875. The 45 frames must hold both ends of it.
  EXPECT_NEAR(hi, base * 1.25f, 0.02f);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Bg(i), before[i]) << "no field blinks: " << i;
  // Opened again in mid-pulse, so the field's size may be anywhere between the two ends.
  Open(1000);
  EXPECT_EQ(Field(5).transform().localScale, Field(5).startScale) << "the next opening resets the size";
}

}  // namespace
