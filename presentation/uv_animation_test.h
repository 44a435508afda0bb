#pragma once
// Scrolls the texture of the renderer on the same object to the left, wrapping
// the offset from 0 back to 2 (a seamless strip repeats after one width).
// Copies of one strip named ...1, ...2 start at different offsets when
// `idFromParent` and `offsetById` are set.
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/game_object.h"

namespace brassmoor {

class UVAnimationTest : public engine::Component {
 public:
  int materialIndex = 0;
  glm::vec2 uvAnimationRate{0.5f, 0.0f};  // the y rate is not used
  std::string textureName = "_MainTex";
  glm::vec2 uvOffset{0.0f, 0.0f};
  int id = 0;
  bool idFromParent = false;
  bool offsetById = false;
  float idOffset = 0.1f;

  void Start() override;
  void LateUpdate() override;
};

}  // namespace brassmoor
