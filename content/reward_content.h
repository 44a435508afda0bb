#pragma once
// The rewards in the scene: their managers and ad adapters, the test-video
// screen, the reward counter and the unlimited-coins button in the header, the
// reward sprites and the icons of the reward message.
#include <glm/glm.hpp>

#include "engine/text/text_mesh.h"

namespace engine {
class Scene;
class Transform;
struct SpriteSheet;
}  // namespace engine

namespace content {

// The ad manager first: the adapters register with it as they wake or start.
void BuildRewardManagers(engine::Scene& scene);

// The timed reward's countdown at `counterPos` (aligned by `anchor`) and the
// button that opens the unlimited-coins panel at `buttonPos`, under `parent`.
// `selectorOnly`: shown on the selector only (the table has its own pair where
// the header is full).
void BuildRewardCorner(engine::Scene& scene, engine::Transform* parent, glm::vec2 counterPos,
                       engine::TextAnchor anchor, glm::vec2 buttonPos, bool selectorOnly);

// The moulds of the reward message's icons, "Moulds/menus/shop/gamble_coins"
// and ".../2xBooster".
void RegisterRewardContent();
// The reward sprites of the sheet "SpriteSheets/gui" (the "rewardValue" ones
// and "rewardCoin"), added after the sheet's coin frames (content/coin_content.cpp).
void AddRewardSprites(engine::SpriteSheet& sheet);

}  // namespace content
