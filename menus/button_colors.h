#pragma once
// The colours of a tab field: its label and background when selected, normal
// and touched, and the colour of an optional "categoryTxt" label.
#include "engine/scene/game_object.h"
#include "engine/scene/geometry.h"

namespace brassmoor {

class ButtonColors : public engine::Component {
 public:
  engine::Color txtActiveColor = engine::Color::FromBytes(24, 40, 30);
  engine::Color txtNormalColor = engine::Color::FromBytes(236, 244, 238);
  engine::Color bgActiveColor = engine::Color::FromBytes(240, 200, 90);
  engine::Color bgNormalColor = engine::Color::FromBytes(34, 92, 62);
  engine::Color bgTouchColor = engine::Color::FromBytes(52, 120, 82);
  engine::Color categoryTxtColor = engine::Color::FromBytes(240, 200, 90);

  void Start() override;
};

}  // namespace brassmoor
