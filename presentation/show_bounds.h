#pragma once
// Read-out for inspection: the width and height of its renderer's bounds, every frame.
#include <glm/glm.hpp>

#include "engine/render/renderer.h"

namespace brassmoor {

class ShowBounds : public engine::Component {
 public:
  glm::vec2 size{0.0f};

  void Update() override {
    if (const auto* r = gameObject().GetComponent<engine::Renderer>()) size = glm::vec2(r->bounds().size());
  }
};

}  // namespace brassmoor
