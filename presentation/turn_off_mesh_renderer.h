#pragma once
// Hides its object's renderer when it starts: for objects drawn only while
// building the scene, or kept only for their bounds (the coin spawner's width).
#include "engine/render/renderer.h"

namespace brassmoor {

class TurnOffMeshRenderer : public engine::Component {
 public:
  void Start() override {
    if (auto* r = gameObject().GetComponent<engine::Renderer>()) r->SetEnabled(false);
  }
};

}  // namespace brassmoor
