// Calling a handler by name with a scene object, and resources found without
// regard to the case of their path.
#include <gtest/gtest.h>

#include "engine/app/resources.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "tests/support/test_world.h"

namespace {

TEST(CallByNameObjectTest, HandlersGetTheObjectAndAMissingOneIsSilentUnlessRequired) {
  testing_support::TestWorld world;
  engine::GameObject* receiver = world.scene().CreateObject("editor");
  engine::GameObject* button = world.scene().CreateObject("RowResetButton");
  auto* c = receiver->AddComponent<engine::Component>();
  std::string got;
  c->RegisterObjectMethod("OnClickedUp", [&got](engine::GameObject& o) { got = o.name; });
  receiver->SendMessage("OnClickedUp", *button);
  EXPECT_EQ(got, "RowResetButton");
  // A text handler of that name is not an object handler.
  c->RegisterMethod("OnOptionChange", [&got](const std::string&) { got = "text"; });
  receiver->SendMessage("OnOptionChange", *button, false);
  EXPECT_EQ(got, "RowResetButton");
}

TEST(ResourcePathCaseTest, APathIsFoundWhateverItsCaseAndTheExactSpellingWins) {
  engine::Resources::RegisterSpriteSheet("SpriteSheets/gui", [] { return engine::SpriteSheet{{engine::Sprite::Create(std::make_shared<engine::Texture>(2, 2))}}; });
  EXPECT_NE(engine::Resources::LoadSpriteSheet("spritesheets/gui"), nullptr);
  EXPECT_EQ(engine::Resources::LoadSpriteSheet("spritesheets/gui"), engine::Resources::LoadSpriteSheet("SpriteSheets/gui"));
  EXPECT_EQ(engine::Resources::LoadSpriteSheet("spritesheets/guix"), nullptr);
}

}  // namespace
