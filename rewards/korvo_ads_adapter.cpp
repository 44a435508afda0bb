/*
 * Translates the advertising service's polled state and callbacks into events for the ad manager.
 * Setup pairs reward types with placement names, Update copies their readiness into IsReadyDict,
 * and ShowVideo uses a ready placement up until the service reports it ready again. Reports pass
 * through OnVideoEvent, which drops them when there is no manager. Until Setup has run the lists
 * are empty, so Update does nothing.
 */
#include "rewards/korvo_ads_adapter.h"

#include "core/data.h"
#include "core/vorne_data.h"
#include "engine/app/log.h"
#include "rewards/ad_manager.h"

namespace brassmoor {
namespace {

using platform::korvo_ads::Advertisement;
using platform::korvo_ads::ShowResult;

std::string Name(VideoRewardType type) { return VideoRewardTypeName(type); }

}  // namespace

// Without Data, or on a platform other than these two, the adapter is disabled and does not
// register.
void KorvoAdsAdapter::Start() {
  const Data* data = Data::instance.get();
  const bool on = data && (data->isGoogle || data->isIOS);
  SetEnabled(on);
  if (on)
    if (AdManager* manager = AdManager::instance.get()) manager->RegisterAdAdapter(this, AdManagerType::Video);
}

void KorvoAdsAdapter::Setup() {
  if (setupDone) return;
  std::vector<std::string> placements;
  for (const auto& entry : EnumNames<VideoRewardType>::entries) {
    // These two get no placement, so IsVideoReady answers false for them.
    if (entry.value == VideoRewardType::Nothing || entry.value == VideoRewardType::All) continue;
    IsReadyDict[entry.value] = false;
    videoRewardTypeList.push_back(entry.value);
    placements.emplace_back(entry.name);
    // Filled in step with videoRewardTypeList, because Update pairs the two by index.
    placementNames_.emplace_back(entry.name);
  }
  Advertisement::Initialize(VorneData::korvoAd_google, false, placements);
  // A choice made before set-up was only stored, so it is handed over here.
  Advertisement::SetConsent(showPersonalizedAds);
  setupDone = true;
}

// Four questions a frame, no allocation; a report only when a placement turns ready.
void KorvoAdsAdapter::Update() {
  for (size_t i = 0; i < videoRewardTypeList.size(); ++i) {
    const VideoRewardType type = videoRewardTypeList[i];
    // A reference into the map, so the assignment below stores the new state; the old one has to
    // be copied first. Turning unready is stored without a report.
    bool& ready = IsReadyDict[type];
    const bool was = ready;
    ready = Advertisement::IsReady(placementNames_[i]);
    if (!was && ready) OnVideoEvent("onAdLoaded", type, "");
  }
}

int KorvoAdsAdapter::GetPriority(AdManagerType adType) {
  if (adType != AdManagerType::Video) return 0;
  // Drawn at the first question and then kept, so the rank stays the same from one question to the
  // next; a negative value means not drawn yet.
  if (videoPrio < 0) videoPrio = DrawVideoPriority();
  return videoPrio;
}

// Passed on like the other networks take it, so the player's choice holds here too.
void KorvoAdsAdapter::ShowPersonalizedAds(bool isOn) {
  showPersonalizedAds = isOn;
  if (setupDone) Advertisement::SetConsent(isOn);
}

bool KorvoAdsAdapter::IsVideoReady(VideoRewardType videoRewardType) {
  const auto it = IsReadyDict.find(videoRewardType);
  return it != IsReadyDict.end() && it->second;
}

// Starts no load, since the service loads by itself; it answers at once from the last poll.
void KorvoAdsAdapter::LoadVideo(VideoRewardType videoRewardType) {
  OnVideoEvent(IsVideoReady(videoRewardType) ? "onAdLoaded" : "onAdFailedToLoad", videoRewardType, "");
}

void KorvoAdsAdapter::ShowVideo(VideoRewardType videoRewardType) {
  // Asks the service afresh, because IsReadyDict is only as recent as the last Update.
  const auto content = Advertisement::GetPlacementContent(Name(videoRewardType));
  if (!content || !content->IsShowAdPlacementContent()) {
    videoRewardType_isPlaying = VideoRewardType::Nothing;
    OnVideoEvent("onAdFailedToLoad", videoRewardType, "no content");
    return;
  }
  // Set before Show, because AdFinished reads the type from this field. Clearing the ready flag
  // lets Update report the placement again once it is ready.
  videoRewardType_isPlaying = videoRewardType;
  IsReadyDict[videoRewardType] = false;
  // The service may answer after the adapter is gone.
  engine::Ref<KorvoAdsAdapter> self(this);
  content->Show(
      [self](ShowResult result) {
        if (self) self->AdFinished(result);
      },
      [self, videoRewardType] {
        if (self) self->OnVideoEvent("onAdStarted", videoRewardType, "");
      });
}

void KorvoAdsAdapter::AdFinished(ShowResult result) {
  const VideoRewardType type = videoRewardType_isPlaying;
  // A finished view gives two reports, the reward and then the close; any other result gives the
  // close alone.
  if (result == ShowResult::Finished) OnVideoEvent("onRewarded", type, "");
  OnVideoEvent("onAdClosed", type, "");
  videoRewardType_isPlaying = VideoRewardType::Nothing;
}

void KorvoAdsAdapter::OnVideoEvent(const std::string& eventName, VideoRewardType videoRewardType,
                                   const std::string& msg) {
  if (debug) engine::Log::Info("KorvoAdsAdapter: " + eventName + " " + Name(videoRewardType) + " " + msg);
  AdManager* manager = AdManager::instance.get();
  if (!manager) return;
  const std::string typeName = Name(videoRewardType);
  if (eventName == "onAdLoaded") {
    manager->OnVideoEvent(_name, AdManagerEvent::onAdLoaded, typeName);
  } else if (eventName == "onAdFailedToLoad") {
    manager->OnVideoEvent(_name, AdManagerEvent::onAdFailedToLoad, typeName);
  } else if (eventName == "onAdClosed") {
    manager->OnVideoEvent(_name, AdManagerEvent::onAdClosed, typeName);
  } else if (eventName == "onRewarded") {
    // Only this event carries a prefix before the type name; the others send the bare name.
    manager->OnVideoEvent(_name, AdManagerEvent::onRewardResult, "success_" + typeName);
  } else if (eventName == "onAdStarted") {
    // The video is on screen: the manager's start watchdog stands down.
    manager->OnVideoEvent(_name, AdManagerEvent::onAdOpened, typeName);
  }
}

}  // namespace brassmoor
