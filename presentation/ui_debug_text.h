#pragma once
// A diagnostic read-out on the menu canvas: the platform's screen orientation,
// the device's orientation and the screen size in pixels, on three lines.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Text;
}

namespace brassmoor {

class UIDebugText : public engine::Component {
 public:
  engine::Ref<engine::Text> txt;

  void Start() override;
  void Update() override;
};

}  // namespace brassmoor
