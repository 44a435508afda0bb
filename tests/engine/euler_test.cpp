// The rotation conventions: Euler angles applied z, then x, then y (about the
// world axes), y up and z into the screen; angles read back in 0..360 with x
// folded into [-90, 90].
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace {

using engine::Transform;

void ExpectVec(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps) << "x";
  EXPECT_NEAR(a.y, b.y, eps) << "y";
  EXPECT_NEAR(a.z, b.z, eps) << "z";
}

TEST(EulerTest, SingleAxisTurnsFollowTheConventions) {
  struct Case {
    glm::vec3 euler;
    glm::vec3 vector;
    glm::vec3 turned;
  };
  const Case cases[] = {
      {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},   // y: forward turns to the right
      {{90, 0, 0}, {0, 1, 0}, {0, 0, 1}},   // x: up tips away from the viewer
      {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},   // z: right turns up
      {{90, 90, 0}, {0, 1, 0}, {1, 0, 0}},  // x first, then y
      {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},  // z first, then y leaves up alone
      {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},  // z first, then x
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
    ExpectVec(Transform::QuatFromEuler(c.euler) * c.vector, c.turned);
  }
}

TEST(EulerTest, AnglesReadBackInTheirRanges) {
  struct Case {
    glm::vec3 in;
    glm::vec3 out;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},         {{30, 45, 60}, {30, 45, 60}},    {{-30, 0, 0}, {330, 0, 0}},
      {{0, -90, 0}, {0, 270, 0}},     {{0, 0, -45}, {0, 0, 315}},      {{400, 0, 0}, {40, 0, 0}},
      {{120, 0, 0}, {60, 180, 180}},  {{180, 180, 0}, {0, 0, 180}},    {{-60, 200, 10}, {300, 200, 10}},
      {{300, 10, 20}, {300, 10, 20}}, {{89, 10, 350}, {89, 10, 350}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
    ExpectVec(Transform::EulerFromQuat(Transform::QuatFromEuler(c.in)), c.out, 2e-3f);
  }
}

TEST(EulerTest, StraightUpOrDownKeepsTheRotation) {
  // At x = ±90 the y and z turns share one axis: the reading puts it all into y.
  for (glm::vec3 in : {glm::vec3(90, 30, 0), glm::vec3(90, 0, 30), glm::vec3(-90, 20, 45)}) {
    SCOPED_TRACE(testing::Message() << in.x << "," << in.y << "," << in.z);
    const glm::quat q = Transform::QuatFromEuler(in);
    const glm::vec3 out = Transform::EulerFromQuat(q);
    EXPECT_NEAR(out.z, 0.0f, 1e-3f);
    const glm::quat back = Transform::QuatFromEuler(out);
    for (glm::vec3 v : {glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)}) ExpectVec(back * v, q * v, 2e-3f);
  }
}

TEST(EulerTest, WorldAnglesComposeThroughParents) {
  engine::Scene scene;
  engine::GameObject* parent = scene.CreateObject("parent");
  engine::GameObject* child = scene.CreateObject("child", &parent->transform());
  parent->transform().SetLocalEulerAngles({0, 90, 0});
  child->transform().SetLocalEulerAngles({30, 0, 0});
  ExpectVec(child->transform().eulerAngles(), {30, 90, 0}, 1e-3f);
  // A world angle set on the child keeps its parent's turn out of its local one.
  child->transform().SetEulerAngles({0, 0, 0});
  ExpectVec(child->transform().localEulerAngles(), {0, 270, 0}, 1e-3f);
  // Rotate turns about the object's own axes.
  parent->transform().SetLocalEulerAngles({0, 0, 0});
  child->transform().SetLocalEulerAngles({0, 90, 0});
  child->transform().Rotate({90, 0, 0});  // own x is world -z after the y turn
  ExpectVec(child->transform().up(), {1, 0, 0}, 1e-4f);
}

}  // namespace
