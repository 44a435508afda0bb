#pragma once
// The double-up's content: its pictures (sheet "SpriteSheets/doubleUp"), the
// world-space popups of a stage (the manager "Menus", the dim background and
// "menuContainer" with the popups "doubleUpMenu" and "boosterVideoMenu"), the
// ladder's field mould "Moulds/doubleUpWinField", the ladder's colours, and the
// popup's keys.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
class GameObject;
class Scene;
class Sprite;
class Transform;
}  // namespace engine

namespace brassmoor {
class DoubleUpManager;
class MenuButton;
}  // namespace brassmoor

namespace content {

inline constexpr const char* kDoubleUpSheet = "SpriteSheets/doubleUp";
inline constexpr const char* kWinFieldMould = "Moulds/doubleUpWinField";

void RegisterDoubleUpContent();
// "duBox" (a white rounded box, sliced), "duFrame" (its outline, sliced),
// "duCardFace", "duCardBack", "duCardFrame"; none for an unknown name.
std::shared_ptr<engine::Sprite> DoubleUpSprite(const std::string& spriteName);

// The stage's world-space popups, seen by `menuCamera`; in portrait or landscape.
engine::GameObject* BuildWorldPopups(engine::Scene& scene, engine::Transform* stageRoot, engine::Camera* menuCamera,
                                     bool portrait);

// The scene's settings of the double-up manager: the ladder's colours and mould.
void ConfigureDoubleUpManager(brassmoor::DoubleUpManager& manager);

// The popup's keys while a gamble is open: 1 to 4 pick a card, Space or
// Return double again, C collects, Escape collects when collect is offered
// and otherwise closes when close is shown. Each key goes through the
// widget's own key entry, so its on/off and freeze apply. The popup's hint on
// picking shows while the gamble waits for a pick.
class DoubleUpKeys : public engine::Component {
 public:
  void Update() override;

 private:
  engine::Ref<brassmoor::MenuButton> escapeTarget_;  // the button Escape pressed, until its release
  engine::Ref<engine::GameObject> hint_;             // the pick hint of the popup below
};

}  // namespace content
