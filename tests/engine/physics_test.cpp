// Box colliders and ray casts: boxes follow their transforms, layer masks and
// enable flags select, the nearest hit wins.
#include <gtest/gtest.h>

#include "engine/scene/layer_mask.h"
#include "engine/input/physics.h"
#include "tests/support/test_world.h"

namespace {

using engine::Physics;
using engine::Physics2D;
using engine::Ray;
using testing_support::TestWorld;

class PhysicsTest : public ::testing::Test {
 protected:
  engine::BoxCollider* Box(glm::vec3 at, glm::vec3 size = glm::vec3(1), int layer = 0) {
    auto* go = world.scene().CreateObject("box");
    go->transform().localPosition = at;
    go->layer = layer;
    auto* c = go->AddComponent<engine::BoxCollider>();
    c->size = size;
    return c;
  }
  engine::BoxCollider2D* Box2D(glm::vec3 at, glm::vec2 size = glm::vec2(1), int layer = 0) {
    auto* go = world.scene().CreateObject("box2d");
    go->transform().localPosition = at;
    go->layer = layer;
    auto* c = go->AddComponent<engine::BoxCollider2D>();
    c->size = size;
    return c;
  }
  TestWorld world;
};

const Ray kForward{{0, 0, -10}, {0, 0, 1}};

TEST_F(PhysicsTest, RaycastFindsTheNearestBoxWithinReach) {
  auto* far = Box({0, 0, 5});
  auto* near = Box({0, 0, 2});
  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kForward, 100.0f, engine::LayerMask::kAll, &hit));
  EXPECT_EQ(hit.collider, near);
  EXPECT_NEAR(hit.distance, 11.5f, 1e-4f);
  EXPECT_NEAR(hit.point.z, 1.5f, 1e-4f);

  EXPECT_FALSE(Physics::Raycast(kForward, 11.0f));  // not far enough
  near->SetEnabled(false);
  ASSERT_TRUE(Physics::Raycast(kForward, 100.0f, engine::LayerMask::kAll, &hit));
  EXPECT_EQ(hit.collider, far);
  far->gameObject().SetActive(false);
  EXPECT_FALSE(Physics::Raycast(kForward));
}

TEST_F(PhysicsTest, RaycastHonoursTheLayerMask) {
  const int cylinder = engine::LayerMask::Define("testCylinder");
  ASSERT_GE(cylinder, 8);
  EXPECT_EQ(engine::LayerMask::Define("testCylinder"), cylinder);
  Box({0, 0, 0}, glm::vec3(1), 0);
  auto* wheel = Box({0, 0, 4}, glm::vec3(1), cylinder);
  Box({0, 0, -2}, glm::vec3(1), 2);  // "Ignore Raycast": skipped by the default mask
  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kForward, 100.0f, engine::LayerMask::GetMask({"testCylinder"}), &hit));
  EXPECT_EQ(hit.collider, wheel);
  ASSERT_TRUE(Physics::Raycast(kForward, 100.0f, engine::kDefaultRaycastLayers, &hit));
  EXPECT_NEAR(hit.point.z, -0.5f, 1e-4f);
  EXPECT_EQ(engine::LayerMask::GetMask({"no such layer"}), 0);
}

TEST_F(PhysicsTest, TurnedAndScaledBoxesAreTestedInTheirOwnSpace) {
  // A long thin box, turned 90 degrees about z: it now reaches along y.
  auto* bar = Box({0, 0, 0}, {4, 0.2f, 1});
  bar->transform().SetLocalEulerAngles({0, 0, 90});
  EXPECT_TRUE(Physics::Raycast({{0, 1.8f, -10}, {0, 0, 1}}));
  EXPECT_FALSE(Physics::Raycast({{1.8f, 0, -10}, {0, 0, 1}}));
  // Scaled by its parent, with an offset centre.
  auto* parent = world.scene().CreateObject("parent");
  parent->transform().localPosition = {10, 0, 0};
  parent->transform().localScale = {3, 3, 3};
  bar->transform().SetParent(&parent->transform(), false);
  bar->center = {1, 0, 0};  // local: 3 world units up once turned and scaled
  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({{10, 8.9f, -10}, {0, 0, 2}}, 100.0f, engine::LayerMask::kAll, &hit));
  EXPECT_NEAR(hit.distance, 8.5f, 1e-3f);  // the box is 3 deep, from z -1.5
  EXPECT_FALSE(Physics::Raycast({{10, 9.1f, -10}, {0, 0, 1}}));
  const engine::Bounds b = bar->bounds();
  EXPECT_NEAR(b.min().y, -3.0f, 1e-4f);
  EXPECT_NEAR(b.max().y, 9.0f, 1e-4f);
}

TEST_F(PhysicsTest, RaysFromInsideOrOfNoLengthMiss) {
  Box({0, 0, 0}, glm::vec3(2));
  EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}));
  EXPECT_FALSE(Physics::Raycast({{0, 0, -10}, {0, 0, 0}}));
  auto* flat = Box({5, 0, 0});
  flat->transform().localScale = {1, 0, 1};
  EXPECT_FALSE(Physics::Raycast({{5, 0, -10}, {0, 0, 1}}));
}

TEST_F(PhysicsTest, OverlapPointPicksTheLowestZAndFollowsTurns) {
  auto* back = Box2D({0, 0, 2}, {2, 2});
  auto* front = Box2D({0, 0, -1}, {2, 2});
  EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0.9f}), front);
  front->SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0.9f}), back);
  EXPECT_EQ(Physics2D::OverlapPoint({1.1f, 0}), nullptr);

  // A square turned 45 degrees: its corner now points along x.
  auto* diamond = Box2D({10, 0, 0}, {2, 2});
  diamond->transform().SetLocalEulerAngles({0, 0, 45});
  EXPECT_EQ(Physics2D::OverlapPoint({11.35f, 0}), diamond);
  EXPECT_EQ(Physics2D::OverlapPoint({10.9f, 0.9f}), nullptr);
  diamond->offset = {1, 0};  // moves along its own turned x axis
  EXPECT_EQ(Physics2D::OverlapPoint({10.7f + 0.7f, 0.7f + 0.7f}), diamond);
  EXPECT_EQ(Physics2D::OverlapPoint({11.35f, 0}, 1 << 4), nullptr);  // another layer only
}

TEST_F(PhysicsTest, RayIntersectionCrossesEachBoxPlane) {
  Box2D({0, 0, 3}, {3, 3});
  auto* nearer = Box2D({0.4f, 0, 1}, {1, 1});
  const auto hit = Physics2D::GetRayIntersection(kForward);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, nearer);
  EXPECT_NEAR(hit.distance, 11.0f, 1e-4f);
  // A slanted ray meets each plane at a different x.
  const Ray slant{{0, 0, -10}, glm::normalize(glm::vec3(0.1f, 0, 1))};
  const auto far = Physics2D::GetRayIntersection(slant);
  ASSERT_TRUE(far);
  EXPECT_NE(far.collider, nearer);  // at z 1 the ray is at x 1.1, past the nearer box
  EXPECT_NEAR(far.point.x, 1.3f, 1e-3f);
  EXPECT_FALSE(Physics2D::GetRayIntersection(kForward, 5.0f));
  EXPECT_FALSE(Physics2D::GetRayIntersection({{0, 0, -10}, {1, 0, 0}}));  // along the planes
}

}  // namespace
