/*
 * Empties a used message record so that its next sender inherits no payload from the last.
 */
#include "core/msg.h"

namespace brassmoor {

void Msg::Deactivate() {
  active = false;
  type.clear();
  info_string.clear();
  info_bool = false;
  info_long = 0;
  info_int = 0;
  info_float = 0.0f;
  info_gameObject.reset();
  info_vec3 = glm::vec3(0.0f);
  info_sprite.reset();
  info_decimal = Decimal{};
}

}  // namespace brassmoor
