#pragma once
// The rewards in the scene: their managers and ad adapters, the test-video
// screen, the reward counter and the unlimited-coins button in the header, the
// reward sprites and the icons of the reward message.
#include <glm/glm.hpp>

#include "engine/text/text_mesh.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace content {

// The ad manager first: the adapters register with it as they wake or start.
void BuildRewardManagers(engine::Scene& scene);

// In the header, shown on the selector and at the table: the timed reward's
// countdown at `counterPos` (aligned by `anchor`) and the button that opens the
// unlimited-coins panel at `buttonPos`.
void BuildHeaderRewards(engine::Scene& scene, engine::Transform* header, glm::vec2 counterPos,
                        engine::TextAnchor anchor, glm::vec2 buttonPos);

// "SpriteSheets/gui" (the reward value sprites) and the moulds of the reward
// message's icons, "Moulds/menus/shop/gamble_coins" and ".../2xBooster".
void RegisterRewardContent();

}  // namespace content
