#pragma once
// What every ad adapter offers the ad manager, in the adapters' slot order, and
// the kinds and events they share with it. The manager uses only the set-up,
// the video operations, GetPriority, ShowPersonalizedAds and GetName.
#include <string>

#include "core/orientation.h"
#include "rewards/video_reward_type.h"

namespace brassmoor {

// The ad kinds an adapter registers for.
enum class AdManagerType : int { Banner = 0, Interstitial = 1, Video = 2 };

// What adapters report to the ad manager, and what it passes to video buttons.
enum class AdManagerEvent : int {
  onAdFailedToLoad = 0,
  onAdClosed = 1,
  onAdLoaded = 2,
  onAdOpened = 3,
  onInitialized = 4,
  onRewardResult = 5,
  onDismissed = 6,
  onRemoveAd = 7,
  onDelete = 8,
};

class AdInterface {
 public:
  virtual ~AdInterface() = default;
  virtual void Setup() = 0;
  virtual void LoadInterstitial() {}
  virtual void LoadVideo(VideoRewardType videoRewardType) = 0;
  virtual void ShowBannerAd(Orientation /*orientation*/) {}
  virtual void ShowInterstitialAd() {}
  virtual void ShowVideo(VideoRewardType videoRewardType) = 0;
  virtual bool IsVideoReady(VideoRewardType videoRewardType) = 0;
  virtual bool IsInterstitialReady() { return false; }
  virtual void RemoveBannerAd() {}
  virtual int GetPriority(AdManagerType adType) = 0;
  virtual void ShowPersonalizedAds(bool isOn) = 0;
  virtual std::string GetName() const = 0;
  virtual void OnChangeScreenOrientation() {}
};

// The video priority the adapters draw once, uniformly from 0 to 9.
int DrawVideoPriority();

}  // namespace brassmoor
