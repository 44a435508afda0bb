#pragma once
// Read-out for inspection: the width its hand reported when it started.
#include "engine/scene/component.h"

namespace brassmoor {

class ShowSizeGetCardsetWidth : public engine::Component {
 public:
  float width = 0.0f;

  void Start() override;
};

}  // namespace brassmoor
