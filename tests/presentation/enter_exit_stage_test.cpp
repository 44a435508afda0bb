// The stage tween: its sequence, its timing rules and its owner reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "presentation/enter_exit_stage.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::EnterExitStage;

// Records the owner reports.
class Owner : public engine::Component {
 public:
  // Kept in order of arrival, so a test can check the sequence and also that nothing was reported
  // twice.
  std::vector<std::string> reports;
  // The tween reaches its owner by method name, so this string must match the one it sends. The
  // argument tells which end was reached.
  void Awake() override {
    RegisterMethod("EnterExitStageCallback", [this](const std::string& t) { reports.push_back(t); });
  }
};

// Holds a sprite that moves from x = 0, transparent, to x = 10, opaque, so its x position shows
// directly how far the blend has come.
class Tween : public ::testing::Test {
 protected:
  // The order matters: the fixed step comes before the first frame, and that frame is used up
  // before any tween starts, so every later frame counts as 0.1 s. The sprite is added before the
  // tween, which needs a renderer to colour.
  Tween() {
    world.backend().SetFixedStep(0.1);  // exact tenths of a second
    world.Frame();                      // the first frame of a world has no elapsed time
    owner = world.scene().CreateObject("owner")->AddComponent<Owner>();
    engine::GameObject* go = world.scene().CreateObject("thing");
    sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->color = {0.2f, 0.4f, 0.6f, 1.0f};
    tween = go->AddComponent<EnterExitStage>();
    tween->owner = &owner->gameObject();
    tween->SetStartConditions({0, 0, 0}, glm::quat(1, 0, 0, 0), glm::vec3(1), {1, 1, 1, 0});
    tween->SetEndConditions({10, 0, 0}, glm::quat(1, 0, 0, 0), glm::vec3(1), {1, 1, 1, 1});
    // The flags follow the order of the conditions: the first moves the position, the second
    // turns, the fourth blends the colour. The fifth flag of the hide call destroys the object at
    // the end.
    tween->SetBooleanConditionsForShow(true, false, false, true);
    tween->SetBooleanConditionsForHide(true, false, false, true, false);
    // Without easing the factor is elapsed time over total time, which keeps the expected
    // positions simple fractions.
    tween->slowIn = tween->slowOut = false;
  }
  float X() const { return tween->transform().position().x; }

  testing_support::TestWorld world;
  Owner* owner = nullptr;
  engine::SpriteRenderer* sprite = nullptr;
  EnterExitStage* tween = nullptr;
};

// The times are wait, enter, show and exit. 0.45 and 0.25 lie between tenths, so float rounding
// cannot shift a phase change to another frame. After 0.2 s x is 10 x 0.2 / 0.45, about 4.44. The
// last report comes when the exit ends, even though the destroy flag is off, and its spelling must
// match exactly.
TEST_F(Tween, RunsEnterShowExitAndReportsBothEnds) {
  tween->SetMaxBlendTime(0.0f, 0.45f, 0.25f, 0.45f);
  tween->Show();
  EXPECT_EQ(X(), 0.0f);
  EXPECT_EQ(tween->gameState, EnterExitStage::ENTER);
  world.Frames(2);  // 0.2 s of 0.45
  EXPECT_NEAR(X(), 10.0f * 0.2f / 0.45f, 1e-4f);
  world.Frames(3);  // 0.5 s: entered
  EXPECT_EQ(tween->gameState, EnterExitStage::SHOW_AND_WAIT);
  EXPECT_EQ(X(), 10.0f);
  EXPECT_EQ(owner->reports, std::vector<std::string>{"onStage"});
  world.Frames(3);  // shown 0.3 s > 0.25
  EXPECT_EQ(tween->gameState, EnterExitStage::EXIT);
  world.Frames(5);
  EXPECT_EQ(tween->gameState, EnterExitStage::HIDE);
  EXPECT_FALSE(sprite->enabled());
  EXPECT_EQ(owner->reports, (std::vector<std::string>{"onStage", "destoyed"}));
}

// Two frames are 0.2 s of 0.4 s. The linear factor is then 0.5, and the eased one is 0.875, which
// is 1 - 0.5 cubed: fast at first and slow near the end.
TEST_F(Tween, EaseFactorsAtHalfTime) {
  struct Case {
    bool slow;
    float expected;
  };
  for (const Case c : {Case{true, 0.875f}, Case{false, 0.5f}}) {
    tween->slowIn = tween->slowOut = c.slow;
    tween->SetMaxBlendTime(0.0f, 0.4f, -1.0f, 0.4f);
    tween->Show();
    world.Frames(2);
    EXPECT_NEAR(tween->factor, c.expected, 1e-4f) << "enter, slow " << c.slow;
    // Cuts the enter short at its half. The exit counts its time from zero again, so two more
    // frames are once more half time.
    tween->Hide();
    world.Frames(2);
    EXPECT_NEAR(tween->factor, c.expected, 1e-4f) << "exit, slow " << c.slow;
  }
}

