#pragma once
// Rewarded videos of the Vungle-style network: one placement per reward type.
// Requests map to the type's placement; events, which name a placement, map
// back to the type whose capitalised name the placement id contains.
#include <map>
#include <string>

#include "engine/scene/game_object.h"
#include "platform/vungle_ads.h"
#include "rewards/ad_interface.h"

namespace brassmoor {

class VungleAdapter : public engine::Component, public AdInterface {
 public:
  // The placement ids and application id of each edition.
  struct Edition {
    std::string appId;
    std::map<VideoRewardType, std::string> placements;
  };
  static const Edition& WindowsEdition();
  static const Edition& GoogleEdition();
  static const Edition& IOSEdition();

  std::string _name;
  std::map<VideoRewardType, bool> adList;
  std::map<VideoRewardType, std::string> placementList;
  int videoPrio = -1;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void Setup() override;
  void LoadVideo(VideoRewardType videoRewardType) override;
  void ShowVideo(VideoRewardType videoRewardType) override;
  bool IsVideoReady(VideoRewardType videoRewardType) override;
  int GetPriority(AdManagerType adType) override;
  void ShowPersonalizedAds(bool isOn) override;
  std::string GetName() const override { return _name; }

  std::string RewardToPlacementID(VideoRewardType vrt) const;
  VideoRewardType PlacementIDtoReward(const std::string& placementID) const;
  void LoadVideoFinally(VideoRewardType videoRewardType);

  void onInitializeEvent();
  void onAdStartedEvent(const std::string& placementId);
  void onAdFinishedEvent(const std::string& placementId, const platform::vungle::AdFinishedEventArgs& arg);
  void adPlayableEvent(const std::string& placementId, bool isAdLoaded);

 private:
  void Report(AdManagerEvent event, const std::string& msg);
  platform::vungle::Listener listener_;
  std::vector<VideoRewardType> order_;  // the types in the order set-up entered them
};

}  // namespace brassmoor
