#include "content/reward_content.h"

#include "engine/scene/scene.h"
#include "rewards/ad_manager.h"
#include "rewards/ad_mob_adapter.h"
#include "rewards/internet_manager.h"
#include "rewards/korvo_ads_adapter.h"
#include "rewards/reward_manager.h"
#include "rewards/vungle_adapter.h"

namespace content {

void BuildRewardManagers(engine::Scene& scene) {
  engine::GameObject* ads = scene.CreateObject("AdManager");
  ads->AddComponent<brassmoor::AdManager>();
  ads->AddComponent<brassmoor::AdMobAdapter>();
  ads->AddComponent<brassmoor::VungleAdapter>();
  ads->AddComponent<brassmoor::KorvoAdsAdapter>();
  scene.CreateObject("InternetManager")->AddComponent<brassmoor::InternetManager>();
  scene.CreateObject("RewardManager")->AddComponent<brassmoor::RewardManager>();
}

}  // namespace content
