#pragma once
// A key binding of the scene: while its object is active and no popup is open,
// the keys of `keyCodes` are handed to the `OnKey` of the components of
// `msgReceiver` (a key going down as OnKey(true), coming up as OnKey(false)),
// so every rule of the widget (on/off, freeze, round state) applies to the key
// as it does to a tap.
#include <vector>

#include "core/msg_receiver.h"
#include "engine/input/input.h"
#include "engine/scene/ref.h"

namespace brassmoor {

// What a widget offers to key bindings.
class KeyTarget {
 public:
  virtual ~KeyTarget() = default;
  virtual void OnKey(bool isDown) = 0;
};

class OnKey : public MsgReceiver {
 public:
  std::vector<engine::KeyCode> keyCodes;
  engine::Ref<engine::GameObject> msgReceiver;

  void Start() override;
  void OnDisable() override;
  void Update() override;
  bool OnMessage(const Msg& msg) override;

  // The binding as the scene sets it up.
  static OnKey* Bind(engine::GameObject* holder, engine::GameObject* receiver, std::vector<engine::KeyCode> keys);

 private:
  void Deliver(bool isDown);
  bool popupOpen_ = false;
  bool held_ = false;  // a key of ours went down while we listened
};

}  // namespace brassmoor
