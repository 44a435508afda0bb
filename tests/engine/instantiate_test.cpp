// Copying a scene object with its subtree and components.
#include <gtest/gtest.h>

#include "engine/input/box_collider_2d.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/text/text_mesh.h"
#include "tests/support/test_world.h"

namespace {

// Counts its wake-ups; it can be copied.
class Counter : public engine::Component {
 public:
  Counter() = default;
  // Copies both fields, the wake-up count included, so a clone starts from the original's count
  // and not from 0.
  Counter(const Counter& other) = default;
  // Overriding this is what gets a Counter into the copied tree; Fixed does not override it and is
  // missing there.
  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Counter>(*this); }
  void Awake() override { ++awakes; }
  int setting = 0;
  int awakes = 0;
};

// Has no copy: left out of a copy.
class Fixed : public engine::Component {};

TEST(Instantiate, CopiesTheTreeWithItsComponentsAndSettings) {
  testing_support::TestWorld world;
  engine::GameObject* original = world.scene().CreateObject("hand");
  original->layer = 3;
  original->transform().localPosition = {1, 2, 3};
  auto* sprite = original->AddComponent<engine::SpriteRenderer>();
  sprite->sortingOrder = 7;
  // Red here and blue later in the copy: the red channel, 1 against 0, tells whether the two still
  // share one material.
  sprite->material().color = engine::Color{1, 0, 0, 1};
  original->AddComponent<engine::BoxCollider2D>()->size = {2.5f, 3.5f};
  original->AddComponent<Counter>()->setting = 42;
  original->AddComponent<Fixed>();
  // The text goes on this child alone, so the last two checks can tell the copied child from the
  // copied root.
  engine::GameObject* child = world.scene().CreateObject("label", &original->transform());
  child->AddComponent<engine::RichTextMesh>()->text = "Royal Flush";
  // Switched off before the copy is made, so that a copy which merely kept a new object's active
  // state would fail.
  child->SetActive(false);
  engine::GameObject* parent = world.scene().CreateObject("container");

  engine::GameObject* copy = engine::Instantiate(*original, &parent->transform());
  ASSERT_NE(copy, original);
  EXPECT_EQ(copy->name, "hand");
  EXPECT_EQ(copy->layer, 3);
  EXPECT_EQ(copy->transform().parent(), &parent->transform());
  EXPECT_EQ(copy->transform().localPosition, glm::vec3(1, 2, 3));
  auto* copiedSprite = copy->GetComponent<engine::SpriteRenderer>();
  // Fatal, because the next check reads through this pointer.
  ASSERT_NE(copiedSprite, nullptr);
  EXPECT_EQ(copiedSprite->sortingOrder, 7);
  EXPECT_EQ(copy->GetComponent<engine::BoxCollider2D>()->size, glm::vec2(2.5f, 3.5f));
  EXPECT_EQ(copy->GetComponent<Counter>()->setting, 42);
  EXPECT_EQ(copy->GetComponent<Counter>()->awakes, 2);  // its own Awake ran (the count was copied at 1)
  EXPECT_EQ(copy->GetComponent<Fixed>(), nullptr);
  // The copy's material is its own once it changes it.
  copiedSprite->material().color = engine::Color{0, 0, 1, 1};
  EXPECT_FLOAT_EQ(sprite->materialColor().r, 1.0f);
  // Fatal as well: GetChild(0) below needs the child to exist.
  ASSERT_EQ(copy->transform().childCount(), 1);
  const engine::GameObject& label = copy->transform().GetChild(0)->gameObject();
  EXPECT_FALSE(label.activeSelf());
  EXPECT_EQ(label.GetComponent<engine::RichTextMesh>()->text, "Royal Flush");
  // Destroying the original leaves the copy whole.
  world.scene().DestroyImmediate(original);
  // Null because the lookup covers the root's own components and does not go down to the label,
  // which holds the text mesh.
  EXPECT_EQ(copy->GetComponent<engine::RichTextMesh>(), nullptr);
  EXPECT_NE(copy->transform().GetChild(0)->gameObject().GetComponent<engine::RichTextMesh>(), nullptr);
}

}  // namespace
