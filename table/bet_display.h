#pragma once
// Writes one bet value into a text mesh. Its object's name before "Display"
// names the value: "CoinDisplay" shows coins × multiplier, "BetDisplay" the
// whole bet, "LineDisplay" the number of hands.
#include <string>

#include "core/msg_receiver.h"
#include "engine/scene/ref.h"

namespace engine {
class TextMesh;
}

namespace brassmoor {

class BetDisplay : public MsgReceiver {
 public:
  engine::Ref<engine::TextMesh> txt;
  std::string displayType;
  std::string changeMessage;

  void Start() override;
  bool OnMessage(const Msg& msg) override;
  void SetDisplay(int64_t value);
  // Plain digits below 1000, else grouped ("50,000").
  static std::string Format(int64_t value);
};

}  // namespace brassmoor
