#pragma once
// The Google-style mobile-ads facade of the test network (test_ad_network.h):
// rewarded ads created for an ad unit, loaded with a request, shown, and six
// events. An event is delivered only to the handlers attached to the ad object
// at that moment, and only while the object exists.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform::mobile_ads {

inline const char* const kNetwork = "AdMob";

class MobileAds {
 public:
  // Initialises the network; `done` is called on a later frame.
  static void Initialize(std::function<void()> done);
};

struct AdRequest {
  std::map<std::string, std::string> extras;  // e.g. "npa" -> "1" for non-personalised ads
};

class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
 public:
  static std::shared_ptr<RewardedAd> Create(const std::string& adUnitId);

  void LoadAd(const AdRequest& request);
  bool IsLoaded() const { return loaded_; }
  void Show();

  // The six events; empty: detached.
  std::function<void()> OnAdLoaded;
  std::function<void(const std::string& error)> OnAdFailedToLoad;
  std::function<void()> OnAdOpening;
  std::function<void(const std::string& error)> OnAdFailedToShow;
  std::function<void()> OnUserEarnedReward;
  std::function<void()> OnAdClosed;

  const std::string& adUnitId() const { return adUnitId_; }

 private:
  explicit RewardedAd(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}
  std::string adUnitId_;
  bool loaded_ = false;
  bool loading_ = false;
};

}  // namespace platform::mobile_ads
