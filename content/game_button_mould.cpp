/*
 * Registers a builder that makes one selector tile per call, with the layer, tap box and button on
 * the root and the picture on a child.
 */
#include "content/game_button_mould.h"

#include "content/build_helpers.h"
#include "engine/input/box_collider_2d.h"
#include "engine/scene/layer_mask.h"
#include "engine/app/resources.h"
#include "engine/render/sprite_renderer.h"
#include "presentation/game_button.h"

namespace content {

void RegisterGameButtonMould() {
  engine::Resources::RegisterMould(kGameButtonMould, [](engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* tile = build::Object(scene, parent, "gameButton");
    tile->layer = engine::LayerMask::Define("gameSelectorButtons");
    tile->AddComponent<engine::BoxCollider2D>();
    tile->AddComponent<brassmoor::GameButton>();
    // The sprite starts out null, since the mould itself knows no game.
    build::Sprite(scene, &tile->transform(), "background", nullptr, glm::vec3(0.0f));
    return tile;
  });
}

}  // namespace content
