// The 2D bodies: a throw follows its parabola at any frame rate, kinematic bodies
// ignore gravity and forces, and a body that leaves the simulation comes back at rest.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics2d/physics_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "tests/support/test_world.h"

namespace {

using engine::Physics2D;
using engine::Rigidbody2D;

struct Throw {
  int fps;
};

class ThrowTest : public ::testing::TestWithParam<Throw> {};

// Pushed once in the force mode from rest: the step's velocity change is
// force / mass × 0.02 s, then gravity × scale bends it into the closed form
// p(t) = v0 t + a t² / 2, t counted in whole fixed steps since the push.
TEST_P(ThrowTest, LandsWhereTheClosedFormSays) {
  testing_support::TestWorld world(GetParam().fps);
  engine::GameObject* coin = world.scene().CreateObject("coin");
  coin->transform().localPosition = {1.0f, -4.0f, 3.0f};
  auto* body = coin->AddComponent<Rigidbody2D>();
  body->mass = 0.4f;
  body->gravityScale = 2.5f;
  const glm::vec2 force{120.0f, 600.0f};
  world.Frame();  // the first frame has no time: nothing moves
  EXPECT_EQ(coin->transform().localPosition, glm::vec3(1.0f, -4.0f, 3.0f));
  body->AddForce(force);

  const glm::vec2 v0 = force / 0.4f * 0.02f;  // (6, 30) units a second
  const glm::vec2 a = Physics2D::gravity * 2.5f;
  const float frame = 1.0f / static_cast<float>(GetParam().fps);
  float worst = 0.0f;
  for (int n = 1; n <= GetParam().fps * 2; ++n) {
    world.Frame();
    // Every whole step the frames have covered has run, and no more.
    const float t = std::floor(static_cast<float>(n) * frame / 0.02f + 1e-3f) * 0.02f;
    const glm::vec2 expected = glm::vec2(1.0f, -4.0f) + v0 * t + 0.5f * a * t * t;
    const glm::vec3 p = coin->transform().localPosition;
    worst = std::max(worst, glm::length(glm::vec2(p) - expected));
    EXPECT_FLOAT_EQ(p.z, 3.0f);
  }
  EXPECT_LT(worst, 1e-3f);
  // After two seconds: 100 steps whatever the frame rate.
  EXPECT_NEAR(body->velocity.x, v0.x, 1e-4f);
  EXPECT_NEAR(body->velocity.y, v0.y + a.y * 2.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, ThrowTest, ::testing::Values(Throw{30}, Throw{60}, Throw{144}),
                         [](const auto& info) { return std::to_string(info.param.fps) + "fps"; });

TEST(Rigidbody2DTest, KinematicBodiesIgnoreGravityAndForcesButKeepTheirVelocity) {
  testing_support::TestWorld world(50);
  engine::GameObject* go = world.scene().CreateObject("body");
  auto* body = go->AddComponent<Rigidbody2D>();
  body->SetKinematic(true);
  body->velocity = {2.0f, 0.0f};
  body->AddForce({0.0f, 1000.0f});
  body->AddForce({0.0f, 1000.0f}, engine::ForceMode2D::Impulse);
  world.Frames(51);  // one second of steps after the first, empty frame
  EXPECT_NEAR(go->transform().localPosition.x, 2.0f, 1e-4f);
  EXPECT_FLOAT_EQ(go->transform().localPosition.y, 0.0f);

  // Switched to dynamic it falls; an impulse changes the velocity at once.
  body->SetKinematic(false);
  body->AddForce({0.0f, 10.0f}, engine::ForceMode2D::Impulse);
  EXPECT_FLOAT_EQ(body->velocity.y, 10.0f);
  world.Frames(50);
  EXPECT_NEAR(body->velocity.y, 10.0f - 9.81f, 1e-3f);
}

TEST(Rigidbody2DTest, ABodyThatLeavesComesBackAtRestAndSpinsAboutZ) {
  testing_support::TestWorld world(50);
  engine::GameObject* go = world.scene().CreateObject("body");
  auto* body = go->AddComponent<Rigidbody2D>();
  body->gravityScale = 0.0f;
  body->angularVelocity = 90.0f;
  world.Frames(51);
  EXPECT_NEAR(go->transform().localEulerAngles().z, 90.0f, 0.05f);

  body->velocity = {3.0f, 4.0f};
  body->AddForce({50.0f, 0.0f});
  go->SetActive(false);
  EXPECT_EQ(Physics2D::bodyCount(), 0u);
  const glm::vec3 parked = go->transform().localPosition;
  world.Frames(10);
  EXPECT_EQ(go->transform().localPosition, parked);
  go->SetActive(true);
  EXPECT_EQ(body->velocity, glm::vec2(0.0f));
  EXPECT_EQ(body->angularVelocity, 0.0f);
  world.Frames(10);
  EXPECT_EQ(go->transform().localPosition, parked);  // the force was dropped with it

  world.scene().Destroy(go);
  world.Frame();
  EXPECT_EQ(Physics2D::bodyCount(), 0u);
}

TEST(Rigidbody2DTest, AChildBodyMovesInWorldSpaceUnderAMovedParent) {
  testing_support::TestWorld world(50);
  engine::GameObject* parent = world.scene().CreateObject("spawner");
  parent->transform().localPosition = {0.0f, -11.0f, -20.0f};
  engine::GameObject* go = world.scene().CreateObject("coin", &parent->transform());
  auto* body = go->AddComponent<Rigidbody2D>();
  body->gravityScale = 0.0f;
  body->velocity = {0.0f, 5.0f};
  world.Frames(51);
  EXPECT_NEAR(go->transform().position().y, -6.0f, 1e-4f);
  EXPECT_FLOAT_EQ(go->transform().position().z, -20.0f);
}

}  // namespace
