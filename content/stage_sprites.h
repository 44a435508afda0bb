#pragma once
// The painted pictures of the stage, in the sheet "SpriteSheets/stage":
// "felt" (the table cloth), "reelPortrait" and "reelLandscape" (the window
// behind the selector wheel), "panel" and "panelGold" (sliced boxes for the
// bars), "displayFill" and "displayBorder" (a number display's box),
// "buttonBox", "lamp" (a soft disc), "glow" (a white halo for tinting),
// "cardSlot" (the outline of a card place) and "white".
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace content {

inline constexpr const char* kStageSheet = "SpriteSheets/stage";

void RegisterStageSprites();
// A sprite of the stage sheet (made on first use); none for an unknown name.
std::shared_ptr<engine::Sprite> StageSprite(const std::string& spriteName);

}  // namespace content
