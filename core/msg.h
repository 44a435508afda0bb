#pragma once
// The message record. Records belong to the message passer's pool and are reused:
// a receiver that needs a payload after OnMessage returns copies it.
#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/scene/game_object.h"

namespace engine {
class Sprite;
}

namespace brassmoor {

// The decimal payload; nothing in the game stores decimals, so a wide float serves.
struct Decimal {
  long double value = 0;
  bool operator==(const Decimal&) const = default;
};

class Msg {
 public:
  explicit Msg(int recordId) : id(recordId) {}

  int id;
  std::string type;  // empty while the record is free
  std::string info_string;
  bool info_bool = false;
  int64_t info_long = 0;
  int32_t info_int = 0;
  float info_float = 0.0f;
  engine::Ref<engine::GameObject> info_gameObject;
  glm::vec3 info_vec3{0.0f};
  std::shared_ptr<const engine::Sprite> info_sprite;
  Decimal info_decimal;
  bool active = false;

  // Frees the record: every field but `id` back to empty.
  void Deactivate();
};

// A coin amount, which 64-bit senders put in info_long and others in info_int.
inline int64_t MsgAmount(const Msg& msg) { return msg.info_long != 0 ? msg.info_long : msg.info_int; }

}  // namespace brassmoor
