#pragma once
// Lets controls and animations size a sprite by its drawn size: switches the
// sprite renderer to sliced drawing, so the borders keep their size.
#include <glm/glm.hpp>

#include "engine/render/sprite_renderer.h"

namespace brassmoor {

class SetSlicedSprite : public engine::Component {
 public:
  void SetSize(glm::vec2 size) {
    auto* r = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!r) return;
    r->drawMode = engine::SpriteDrawMode::Sliced;
    r->size = size;
  }
};

}  // namespace brassmoor
