#pragma once
// The coin amount of the next coin video, on the offer that shows it. Showing
// the amount makes it the promised one.
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class Text;
}

namespace brassmoor {

class BankrottVideoReward : public engine::Component {
 public:
  engine::Ref<engine::Text> numberTxt;  // else the text on this object

  void OnEnable() override;
};

}  // namespace brassmoor
