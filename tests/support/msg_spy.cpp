/*
 * Appends a copy of each message it is handed to one list, which the queries then scan.
 */
#include "tests/support/msg_spy.h"

#include "core/post_man.h"
#include "engine/app/time.h"

namespace testing_support {

void MsgSpy::Start() {
  // With no message passer at this moment the spy does not register, so the passer has to be made
  // first.
  if (brassmoor::PostMan::instance) brassmoor::PostMan::instance->Register(this);
}

bool MsgSpy::OnMessage(const brassmoor::Msg& msg) {
  records.push_back({msg.type, msg.info_string, msg.info_bool, msg.info_long, msg.info_int, msg.info_float,
                     engine::Time::frameCount, engine::Time::time});
  return false;
}

int MsgSpy::Count(const std::string& type) const {
  int n = 0;
  for (const auto& r : records)
    if (r.type == type) ++n;
  return n;
}

MsgSpy::Record MsgSpy::Last(const std::string& type) const {
  // Searched from the newest end, so the first match is the latest.
  for (auto it = records.rbegin(); it != records.rend(); ++it)
    if (it->type == type) return *it;
  return {};
}

std::vector<std::string> MsgSpy::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(records.size());
  for (const auto& r : records) keys.push_back(r.type);
  return keys;
}

}  // namespace testing_support
