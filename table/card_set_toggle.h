#pragma once
// The card-design choice of the options: a toggle group whose direct children
// are one toggle per design, named "Cardset_" + the design's name. Opened, it
// shows the design in use; closed, it asks the table for the chosen one (the
// table switches between rounds). Cancel in the options puts the design in use
// back first, so a cancelled choice never takes effect.
#include <vector>

#include "core/msg_receiver.h"
#include "engine/scene/ref.h"

namespace engine {
class Toggle;
}

namespace brassmoor {

class CardSetToggle : public MsgReceiver {
 public:
  bool setupDone = false;
  std::vector<engine::Ref<engine::Toggle>> toggleList;  // by design index

  void Setup();
  void OnEnable() override;
  void OnDisable() override;
  bool OnMessage(const Msg& msg) override;

 private:
  void ShowActive(bool notify);
};

}  // namespace brassmoor
