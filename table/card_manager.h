#pragma once
// PLACEHOLDER of the poker table's round controller, until the table is built:
// only what the application flow's chain of messages needs. It reports the
// extra hands ready at start-up ("LastCardSetReady"), answers "InitGame" with
// "MasterCardReady", and sends "CardManagerReady" one frame after
// "PayTableReady". Replace it with the real controller.
#include "engine/scene/ref.h"
#include "core/msg_receiver.h"

namespace brassmoor {

class CardManager : public MsgReceiver {
 public:
  static inline engine::Ref<CardManager> instance;  // empty once the manager is destroyed

  bool initInNextUpdate = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  bool OnMessage(const Msg& msg) override;

  // Leaving a game for the selector; the placeholder has no hands to hide.
  void ExitGame() {}

 private:
  int readyFrame_ = 0;  // the frame that heard "PayTableReady"
};

}  // namespace brassmoor
