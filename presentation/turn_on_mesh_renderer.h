#pragma once
// Shows its object's renderer when it starts, whatever the scene left it at.
#include "engine/render/renderer.h"

namespace brassmoor {

class TurnOnMeshRenderer : public engine::Component {
 public:
  void Start() override {
    if (auto* r = gameObject().GetComponent<engine::Renderer>()) r->SetEnabled(true);
  }
};

}  // namespace brassmoor