// A zero enter time must not be divided by. Show itself reports nothing; the arrival, with its
// full colour and its report, belongs to the first frame after it.
TEST_F(Tween, EnterTimeZeroArrivesOnTheFirstFrame) {
  tween->SetMaxBlendTime(0.0f, 0.0f, -1.0f, 1.0f);
  tween->Show();
  EXPECT_TRUE(owner->reports.empty());
  world.Frame();
  EXPECT_EQ(owner->reports, std::vector<std::string>{"onStage"});
  EXPECT_EQ(sprite->color.a, 1.0f);
  world.Frames(30);  // a negative show time holds until Hide
  EXPECT_EQ(tween->gameState, EnterExitStage::SHOW_AND_WAIT);
}

// An interrupted phase does not continue from where it was. After 0.3 s of a 1 s enter x would be
// near 3, yet Hide puts it at 10, and the later Show puts it back at 0. Neither phase reaches its
// end, so the owner hears nothing.
TEST_F(Tween, ShowAndHideInterruptEachOther) {
  tween->SetMaxBlendTime(0.0f, 1.0f, -1.0f, 1.0f);
  tween->Show();
  world.Frames(3);
  tween->Hide();  // during ENTER: from the end state, without "onStage"
  EXPECT_EQ(X(), 10.0f);
  EXPECT_EQ(tween->gameState, EnterExitStage::EXIT);
  world.Frames(3);
  tween->Show();  // during EXIT: back to the start state
  EXPECT_EQ(X(), 0.0f);
  EXPECT_EQ(tween->gameState, EnterExitStage::ENTER);
  EXPECT_TRUE(owner->reports.empty());
}

// The wait is taken out of the show time: 0.5 - 0.2 leaves 0.3 s on stage. That result must live
// apart from maxShowTime and maxWaitOffsetTime, or each further Show would get a shorter stay and
// no wait.
TEST_F(Tween, AWaitShortensOnlyThisShowAndKeepsTheConfiguredTimes) {
  tween->SetMaxBlendTime(0.2f, 0.0f, 0.5f, 0.0f);
  tween->Show();
  EXPECT_EQ(tween->gameState, EnterExitStage::WAIT_BEFORE_START);
  world.Frames(3);  // wait over, entered at once
  world.Frame();
  EXPECT_EQ(tween->gameState, EnterExitStage::SHOW_AND_WAIT);
  EXPECT_NEAR(tween->currentShowTime(), 0.3f, 1e-5f);
  EXPECT_EQ(tween->maxWaitOffsetTime, 0.2f);
  EXPECT_EQ(tween->maxShowTime, 0.5f);
  // 0.6 s covers the remaining 0.3 s and the exit of zero length.
  world.Frames(6);
  EXPECT_EQ(tween->gameState, EnterExitStage::HIDE);
  // A later show waits again.
  tween->Show();
  EXPECT_EQ(tween->gameState, EnterExitStage::WAIT_BEFORE_START);
}

TEST_F(Tween, AWaitWithShowUntilHideStaysOnStage) {
  // Counting the wait against "until Hide" would make it leave at once.
  tween->SetMaxBlendTime(0.2f, 0.0f, -1.0f, 0.0f);
  tween->Show();
  // Two seconds, ten times the wait, with the tween still on stage.
  world.Frames(20);
  EXPECT_EQ(tween->gameState, EnterExitStage::SHOW_AND_WAIT);
}

// Only 0.1 s of the 1 s wait has passed, so the object has not entered yet. Hide still goes
// through the exit from x = 10, and the configured times are left as they were.
TEST_F(Tween, HideDuringTheWaitLeavesFromTheEndState) {
  tween->SetMaxBlendTime(1.0f, 0.5f, 2.0f, 0.5f);
  tween->Show();
  world.Frame();
  tween->Hide();
  EXPECT_EQ(X(), 10.0f);
  EXPECT_EQ(tween->gameState, EnterExitStage::EXIT);
  EXPECT_EQ(tween->maxWaitOffsetTime, 1.0f);
  EXPECT_EQ(tween->maxShowTime, 2.0f);
}

