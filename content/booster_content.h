#pragma once
// The table's booster button "BoosterToggleButton", the coin-multiplier toggles
// x1, x10 and x100, and the four booster moulds "Moulds/<v>xbooster" whose
// "background" colour is each booster's colour.
#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace content {

void RegisterBoosterMoulds();
engine::GameObject* BuildBoosterButton(engine::Scene& scene, engine::Transform* parent, glm::vec3 position);
// Three toggles side by side, `spacing` apart, centred on `position`.
engine::GameObject* BuildCoinMultiplier(engine::Scene& scene, engine::Transform* parent, glm::vec3 position,
                                        float spacing);

}  // namespace content
