#pragma once
// The card table's own content inside a stage mould: the player's hand, the
// bet and round buttons with their key bindings, the bet displays, the
// draw-speed labels and the key hint line.
namespace engine {
class Camera;
class Scene;
class Transform;
}  // namespace engine

namespace content {

// `table` is the stage's "cardGameContainer"; its "MenuButton" gets Escape.
void BuildTableControls(engine::Scene& scene, engine::Transform* table, engine::Camera* cam, bool portrait);

}  // namespace content
