#pragma once
// Base of every component that hears messages. Receivers register with the
// message passer when they start and test the key themselves.
#include "core/msg.h"
#include "engine/scene/game_object.h"

namespace brassmoor {

class MsgReceiverInterface {
 public:
  virtual ~MsgReceiverInterface() = default;
  virtual bool OnMessage(const Msg& msg) = 0;
};

class MsgReceiver : public engine::Component, public MsgReceiverInterface {
 public:
  // The answer is ignored by the passer; no receiver can stop a message.
  bool OnMessage(const Msg& /*msg*/) override { return false; }
};

}  // namespace brassmoor
