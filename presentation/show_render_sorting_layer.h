#pragma once
// Read-out for inspection: its renderer's sorting layer and order, copied every frame.
#include "engine/render/renderer.h"

namespace brassmoor {

class ShowRenderSortingLayer : public engine::Component {
 public:
  int sortingLayerID = 0;
  int sortingOrder = 0;

  void Update() override {
    const auto* r = gameObject().GetComponent<engine::Renderer>();
    if (!r) return;
    sortingLayerID = r->sortingLayerID();
    sortingOrder = r->sortingOrder;
  }
};

}  // namespace brassmoor
