#pragma once
// The booster choice of the options: a toggle group whose direct children are
// one toggle per booster, named by its value ("2", "3", "5", "10"), each with a
// label "number" for its count. Opened, it shows the active booster; choosing
// one sends "BoosterToggleUp" through the toggles' menu buttons. Boosters never
// run out here, so every count reads "Unlimited" until a count arrives.
#include <vector>

#include "core/msg_receiver.h"
#include "engine/scene/ref.h"

namespace engine {
class Toggle;
}

namespace brassmoor {

class BoosterToggle : public MsgReceiver {
 public:
  bool setupDone = false;
  std::vector<engine::Ref<engine::Toggle>> toggleList;  // at most 4, in child order

  void Setup();
  void OnEnable() override;
  bool OnMessage(const Msg& msg) override;

 private:
  void SetNumber(engine::Toggle& toggle, const std::string& text);
};

}  // namespace brassmoor
