#pragma once
// The booster choice of the options: one toggle per booster (2x, 3x, 5x, 10x).
// The choice is the booster manager's active booster; every counter reads "U"
// (boosters never run out) and the info text names the chosen booster. Choosing
// another booster switches the booster on when it was off; opening the choice
// does not.
#include <vector>

#include "engine/scene/ref.h"
#include "menus/multi_toggle_button.h"

namespace engine {
class TextMesh;
}

namespace brassmoor {

class MultiToggleBoosterOptions : public MultiToggleButton {
 public:
  engine::Ref<engine::GameObject> warning;
  engine::Ref<engine::TextMesh> infoWarningText;
  engine::Ref<engine::GameObject> infoNormal;
  engine::Ref<engine::TextMesh> infoNormalText;
  std::vector<engine::Ref<engine::TextMesh>> counterTextList;

  void OnEnable() override;
  void Toggle(int index) override;
  bool IsButtonInactive(ToggleButton& member) override;
  void ToggleWarning(int index);

 private:
  bool found_ = false;
  bool opening_ = false;
};

}  // namespace brassmoor
