#pragma once
// Tells how many boosters of a kind are left: "You have" over the count and the
// booster ("15 2xBoosters"), or the error text when there are none (or while the
// booster is off).
#include <optional>
#include <string>

#include "core/msg_receiver.h"
#include "engine/scene/ref.h"

namespace engine {
class TextMesh;
}

namespace brassmoor {

class BoosterWarningText : public MsgReceiver {
 public:
  engine::Ref<engine::TextMesh> txt_info;
  engine::Ref<engine::TextMesh> txt_error;
  bool setupDone = false;

  void OnEnable() override;
  bool OnMessage(const Msg& msg) override;

  void Setup();
  // Without a value text `boosterCount` holds a booster value, whose stored count is shown.
  void SetText(const std::optional<std::string>& boosterValue, int boosterCount);
};

}  // namespace brassmoor
