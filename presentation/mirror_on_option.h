#pragma once
// Mirrors its object's place for the mirrored layout: on "Mirror" true it
// stands at the mirror image (-x) of its recorded local position, on false at
// that position again.
#include <glm/glm.hpp>

#include "core/msg_receiver.h"

namespace brassmoor {

class MirrorOnOption : public MsgReceiver {
 public:
  glm::vec3 localStartPos{0.0f};

  void Start() override;
  bool OnMessage(const Msg& msg) override;
  void SetStartPos() { localStartPos = transform().localPosition; }
};

}  // namespace brassmoor
