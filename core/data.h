#pragma once
// The global state object: bank, win, options, statistics and stored values.
#include "core/msg_receiver.h"

namespace brassmoor {

class Data : public MsgReceiver {
 public:
  static inline Data* instance = nullptr;
  // Shared switch of diagnostic logging; always false at run time.
  static inline bool isDebug = false;
};

}  // namespace brassmoor
