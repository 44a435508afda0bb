// The world matrix is kept from call to call: after every kind of change to an
// object or to any of its parents, read or not in between, it must be the
// matrix worked out afresh from the poses.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace {

using engine::Transform;

glm::mat4 Afresh(const Transform& t) {
  const glm::mat4 local = glm::translate(glm::mat4(1.0f), t.localPosition) * glm::mat4_cast(t.localRotation) *
                          glm::scale(glm::mat4(1.0f), t.localScale);
  return t.parent() ? Afresh(*t.parent()) * local : local;
}

TEST(TransformMatrix, FollowsEveryChangeOfTheObjectAndItsParents) {
  engine::Scene scene;
  Transform& top = scene.CreateObject("top")->transform();
  Transform& middle = scene.CreateObject("middle", &top)->transform();
  Transform& leaf = scene.CreateObject("leaf", &middle)->transform();
  Transform& other = scene.CreateObject("other")->transform();
  other.localPosition = {5, -2, 1};
  other.SetLocalEulerAngles({0, 0, 45});

  struct Change {
    std::string what;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"nothing yet", [] {}},
      {"the leaf moves", [&] { leaf.localPosition = {1, 2, 3}; }},
      {"the leaf turns", [&] { leaf.SetLocalEulerAngles({10, 20, 30}); }},
      {"the leaf grows", [&] { leaf.localScale = {2, 0.5f, 1}; }},
      {"the middle moves", [&] { middle.localPosition.x += 4.0f; }},
      {"the top turns", [&] { top.SetLocalEulerAngles({0, 90, 0}); }},
      {"the top shrinks", [&] { top.localScale = glm::vec3(0.25f); }},
      {"the same value again", [&] { top.localScale = glm::vec3(0.25f); }},
      {"the leaf to another parent, its world pose kept", [&] { leaf.SetParent(&other, true); }},
      {"the old parent moves", [&] { middle.localPosition.y -= 7.0f; }},
      {"the new parent turns", [&] { other.SetLocalEulerAngles({0, 0, 90}); }},
      {"the leaf to the root", [&] { leaf.SetParent(nullptr, false); }},
      {"back under the middle, local pose kept", [&] { leaf.SetParent(&middle, false); }},
      {"a parent's pose set back to what it was", [&] { top.localScale = glm::vec3(1.0f); }},
  };
  for (const Change& change : changes) {
    change.apply();
    for (const Transform* t : {&top, &middle, &leaf, &other})
      EXPECT_EQ(t->localToWorldMatrix(), Afresh(*t)) << change.what << ": " << t->name();
    // Read twice: the kept matrix is the same one.
    EXPECT_EQ(leaf.localToWorldMatrix(), Afresh(leaf)) << change.what;
  }
}

// A change to a parent that is never read itself still reaches the child.
TEST(TransformMatrix, AParentChangedUnreadReachesItsChild) {
  engine::Scene scene;
  Transform& parent = scene.CreateObject("parent")->transform();
  Transform& child = scene.CreateObject("child", &parent)->transform();
  child.localPosition = {1, 0, 0};
  EXPECT_EQ(child.position(), glm::vec3(1, 0, 0));
  parent.localPosition = {0, 3, 0};
  EXPECT_EQ(child.position(), glm::vec3(1, 3, 0));
  EXPECT_EQ(child.TransformPoint({0, 0, 0}), glm::vec3(1, 3, 0));
}

}  // namespace
