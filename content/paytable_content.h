#pragma once
// The pay tables on the card table: "paytableSingle" (the whole table on a board,
// drawn by its own camera into a texture) and "paytableMulti" (two columns of win
// cells), and the moulds of their copies: a line of the one-hand board, a dot and
// a cell. The booster button and the coin multiplier stand beside the game's logo.
namespace engine {
class Camera;
class Scene;
class Transform;
}  // namespace engine

namespace content {

struct StageLayout;

void RegisterPaytableMoulds();
void BuildPaytables(engine::Scene& scene, engine::Transform* table, const StageLayout& layout, engine::Camera* gui);
void BuildBetToggles(engine::Scene& scene, engine::Transform* table, const StageLayout& layout);

}  // namespace content
