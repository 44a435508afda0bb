/*
 * Shows the manager's current coin reward for a video whenever the object is enabled; the text
 * stays as it is if the manager or Data is missing.
 */
#include "rewards/bankrott_video_reward.h"

#include "core/data.h"
#include "engine/canvas/text.h"
#include "rewards/ad_manager.h"

namespace brassmoor {

void BankrottVideoReward::OnEnable() {
  // Looked up once, and a text that is already set is kept.
  if (!numberTxt) numberTxt = gameObject().GetComponent<engine::Text>();
  engine::Text* text = numberTxt.get();
  AdManager* manager = AdManager::instance.get();
  const Data* data = Data::instance.get();
  if (!text || !manager || !data) return;
  text->text = data->FormatNumber(manager->GetVideoCoinReward(-1));
}

}  // namespace brassmoor
