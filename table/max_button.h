#pragma once
// Switches the max/min button's look and label as the bet reaches or leaves the
// maximum; the label is the button's key, so a tap sends "maxButtonUp" below
// the maximum and "minButtonUp" at it.
#include "core/msg_receiver.h"

namespace brassmoor {

class MaxButton : public MsgReceiver {
 public:
  void OnEnable() override;
  void OnDisable() override;
  bool OnMessage(const Msg& msg) override;
};

}  // namespace brassmoor