// Kill reports at once, before any frame, while the object itself is checked a frame later.
TEST_F(Tween, KillWithDestroyReportsAndRemovesTheObject) {
  tween->SetBooleanConditionsForHide(false, false, false, true, true);
  // The reference turns false when its object is destroyed, so it can be tested where the raw
  // tween pointer could not.
  engine::Ref<engine::GameObject> thing = &tween->gameObject();
  tween->Kill();
  EXPECT_EQ(owner->reports, std::vector<std::string>{"destoyed"});
  world.Frame();
  EXPECT_FALSE(thing);
}

TEST(TweenSelf, UnsetRotationsTurnNothing) {
  // A rotation blend between never-set rotations must stay a valid turn.
  testing_support::TestWorld world;
  world.Frame();
  engine::GameObject* go = world.scene().CreateObject("plain");
  EnterExitStage* tween = nullptr;
  {
    // Components added inside the scope start up when it closes, so the two flags are already
    // false by then and the rotations really stay unset.
    engine::Scene::BuildScope scope(world.scene());
    tween = go->AddComponent<EnterExitStage>();
    tween->useCurrentRotAsStartRot = tween->useCurrentRotAsEndRot = false;
  }
  tween->SetBooleanConditionsForShow(false, true, false, false);
  tween->SetMaxBlendTime(0.0f, 1.0f, -1.0f, 1.0f);
  tween->Show();
  world.Frames(5);
  const glm::quat q = go->transform().rotation();
  // A zero quaternion has length 0 and is no rotation, so the length is checked along with w,
  // which is 1 for no turn.
  EXPECT_NEAR(q.w, 1.0f, 1e-5f);
  EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
}

// The sprite's own alpha of 0.5 is ignored: the start colour gets 1 and the end colour 0, with the
// same red, green and blue. No frame is run, so these values are set as the scope closes.
TEST(TweenSelf, InitSelfTakesTheColourAtFullAlpha) {
  testing_support::TestWorld world;
  engine::GameObject* go = world.scene().CreateObject("self");
  EnterExitStage* tween = nullptr;
  {
    engine::Scene::BuildScope scope(world.scene());
    go->AddComponent<engine::SpriteRenderer>()->color = {0.2f, 0.4f, 0.6f, 0.5f};
    tween = go->AddComponent<EnterExitStage>();
    tween->initSelf = true;
  }
  EXPECT_EQ(tween->startColor, (engine::Color{0.2f, 0.4f, 0.6f, 1.0f}));
  EXPECT_EQ(tween->endColor, (engine::Color{0.2f, 0.4f, 0.6f, 0.0f}));
  EXPECT_EQ(tween->maxShowTime, 5.0f);
}

// The colour flag is on although there is nothing to colour. The blend must skip that part and
// still bring the position to x = 4.
TEST(TweenSelf, WithoutARendererOnlyTheTransformMoves) {
  testing_support::TestWorld world;
  world.Frame();
  engine::GameObject* go = world.scene().CreateObject("bare");
  auto* tween = go->AddComponent<EnterExitStage>();
  EXPECT_FALSE(tween->IsVisible());
  tween->SetEndConditions({4, 0, 0}, glm::quat(1, 0, 0, 0), glm::vec3(1), engine::Color::White());
  tween->SetBooleanConditionsForShow(true, false, false, true);
  tween->SetMaxBlendTime(0.0f, 0.0f, -1.0f, 0.0f);
  tween->Show();
  world.Frame();
  EXPECT_EQ(go->transform().position().x, 4.0f);
}

// With no sprite the colour is read from the mesh material, and it becomes the end colour. Show
// writes the start colour at once, so alpha is 0 before the first frame and 1 after it, as the
// enter time is zero.
TEST(TweenSelf, MaterialColourWhenTheRendererIsNoSprite) {
  testing_support::TestWorld world;
  world.Frame();
  engine::GameObject* go = world.scene().CreateObject("mesh");
  EnterExitStage* tween = nullptr;
  engine::MeshRenderer* mesh = nullptr;
  {
    engine::Scene::BuildScope scope(world.scene());
    mesh = go->AddComponent<engine::MeshRenderer>();
    mesh->material().color = {0.1f, 0.2f, 0.3f, 1.0f};
    tween = go->AddComponent<EnterExitStage>();
  }
  EXPECT_FALSE(tween->isSprite);
  EXPECT_EQ(tween->endColor, (engine::Color{0.1f, 0.2f, 0.3f, 1.0f}));
  tween->startColor = {0.1f, 0.2f, 0.3f, 0.0f};
  tween->SetMaxBlendTime(0.0f, 0.0f, -1.0f, 0.0f);
  tween->Show();
  EXPECT_EQ(mesh->material().color.a, 0.0f);
  world.Frame();
  EXPECT_EQ(mesh->material().color.a, 1.0f);
}

}  // namespace
