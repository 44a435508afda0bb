#pragma once
// Sets its renderer's sorting order once, when it starts. `sortingLayerID` is
// kept with the other settings but not applied: the layer stays the renderer's
// own (UpdateRenderSortingLayer sets both, every frame).
#include "engine/render/renderer.h"

namespace brassmoor {

class RenderSortingLayer : public engine::Component {
 public:
  int sortingLayerID = 0;
  int sortingOrder = 0;

  void Start() override {
    if (auto* r = gameObject().GetComponent<engine::Renderer>()) r->sortingOrder = sortingOrder;
  }
};

}  // namespace brassmoor
