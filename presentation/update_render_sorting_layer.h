#pragma once
// Holds its renderer on one sorting layer and order: set again every frame, over
// any change other code makes.
#include "engine/render/renderer.h"

namespace brassmoor {

class UpdateRenderSortingLayer : public engine::Component {
 public:
  int sortingLayerID = 0;
  int sortingOrder = 0;

  void Update() override {
    auto* r = gameObject().GetComponent<engine::Renderer>();
    if (!r) return;
    r->SetSortingLayerID(sortingLayerID);
    r->sortingOrder = sortingOrder;
  }
};

}  // namespace brassmoor
