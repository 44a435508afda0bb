/*
 * Records the start position, then registers with PostMan to receive messages.
 */
#include "presentation/mirror_on_option.h"

#include "core/post_man.h"

namespace brassmoor {

void MirrorOnOption::Start() {
  SetStartPos();
  if (PostMan::instance) PostMan::instance->Register(this);
}

bool MirrorOnOption::OnMessage(const Msg& msg) {
  if (msg.type != "Mirror") return false;
  // Works from the recorded position, not the current one, so a repeated true does not flip the
  // object back.
  glm::vec3 p = localStartPos;
  if (msg.info_bool) p.x = -p.x;
  transform().localPosition = p;
  return false;
}

}  // namespace brassmoor
