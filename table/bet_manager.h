#pragma once
// PLACEHOLDER of the table's bet keeper, until the table is built: it restores
// nothing and answers "CardManagerReady" with "BetManagerSetupDone", so that a
// game start runs through to "GameReady". Replace it with the real bet keeper.
#include "engine/scene/ref.h"
#include "core/msg_receiver.h"

namespace brassmoor {

class BetManager : public MsgReceiver {
 public:
  static inline engine::Ref<BetManager> instance;  // empty once the manager is destroyed

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  bool OnMessage(const Msg& msg) override;
};

}  // namespace brassmoor
