#pragma once
// A small world for the rewarded-video road: the message passer, Data, the ad
// manager with the adapters a test names, the connectivity manager and a spy,
// online on a fresh test network.
#include <string>
#include <vector>

#include "core/data.h"
#include "core/post_man.h"
#include "platform/reachability.h"
#include "platform/test_ad_network.h"
#include "rewards/ad_manager.h"
#include "rewards/ad_mob_adapter.h"
#include "rewards/internet_manager.h"
#include "rewards/korvo_ads_adapter.h"
#include "rewards/vungle_adapter.h"
#include "tests/support/msg_spy.h"
#include "tests/support/test_world.h"

namespace rewards_test {

inline platform::TestAdNetwork& Network() { return platform::TestAdNetwork::Current(); }

struct AdWorld {
  testing_support::TestWorld world;
  brassmoor::Data* data = nullptr;
  brassmoor::AdManager* ads = nullptr;
  testing_support::MsgSpy* spy = nullptr;

  // `adapters`: "AdMob", "Vungle", "KorvoAds", in that order of creation; each
  // network gets `script` (the world's reset starts a fresh network).
  explicit AdWorld(const std::vector<std::string>& adapters, const platform::AdScript& script = {},
                   bool online = true) {
    platform::Reachability::SetOnline(online);
    for (const std::string& a : adapters) Network().SetScript(a, "", script);
    world.postMan();
    data = world.scene().CreateObject("Data")->AddComponent<brassmoor::Data>();
    engine::GameObject* go = world.scene().CreateObject("AdManager");
    ads = go->AddComponent<brassmoor::AdManager>();
    for (const std::string& a : adapters) {
      if (a == "AdMob") go->AddComponent<brassmoor::AdMobAdapter>();
      if (a == "Vungle") go->AddComponent<brassmoor::VungleAdapter>();
      if (a == "KorvoAds") go->AddComponent<brassmoor::KorvoAdsAdapter>();
    }
    world.scene().CreateObject("InternetManager")->AddComponent<brassmoor::InternetManager>();
    spy = world.scene().CreateObject("Spy")->AddComponent<testing_support::MsgSpy>();
    world.Frame();  // every Start: the adapters register
    ads->Setup();
  }

  // Asks for a video of the type, lets the network answer, and tells whether one is ready.
  bool Preload(brassmoor::VideoRewardType type, float seconds = 2.0f) {
    ads->CheckVideoLoad(type);
    world.Seconds(seconds);
    return ads->IsVideoReady(type);
  }
};

}  // namespace rewards_test
