#pragma once
// The ad manager: stands between the game and the ad adapters. For rewarded
// videos it keeps one active adapter per reward type, asks it to load (at most
// once a minute per adapter and type), shows a video on a video-button tap,
// turns the adapters' reports into "VideoFinished" / "VideoDismissed" and into
// calls of the video buttons' callbacks, moves a type on to the next adapter
// after a failed load and after every shown video, and grants the reward one
// second after a completed video.
//
// Every started video ends with exactly one "VideoFinished" or "VideoDismissed",
// whatever the network does: a close without a reward, a failed show, a skipped
// view, and a video that never starts (a watchdog) are dismissals, so no popup
// that froze for the video stays frozen.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/msg_receiver.h"
#include "engine/scene/ref.h"
#include "rewards/ad_interface.h"
#include "rewards/video_reward_type.h"

namespace brassmoor {

class AdManager : public MsgReceiver {
 public:
  using AdManagerType = brassmoor::AdManagerType;
  using AdManagerEvent = brassmoor::AdManagerEvent;
  // A video button's callback: true asks the manager to drop it.
  using VideoButtonCallback = std::function<bool(VideoRewardType, AdManagerEvent)>;

  static inline engine::Ref<AdManager> instance;  // empty once the manager is destroyed
  static inline const std::string kVideoCoinRewardKey = "videoCoinReward";
  static inline const std::string kVideoCounterKey = "videoCounter";
  static inline const std::string kPersonalizedAdsKey = "PersonalizedAds";
  // A shown video that has not started by then is dismissed.
  static constexpr float kStartWatchdogSeconds = 10.0f;
  // A close without a reward result is a dismissal once this has passed
  // without the result (some networks report the reward just after the close).
  static constexpr float kCloseGraceSeconds = 1.0f;

  // An adapter with the lifeline of its component, so a destroyed adapter is skipped.
  struct AdSlot {
    AdInterface* adapter = nullptr;
    engine::LifelinePtr life;
    bool alive() const { return adapter && (!life || life->alive); }
  };

  std::vector<AdSlot> bannerList, interstitialList, videoList;
  bool isPlayingVideo = false;
  bool setupDone = false;
  bool hasInternet = false;
  std::map<VideoRewardType, int> videoIndexList;
  std::map<const AdInterface*, std::map<VideoRewardType, float>> videoTimeOutList;
  float maxVideoWaitTime = 60.0f;
  int localVideoCounter = 0;
  bool hasShownCoinVideo = false;
  // The timed reward was doubled by a video since its popup last opened: one
  // doubling per reward.
  bool hasDoubledTimeReward = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  bool OnMessage(const Msg& msg) override;

  // For the adapters.
  void RegisterAdAdapter(AdInterface* adAdapter, AdManagerType adType);
  void OnVideoEvent(const std::string& adapterName, AdManagerEvent eventName, const std::string& msg,
                    const std::string& msg2 = {});
  bool AdapterIsActiveVideoAdapter(const AdInterface* adAdapter, VideoRewardType videoRewardType) const;

  // For the rest of the game.
  virtual bool IsVideoReady(VideoRewardType videoRewardType) const;
  virtual void CheckVideoLoad(VideoRewardType videoRewardType);
  // One callback per type, the last registration wins; dropped with `owner`.
  void RegisterVideoButton(VideoRewardType videoRewardType, const engine::Component* owner,
                           VideoButtonCallback callback);
  void ShowVideo(VideoRewardType videoRewardType);
  int GetVideoCoinReward(int test);
  void ShowPersonalizedAds(bool isOn);
  bool IsShowPersonalizedAds() const;
  void Setup();
  void CheckInternet();

  static VideoRewardType GetVideoRewardTypeFromString(const std::string& text);
  // The reward type of the video on screen; Nothing when none plays.
  VideoRewardType playingType() const { return playing_.active ? playing_.type : VideoRewardType::Nothing; }

 private:
  struct ButtonCallback {
    engine::LifelinePtr life;
    VideoButtonCallback callback;
  };
  // The show under way: at most one, ended by exactly one announcement.
  struct Playing {
    bool active = false;
    VideoRewardType type = VideoRewardType::Nothing;
    bool started = false;
  };

  // Whether the type may be offered now (one coin video a round, one doubling a reward).
  bool OfferAllowed(VideoRewardType type) const;
  void LoadVideo(VideoRewardType type);
  bool UpdateVideoIndex(VideoRewardType type);
  bool IsAdapterActive(const std::string& adapterName, VideoRewardType type) const;
  AdInterface* ActiveAdapter(VideoRewardType type) const;
  void CheckVideoButton(VideoRewardType type, AdManagerEvent event);
  void EndShow(VideoRewardType type, bool finished);
  void PruneAdapters();
  engine::Routine VideoReward(VideoRewardType type);
  void Grant(VideoRewardType type);

  std::map<VideoRewardType, ButtonCallback> videoButtonList_;
  Playing playing_;
};

}  // namespace brassmoor
