#pragma once
// Spreads the table's hold buttons ("holdGameButtons") over the room between
// "leftBorderMarker" and "startButtonMarker": the gaps grow by what is left,
// at most `maxSpacer` each; with too little room nothing moves.
#include <vector>

#include "engine/scene/game_object.h"

namespace brassmoor {

class AdjustGameButtons : public engine::Component {
 public:
  float spacer = 0.11f;
  float maxSpacer = 0.35f;
  float space = 0.0f, buttonsSize = 0.0f, diff = 0.0f, newSpacer = 0.0f;  // results
  std::vector<float> buttonWidths;

  void Start() override;
};

}  // namespace brassmoor
