/*
 * Loads and shows one rewarded ad for the ad manager and turns the plug-in's callbacks into
 * manager events. Setup has to come before the first load, because it copies the video id that
 * LoadVideo uses. A load keeps _videoRewardType set until an answer arrives, and a show sets
 * videoRewardType_isPlaying for the events that follow. Callbacks, the load watchdog and the
 * editor's simulated load all end in OnVideoEvent, which updates this state and reports to the
 * manager.
 */
#include "rewards/ad_mob_adapter.h"

#include <utility>

#include "core/data.h"
#include "core/helpers.h"
#include "core/vorne_data.h"
#include "engine/app/log.h"
#include "platform/mobile_ads.h"
#include "rewards/ad_manager.h"

namespace brassmoor {
namespace {

std::string Name(VideoRewardType type) { return VideoRewardTypeName(type); }

}  // namespace

void AdMobAdapter::Awake() {
  RegisterMethod("EditorHelper", [this](const std::string&) { EditorHelper(); });
}

void AdMobAdapter::Start() {
  const Data* data = Data::instance.get();
  const bool on = data && (data->isAndroid || data->isIOS);
  SetEnabled(on);
  if (!on) return;
  if (AdManager* manager = AdManager::instance.get()) {
    manager->RegisterAdAdapter(this, AdManagerType::Banner);
    manager->RegisterAdAdapter(this, AdManagerType::Interstitial);
    manager->RegisterAdAdapter(this, AdManagerType::Video);
  }
}

void AdMobAdapter::OnEnable() { SetEvents(); }
void AdMobAdapter::OnDisable() { UnsetEvents(); }

void AdMobAdapter::SetEvents() {
  if (Helpers::IsEditor()) return;
  SetVideoEvents();
}

void AdMobAdapter::UnsetEvents() {
  if (Helpers::IsEditor()) return;
  UnsetVideoEvents();
}

void AdMobAdapter::Setup() {
  if (setupDone) return;
  admobVideoID = VorneData::adMobId_video_google;
  platform::mobile_ads::MobileAds::Initialize([] {});
  setupDone = true;
}

int AdMobAdapter::GetPriority(AdManagerType adType) {
  if (adType != AdManagerType::Video) return 0;
  // A negative value means not drawn yet; the first draw is kept, so later calls give the same
  // answer.
  if (videoPrio < 0) videoPrio = DrawVideoPriority();
  return videoPrio;
}

bool AdMobAdapter::IsVideoReady(VideoRewardType /*videoRewardType*/) { return rewardedAd && rewardedAd->IsLoaded(); }

void AdMobAdapter::LoadVideo(VideoRewardType videoRewardType) {
  if (_videoRewardType != VideoRewardType::Nothing) return;  // one load at a time
  // A shown ad that has reported one of its two end events keeps its handlers
  // for the other (the reward may come after the close): the load waits a
  // little instead of replacing it.
  if (videoRewardType_isPlaying != VideoRewardType::Nothing && rewardedAd && isClosed != wasRewarded) {
    if (deferredLoad_ == VideoRewardType::Nothing)
      StartCoroutine([](AdMobAdapter* self) -> engine::Routine {
        // The adapter is a parameter, not a capture: parameters are copied into the coroutine
        // frame, while the lambda object is gone once this statement ends.
        co_await engine::WaitSeconds{kEndEventWaitSeconds};
        // The waiting type is taken out and the playing mark cleared before LoadVideo runs again,
        // or that call would enter this waiting branch once more.
        const VideoRewardType type = std::exchange(self->deferredLoad_, VideoRewardType::Nothing);
        self->videoRewardType_isPlaying = VideoRewardType::Nothing;
        if (type != VideoRewardType::Nothing) self->LoadVideo(type);
      }(this));
    // A further load during the wait just overwrites the type: one routine runs, and the last
    // request wins.
    deferredLoad_ = videoRewardType;
    return;
  }
  _videoRewardType = videoRewardType;
  // Flags left true by the previous ad would make the new ad's first end event look like its
  // second and drop the ad too early.
  wasRewarded = isClosed = false;
  // The watchdog keeps a copy of this number. If load 1 is answered after 2 s and load 2 starts at
  // 3 s, watchdog 1 wakes at 5 s, finds 2 instead of 1 and leaves load 2 alone.
  const int request = ++loadRequest_;
  if (Helpers::IsEditor()) {
    vrt = videoRewardType;
    Invoke("EditorHelper", 5.0f);
    return;
  }
  DropAd();
  rewardedAd = platform::mobile_ads::RewardedAd::Create(admobVideoID);
  // Attached before LoadAd, so that an answer given at once is heard.
  SetVideoEvents();
  platform::mobile_ads::AdRequest adRequest;
  // Kept strings: assigning the short literal draws a false overlap warning
  // from GCC 12 in Release builds.
  static const std::string kPersonalized = "0", kNonPersonalized = "1";
  adRequest.extras["npa"] = showPersonalizedAds ? kPersonalized : kNonPersonalized;
  rewardedAd->LoadAd(adRequest);
  // The watchdog of this request: a routine, so each load has its own.
  StartCoroutine([](AdMobAdapter* self, int own) -> engine::Routine {
    co_await engine::WaitSeconds{kLoadWatchdogSeconds};
    self->CheckVideoLoad(own);
  }(this, request));
}

void AdMobAdapter::CheckVideoLoad(int request) {
  if (request != loadRequest_ || _videoRewardType == VideoRewardType::Nothing) return;
  // Takes the same path as a failure from the network: the ad is dropped with its handlers
  // detached, so a late answer no longer arrives.
  OnVideoEvent("onAdFailedToLoad", _videoRewardType, "no answer in time");
}

void AdMobAdapter::EditorHelper() { OnVideoEvent("onAdLoaded", vrt, "editor"); }

void AdMobAdapter::ShowVideo(VideoRewardType videoRewardType) {
  if (!rewardedAd) {
    OnVideoEvent("onAdClosed", videoRewardType, "no ad");
    return;
  }
  // Set before Show, since the handlers read it even when an event fires inside that call.
  videoRewardType_isPlaying = videoRewardType;
  rewardedAd->Show();
}

void AdMobAdapter::DropAd() {
  UnsetVideoEvents();
  rewardedAd.reset();
}

void AdMobAdapter::SetVideoEvents() {
  if (Helpers::IsEditor() || !rewardedAd) return;
  UnsetVideoEvents();
  platform::mobile_ads::RewardedAd& ad = *rewardedAd;
  // The handlers read the adapter's fields when the event comes.
  ad.OnAdLoaded = [this] { OnVideoEvent("onAdLoaded", _videoRewardType, ""); };
  ad.OnAdFailedToLoad = [this](const std::string& e) { OnVideoEvent("onAdFailedToLoad", _videoRewardType, e); };
  ad.OnAdOpening = [this] { OnVideoEvent("onAdOpening", videoRewardType_isPlaying, ""); };
  ad.OnAdFailedToShow = [this](const std::string& e) { OnVideoEvent("onAdFailedToShow", videoRewardType_isPlaying, e); };
  ad.OnUserEarnedReward = [this] { OnVideoEvent("onRewarded", videoRewardType_isPlaying, ""); };
  ad.OnAdClosed = [this] { OnVideoEvent("onAdClosed", videoRewardType_isPlaying, ""); };
}

void AdMobAdapter::UnsetVideoEvents() {
  if (!rewardedAd) return;
  platform::mobile_ads::RewardedAd& ad = *rewardedAd;
  ad.OnAdLoaded = nullptr;
  ad.OnAdFailedToLoad = nullptr;
  ad.OnAdOpening = nullptr;
  ad.OnAdFailedToShow = nullptr;
  ad.OnUserEarnedReward = nullptr;
  ad.OnAdClosed = nullptr;
}

void AdMobAdapter::OnVideoEvent(const std::string& eventName, VideoRewardType videoRewardType, const std::string& msg) {
  if (debug) engine::Log::Info("AdMobAdapter: " + eventName + " " + Name(videoRewardType) + " " + msg);
  AdManager* manager = AdManager::instance.get();
  const std::string typeName = Name(videoRewardType);
  if (eventName == "onAdLoaded") {
    _videoRewardType = VideoRewardType::Nothing;
    if (manager) manager->OnVideoEvent(_name, AdManagerEvent::onAdLoaded, typeName);
  } else if (eventName == "onAdFailedToLoad") {
    // Cleared before the manager is told: LoadVideo returns early while this is set, so a retry
    // made from inside the manager's handler would be lost.
    _videoRewardType = VideoRewardType::Nothing;
    DropAd();
    if (manager) manager->OnVideoEvent(_name, AdManagerEvent::onAdFailedToLoad, typeName);
  } else if (eventName == "onAdClosed") {
    isClosed = true;
    // The ad goes when both end events are in, whichever is first. Close first: isClosed is true,
    // wasRewarded false, so ad, handlers and playing type stay; the reward then still reports the
    // right type, finds isClosed set and drops the ad.
    if (wasRewarded) {
      videoRewardType_isPlaying = VideoRewardType::Nothing;
      DropAd();
    }
    if (manager) manager->OnVideoEvent(_name, AdManagerEvent::onAdClosed, typeName);
  } else if (eventName == "onRewarded") {
    wasRewarded = true;
    if (isClosed) {
      videoRewardType_isPlaying = VideoRewardType::Nothing;
      DropAd();
    }
    if (manager) manager->OnVideoEvent(_name, AdManagerEvent::onRewardResult, "success_" + typeName);
  } else if (eventName == "onAdOpening") {
    // The video is on screen: the manager's start watchdog stands down.
    if (manager) manager->OnVideoEvent(_name, AdManagerEvent::onAdOpened, typeName);
  } else if (eventName == "onAdFailedToShow") {
    // Without this report the manager would wait for its watchdog.
    if (manager) manager->OnVideoEvent(_name, AdManagerEvent::onDismissed, typeName);
  }
}

}  // namespace brassmoor
