#pragma once
// A receiver for tests: records every message it hears (key and payload copies),
// with the frame it arrived in.
#include <cstdint>
#include <string>
#include <vector>

#include "core/msg_receiver.h"

namespace testing_support {

class MsgSpy : public brassmoor::MsgReceiver {
 public:
  struct Record {
    std::string type;
    std::string info_string;
    bool info_bool = false;
    int64_t info_long = 0;
    int32_t info_int = 0;
    float info_float = 0.0f;
    int frame = 0;
    float time = 0.0f;
  };

  std::vector<Record> records;

  // Registers with the message passer (PostMan::instance) when it starts.
  void Start() override;
  bool OnMessage(const brassmoor::Msg& msg) override;

  int Count(const std::string& type) const;
  bool Heard(const std::string& type) const { return Count(type) > 0; }
  // The last record of that key; a default record when none.
  Record Last(const std::string& type) const;
  // Every key heard, in order.
  std::vector<std::string> Keys() const;
  void Clear() { records.clear(); }
};

}  // namespace testing_support
