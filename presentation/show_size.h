#pragma once
// Read-out for inspection: its renderer's bounds size when it started, and now.
#include <glm/glm.hpp>

#include "engine/render/renderer.h"

namespace brassmoor {

class ShowSize : public engine::Component {
 public:
  glm::vec3 startSize{0.0f};
  glm::vec3 size{0.0f};

  void Start() override {
    if (const auto* r = gameObject().GetComponent<engine::Renderer>()) startSize = r->bounds().size();
  }
  void Update() override {
    if (const auto* r = gameObject().GetComponent<engine::Renderer>()) size = r->bounds().size();
  }
};

}  // namespace brassmoor
