#pragma once
// White pictures for tinting, in the sheet "SpriteSheets/paytable": "roundBox"
// (a filled rounded box, sliced), "roundFrame" (its outline, sliced), "shine"
// (white fading out downwards, for a soft top light) and "dot" (a disc). The
// one-hand board's background is a texture of its own: two line pitches, the
// first a little lighter, repeated down the board.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/geometry.h"

namespace engine {
class Scene;
class Sprite;
class SpriteRenderer;
class Texture;
class Transform;
}  // namespace engine

namespace content {

inline constexpr const char* kPaytableSheet = "SpriteSheets/paytable";

void RegisterPaytableSprites();
std::shared_ptr<engine::Sprite> PaytableSprite(const std::string& spriteName);
std::shared_ptr<engine::Texture> PaytableLineTexture();
// A sprite of the sheet drawn sliced at `size` world units.
engine::SpriteRenderer* SlicedSprite(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                                     const char* spriteName, glm::vec2 size, glm::vec3 position, engine::Color color,
                                     int sortingOrder);

}  // namespace content
