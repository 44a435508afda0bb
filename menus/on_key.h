#pragma once
// A key binding of the scene: while its object is active and no popup is open,
// the keys of `keyCodes` are handed to the `OnKey` of the components of
// `msgReceiver` (a key going down as OnKey(true), coming up as OnKey(false)),
// so every rule of the widget (on/off, freeze, round state) applies to the key
// as it does to a tap.
//
// The keys of one frame are handed out together, after every binding has looked
// at the keyboard: first the ones whose widget changes no phase (holds, bet
// steps), then the ones that do (deal, draw, double-up, leaving), each group in
// the order the keys came. So a hold pressed with the draw counts for that draw,
// and of two phase keys the first one wins (core/phase_gate.h).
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
  // Whether the widget's action moves the game to another phase.
  virtual bool ChangesPhase() const { return false; }
};

class OnKey : public MsgReceiver {
 public:
  std::vector<engine::KeyCode> keyCodes;
  engine::Ref<engine::GameObject> msgReceiver;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;
  bool OnMessage(const Msg& msg) override;

  // The binding as the scene sets it up.
  static OnKey* Bind(engine::GameObject* holder, engine::GameObject* receiver, std::vector<engine::KeyCode> keys);
  // Drops keys not handed out yet (a new world).
  static void Reset() { pending_.clear(); }

 private:
  struct Pending {
    engine::Ref<OnKey> binding;
    bool isDown;
    bool changesPhase;
    int order;
  };
  void Deliver(bool isDown);
  bool TargetChangesPhase() const;
  int EventOrder(bool isDown) const;
  static void HandOut();
  static inline std::vector<Pending> pending_;  // this frame's keys, until LateUpdate
  bool popupOpen_ = false;
  bool held_ = false;  // a key of ours went down while we listened
};

}  // namespace brassmoor
