#pragma once
// Rewarded videos of the Google-style mobile-ads network. One rewarded ad at a
// time: loaded for the type the ad manager asked for, it serves whatever type
// is shown next. A load without an answer after 5 s counts as failed; that
// watchdog belongs to its own request and never fails a later one.
#include <memory>
#include <string>

#include "engine/scene/game_object.h"
#include "rewards/ad_interface.h"

namespace platform::mobile_ads {
class RewardedAd;
}

namespace brassmoor {

class AdMobAdapter : public engine::Component, public AdInterface {
 public:
  static constexpr float kLoadWatchdogSeconds = 5.0f;
  // How long a shown ad waits for its second end event before a load replaces it.
  static constexpr float kEndEventWaitSeconds = 1.5f;

  bool debug = false;
  std::string _name = "AdMob";
  std::string admobVideoID;
  bool setupDone = false;
  std::shared_ptr<platform::mobile_ads::RewardedAd> rewardedAd;
  bool showPersonalizedAds = false;
  int videoPrio = -1;
  VideoRewardType videoRewardType_isPlaying = VideoRewardType::Nothing;
  VideoRewardType vrt = VideoRewardType::Nothing;
  bool wasRewarded = false;
  bool isClosed = false;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void Setup() override;
  void LoadVideo(VideoRewardType videoRewardType) override;
  void ShowVideo(VideoRewardType videoRewardType) override;
  bool IsVideoReady(VideoRewardType videoRewardType) override;
  int GetPriority(AdManagerType adType) override;
  void ShowPersonalizedAds(bool isOn) override { showPersonalizedAds = isOn; }
  std::string GetName() const override { return _name; }

  VideoRewardType videoRewardType_isLoading() const { return _videoRewardType; }
  void CheckVideoLoad(int request);
  void OnVideoEvent(const std::string& eventName, VideoRewardType videoRewardType, const std::string& msg);
  void EditorHelper();
  // All of the adapter's plug-in handlers, attached while the component is
  // enabled; this system uses only the rewarded ad's (SetVideoEvents).
  void SetEvents();
  void UnsetEvents();
  // The six handlers of the rewarded ad, if there is one; attaching first detaches.
  void SetVideoEvents();
  void UnsetVideoEvents();

 private:
  void DropAd();
  VideoRewardType _videoRewardType = VideoRewardType::Nothing;
  int loadRequest_ = 0;
  VideoRewardType deferredLoad_ = VideoRewardType::Nothing;  // numbers the loads, so a watchdog knows its own
};

}  // namespace brassmoor
