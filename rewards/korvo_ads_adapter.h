#pragma once
// Rewarded videos of the engine-maker's advertising service. The service loads
// by itself; the adapter watches once a frame which placements (named after
// the reward types) have become ready, and shows a placement with a callback
// that tells how the view ended.
#include <map>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "platform/korvo_ads.h"
#include "rewards/ad_interface.h"

namespace brassmoor {

class KorvoAdsAdapter : public engine::Component, public AdInterface {
 public:
  bool debug = false;
  std::string _name = "KorvoAds";
  std::map<VideoRewardType, bool> IsReadyDict;
  std::vector<VideoRewardType> videoRewardTypeList;
  bool setupDone = false;
  bool showPersonalizedAds = false;
  int videoPrio = -1;
  VideoRewardType videoRewardType_isPlaying = VideoRewardType::Nothing;

  void Start() override;
  void Update() override;

  void Setup() override;
  void LoadVideo(VideoRewardType videoRewardType) override;
  void ShowVideo(VideoRewardType videoRewardType) override;
  bool IsVideoReady(VideoRewardType videoRewardType) override;
  int GetPriority(AdManagerType adType) override;
  void ShowPersonalizedAds(bool isOn) override;
  std::string GetName() const override { return _name; }

  void OnVideoEvent(const std::string& eventName, VideoRewardType videoRewardType, const std::string& msg);
  void AdFinished(platform::korvo_ads::ShowResult result);

 private:
  std::vector<std::string> placementNames_;  // the placement of each entry of videoRewardTypeList
};

}  // namespace brassmoor
