/*
 * Takes the opt-out status from AnalyticsManager at each enable and from change messages after
 * Start has registered it.
 */
#include "rewards/korvo_analytics_privacy.h"

#include "core/post_man.h"
#include "engine/app/log.h"
#include "engine/text/text_mesh.h"
#include "rewards/analytics_manager.h"

namespace brassmoor {

void KorvoAnalyticsPrivacy::Start() {
  if (PostMan::instance) PostMan::instance->Register(this);
}

void KorvoAnalyticsPrivacy::OnEnable() {
  SetStatus(AnalyticsManager::GetOptOutStatus());
}

bool KorvoAnalyticsPrivacy::OnMessage(const Msg& msg) {
  if (msg.type == "OnOptOutStatusChanged") SetStatus(msg.info_bool);
  return true;
}

void KorvoAnalyticsPrivacy::SetStatus(bool status) {
  engine::Log::Info(std::string("analytics opted out: ") + (status ? "True" : "False"));
  // The label is looked up on first need and kept; without one the status is only logged.
  if (!txt) txt = gameObject().GetComponent<engine::RichTextMesh>();
  if (engine::RichTextMesh* label = txt.get()) label->text = status ? "OFF" : "ON";
}

}  // namespace brassmoor
