#pragma once
// Lets a menu's plus and minus buttons change the font size of the texts
// registered with it, within its limits; a TextSizeScalerObj registers its own
// text with the nearest scaler among its ancestors (ten at most).
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class Text;
}

namespace brassmoor {

class TextSizeScaler : public engine::Component {
 public:
  float minSize = 16.0f, maxSize = 40.0f, stepSize = 2.0f;
  std::vector<engine::Ref<engine::Text>> txtList;

  void Awake() override;
  void RegisterText(engine::Text* text);
  // The clicked button's object: "...Plus..." grows the texts, anything else shrinks them.
  void OnClickedUp(engine::GameObject& clicked);
};

class TextSizeScalerObj : public engine::Component {
 public:
  void Start() override;
};

}  // namespace brassmoor
