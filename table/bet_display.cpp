/*
 * Shows a number in a text mesh and renews it when its message arrives. Start cuts the object's
 * name at "Display" to learn that message: "LineDisplay" gives "Line" and so listens for
 * "NewLineValue", while a name without "Display" has no such message.
 */
#include "table/bet_display.h"

#include "core/data.h"
#include "core/post_man.h"
#include "engine/text/text_mesh.h"
#include "presentation/msg_box.h"
#include "table/bet_manager.h"

namespace brassmoor {

void BetDisplay::Start() {
  const std::string& n = gameObject().name;
  const size_t at = n.find("Display");
  displayType = at == std::string::npos ? std::string() : n.substr(0, at);
  changeMessage = at == std::string::npos ? std::string() : "New" + displayType + "Value";
  if (!txt) txt = gameObject().GetComponentInChildren<engine::TextMesh>(true);
  if (PostMan::instance) PostMan::instance->Register(this);
}

std::string BetDisplay::Format(int64_t value) { return MsgBox::FormatAmount(value); }

bool BetDisplay::OnMessage(const Msg& msg) {
  const std::string& n = gameObject().name;
  if ((!changeMessage.empty() && msg.type == changeMessage) ||
      (msg.type == "UpdateCoinMultiplierValue" && (n == "CoinDisplay" || n == "BetDisplay")))
    SetDisplay(msg.info_int);
  return false;
}

void BetDisplay::SetDisplay(int64_t value) {
  const std::string& n = gameObject().name;
  // For these two names the manager's current values replace the one passed in, because
  // UpdateCoinMultiplierValue is sent without a number.
  if (const BetManager* bet = BetManager::instance.get()) {
    if (n == "CoinDisplay") value = int64_t{bet->GetCoins()} * bet->GetCoinMultiplier();
    if (n == "BetDisplay") value = bet->GetBet();
  }
  if (engine::TextMesh* t = txt.get()) t->text = Format(value);
}

}  // namespace brassmoor
