/*
 * Connects the ad manager to the video network, translating reward types into placement ids and
 * network events back into reports. Awake wires the listener and registers with the manager. Setup
 * fills the type tables, picks the edition's placements and starts the network; until it has run
 * no type is known, so ad events are ignored. adList holds the last playable state per type and
 * steers bulk loading, while readiness is asked of the network itself.
 */
#include "rewards/vungle_adapter.h"

#include <algorithm>
#include <cctype>

#include "core/data.h"
#include "engine/app/log.h"
#include "rewards/ad_manager.h"

namespace brassmoor {
namespace {

using platform::vungle::Vungle;

constexpr VideoRewardType kTypes[] = {VideoRewardType::GambleCoins, VideoRewardType::Booster2x,
                                      VideoRewardType::DoubleUp, VideoRewardType::DoubleTimeReward};

std::string Name(VideoRewardType type) { return VideoRewardTypeName(type); }

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The id joins the capitalised type name, the edition's digits and the position in kTypes: the
// third type with "200000" gives "DOUBLEUP-2000003". PlacementIDtoReward finds the type by that
// capitalised name, so it must stay in the id, and reordering kTypes changes the ids.
VungleAdapter::Edition MakeEdition(const std::string& appId, const std::string& digits) {
  VungleAdapter::Edition e{appId, {}};
  int n = 0;
  for (VideoRewardType type : kTypes) e.placements[type] = Upper(Name(type)) + "-" + digits + std::to_string(++n);
  return e;
}

}  // namespace

const VungleAdapter::Edition& VungleAdapter::WindowsEdition() {
  static const Edition e = MakeEdition("5b0a1c2d3e4f5a6b7c8d9e0a", "100000");
  return e;
}
const VungleAdapter::Edition& VungleAdapter::GoogleEdition() {
  static const Edition e = MakeEdition("5b0a1c2d3e4f5a6b7c8d9e0b", "200000");
  return e;
}
const VungleAdapter::Edition& VungleAdapter::IOSEdition() {
  static const Edition e = MakeEdition("5b0a1c2d3e4f5a6b7c8d9e0c", "300000");
  return e;
}

void VungleAdapter::Awake() {
  _name = "VungleAdapter";
  listener_.onInitializeEvent = [this] { onInitializeEvent(); };
  listener_.onAdStartedEvent = [this](const std::string& p) { onAdStartedEvent(p); };
  listener_.onAdFinishedEvent = [this](const std::string& p, const platform::vungle::AdFinishedEventArgs& a) {
    onAdFinishedEvent(p, a);
  };
  listener_.adPlayableEvent = [this](const std::string& p, bool loaded) { adPlayableEvent(p, loaded); };
  const Data* data = Data::instance.get();
  // On a platform without an edition, or without Data, the component disables itself and returns
  // before it registers with the manager.
  if (!data || !(data->isWindowsUniversalApp || data->isIOS || data->isGoogle)) {
    SetEnabled(false);
    return;
  }
  if (enabled())
    if (AdManager* manager = AdManager::instance.get()) manager->RegisterAdAdapter(this, AdManagerType::Video);
}

void VungleAdapter::OnEnable() { Vungle::Subscribe(&listener_); }
void VungleAdapter::OnDisable() { Vungle::Unsubscribe(&listener_); }
// The network was handed a pointer to a member of this object, so it must be withdrawn before the
// object goes.
void VungleAdapter::OnDestroy() { Vungle::Unsubscribe(&listener_); }

void VungleAdapter::OnApplicationPause(bool paused) {
  if (paused)
    Vungle::onPause();
  else
    Vungle::onResume();
}

void VungleAdapter::Setup() {
  adList.clear();
  order_.clear();
  for (VideoRewardType type : kTypes) {
    adList[type] = false;
    order_.push_back(type);
  }
  const Data* data = Data::instance.get();
  const Edition* edition = !data                        ? nullptr
                           : data->isWindowsUniversalApp ? &WindowsEdition()
                           : data->isGoogle              ? &GoogleEdition()
                           : data->isIOS                 ? &IOSEdition()
                                                         : nullptr;
  // Without an edition the types stay listed, but no placements are entered and the network is not
  // started.
  if (!edition) return;
  placementList = edition->placements;
  Vungle::init(edition->appId);
}

int VungleAdapter::GetPriority(AdManagerType adType) {
  if (adType != AdManagerType::Video) return 0;
  // A negative value means not drawn yet; the draw is kept so that later calls give the same
  // priority.
  if (videoPrio < 0) videoPrio = DrawVideoPriority();
  return videoPrio;
}

void VungleAdapter::ShowPersonalizedAds(bool isOn) {
  Vungle::updateConsentStatus(isOn ? platform::vungle::Consent::Accepted : platform::vungle::Consent::Denied, "1.0");
}

std::string VungleAdapter::RewardToPlacementID(VideoRewardType vrt) const {
  const auto it = placementList.find(vrt);
  return it == placementList.end() ? std::string() : it->second;
}

// Takes the first type whose capitalised name occurs in the id. No current name contains another,
// so the order does not matter now; a new type whose name is part of another's would make it
// matter. Nothing means that no known name matched or Setup has not run, and the event handlers
// then drop the event.
VideoRewardType VungleAdapter::PlacementIDtoReward(const std::string& placementID) const {
  for (VideoRewardType type : order_) {
    if (placementID.find(Upper(Name(type))) != std::string::npos) {
      engine::Log::Info("VungleAdapter: placement " + placementID + " is " + Name(type));
      return type;
    }
  }
  return VideoRewardType::Nothing;
}

bool VungleAdapter::IsVideoReady(VideoRewardType videoRewardType) {
  const auto it = adList.find(videoRewardType);
  if (it == adList.end()) return false;
  const std::string placement = RewardToPlacementID(videoRewardType);
  return !placement.empty() && Vungle::isAdvertAvailable(placement);
}

// All loads just the types that are not playable and for which the manager has this adapter
// active. A single type is requested whatever its flag says, and one without a placement is
// reported as failed at once, since no request goes out for it.
void VungleAdapter::LoadVideo(VideoRewardType videoRewardType) {
  if (videoRewardType == VideoRewardType::All) {
    const AdManager* manager = AdManager::instance.get();
    for (const auto& [type, playable] : adList)
      if (!playable && manager && manager->AdapterIsActiveVideoAdapter(this, type)) LoadVideoFinally(type);
    return;
  }
  if (adList.count(videoRewardType) && !RewardToPlacementID(videoRewardType).empty()) {
    LoadVideoFinally(videoRewardType);
    return;
  }
  Report(AdManagerEvent::onAdFailedToLoad, Name(videoRewardType));
}

void VungleAdapter::LoadVideoFinally(VideoRewardType videoRewardType) {
  const std::string placement = RewardToPlacementID(videoRewardType);
  engine::Log::Info("VungleAdapter: load " + Name(videoRewardType) + " " + placement);
  Vungle::loadAd(placement);
}

void VungleAdapter::ShowVideo(VideoRewardType videoRewardType) { Vungle::playAd(RewardToPlacementID(videoRewardType)); }

void VungleAdapter::onInitializeEvent() { engine::Log::Info("VungleAdapter: initialised"); }

void VungleAdapter::onAdStartedEvent(const std::string& placementId) {
  const VideoRewardType type = PlacementIDtoReward(placementId);
  if (type == VideoRewardType::Nothing) return;
  // The started video is used up, so the flag falls and a later bulk load can request the type
  // again.
  adList[type] = false;
  // The video is on screen: the manager's start watchdog stands down.
  Report(AdManagerEvent::onAdOpened, Name(type));
}

void VungleAdapter::adPlayableEvent(const std::string& placementId, bool isAdLoaded) {
  const VideoRewardType type = PlacementIDtoReward(placementId);
  if (type == VideoRewardType::Nothing) return;
  adList[type] = isAdLoaded;
  Report(isAdLoaded ? AdManagerEvent::onAdLoaded : AdManagerEvent::onAdFailedToLoad, Name(type));
}

void VungleAdapter::onAdFinishedEvent(const std::string& placementId,
                                      const platform::vungle::AdFinishedEventArgs& arg) {
  const VideoRewardType type = PlacementIDtoReward(placementId);
  if (type == VideoRewardType::Nothing) return;
  engine::Log::Info("VungleAdapter: finished " + placementId + " watched " + std::to_string(arg.timeWatched) +
                    " s, clicked " + (arg.wasCallToActionClicked ? "yes" : "no") + ", completed " +
                    (arg.isCompletedView ? "yes" : "no"));
  // The manager hears of the closing first and then of the outcome, whose text joins result and
  // type, as in "success_DoubleUp"; only a completed view counts as success.
  Report(AdManagerEvent::onAdClosed, Name(type));
  Report(AdManagerEvent::onRewardResult, std::string(arg.isCompletedView ? "success" : "failed") + "_" + Name(type));
  adList[type] = false;
}

void VungleAdapter::Report(AdManagerEvent event, const std::string& msg) {
  if (AdManager* manager = AdManager::instance.get()) manager->OnVideoEvent(_name, event, msg);
}

}  // namespace brassmoor
