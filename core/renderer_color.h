#pragma once
// The colour a renderer shows, whatever kind it is: a sprite's tint, a text's
// colour, or else its material's colour.
#include "engine/scene/geometry.h"

namespace engine {
class Renderer;
}

namespace brassmoor {

void SetRendererColor(engine::Renderer* renderer, const engine::Color& color);
// Opaque white without a renderer.
engine::Color GetRendererColor(const engine::Renderer* renderer);

}  // namespace brassmoor
