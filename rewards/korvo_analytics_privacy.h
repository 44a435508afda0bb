#pragma once
// The label on the privacy menu that shows whether analytics are on: "OFF" when
// the player opted out, "ON" otherwise.
#include "core/msg_receiver.h"
#include "engine/scene/ref.h"

namespace engine {
class RichTextMesh;
}

namespace brassmoor {

class KorvoAnalyticsPrivacy : public MsgReceiver {
 public:
  engine::Ref<engine::RichTextMesh> txt;  // the label; taken from this object when not set

  void Start() override;
  void OnEnable() override;
  bool OnMessage(const Msg& msg) override;
  void SetStatus(bool status);
};

}  // namespace brassmoor
