#pragma once
// The painted pictures of the canvas popups, in the sheet "SpriteSheets/menus",
// all white so an image's colour tints them: "menuBox" (a sliced rounded box),
// "menuEdge" (its outline) and "checkBox" (a check box's outline).
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace content {

inline constexpr const char* kMenuSheet = "SpriteSheets/menus";

void RegisterMenuSprites();
// A sprite of the menu sheet; none for an unknown name.
std::shared_ptr<engine::Sprite> MenuSprite(const std::string& spriteName);

}  // namespace content
