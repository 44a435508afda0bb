/*
 * Picks the adapter that serves each kind of rewarded video, shows the video and grants its
 * reward. Messages come in through OnMessage and lead to a load or to ShowVideo; adapter reports
 * come in through OnVideoEvent, which switches adapters, informs the registered buttons and ends
 * the show. The one show under way is held in playing_, and EndShow clears it and posts the
 * outcome. videoIndexList keeps, for each served kind, a position in videoList, so the two must
 * stay in step when adapters go.
 */
#include "rewards/ad_manager.h"

#include <algorithm>

#include "core/data.h"
#include "core/game.h"
#include "core/helpers.h"
#include "core/post_man.h"
#include "core/stashbook_manager.h"
#include "engine/app/log.h"
#include "engine/app/random.h"
#include "engine/app/time.h"
#include "platform/reachability.h"
#include "platform/test_ad_network.h"
#include "rewards/internet_manager.h"
#include "rewards/reward_manager.h"
#include "table/bet_manager.h"
#include "table/booster_manager.h"
#include "table/double_up_manager.h"

namespace brassmoor {
namespace {

// Only these kinds get an entry in videoIndexList; for another kind ActiveAdapter finds no entry
// and returns null.
constexpr VideoRewardType kServedTypes[] = {VideoRewardType::GambleCoins, VideoRewardType::Booster2x,
                                            VideoRewardType::DoubleUp, VideoRewardType::DoubleTimeReward};

std::string Name(VideoRewardType type) { return VideoRewardTypeName(type); }

void Queue(const std::string& key, const std::string& text) {
  if (PostMan::instance) PostMan::instance->SendMessage(key, text);
}

// Data's stored values go through the same store and encoding.
int LoadInt(const std::string& key, int fallback) { return StashbookManager::LoadFromStashbook(key, fallback); }
void SaveInt(const std::string& key, int value) { StashbookManager::SaveToStashbook(key, value); }

}  // namespace

int DrawVideoPriority() { return engine::Random::Range(0, 10); }

// ---------------------------------------------------------------- life cycle

void AdManager::Awake() {
  instance = this;
  // The names used with Invoke and CancelInvoke in this class are bound to their code here, so a
  // renamed one must change in both places.
  RegisterMethod("Setup", [this](const std::string&) { Setup(); });
  RegisterMethod("CheckInternet", [this](const std::string&) { CheckInternet(); });
  RegisterMethod("VideoStartWatchdog", [this](const std::string&) {
    // onAdOpened sets started and cancels this timer, so it acts only on a show that never opened.
    if (playing_.active && !playing_.started) {
      engine::Log::Warning("AdManager: the " + Name(playing_.type) + " video never started; dismissed");
      EndShow(playing_.type, false);
    }
  });
  RegisterMethod("VideoCloseGrace", [this](const std::string&) {
    // A reward result or dismissal that came in the meantime has already cleared playing_, so the
    // show is not ended twice.
    if (playing_.active) EndShow(playing_.type, false);
  });
}

void AdManager::Start() {
  if (PostMan::instance) PostMan::instance->Register(this);
  for (VideoRewardType type : kServedTypes) videoIndexList.emplace(type, 0);
}

void AdManager::Update() {
  // The test network answers on the main thread, once a frame.
  platform::TestAdNetwork::Current().Update(engine::Time::realtimeSinceStartup);
}

void AdManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void AdManager::OnApplicationPause(bool paused) {
  if (!paused) {
    isPlayingVideo = false;
    return;
  }
  // A video on screen can pause the game itself. That pause must not wipe the promised amount,
  // which Grant still has to pay.
  if (isPlayingVideo) return;
  // A promised coin amount lasts only while the game runs.
  localVideoCounter = 0;
  // -1 stands for no promise.
  SaveInt(kVideoCoinRewardKey, -1);
}

// ---------------------------------------------------------------- messages

bool AdManager::OnMessage(const Msg& msg) {
  const std::string& key = msg.type;
  if (key == "IntroStart") {
    // A popup or orientation message within these five seconds runs Setup at once; the delayed
    // call then returns at the setupDone check.
    Invoke("Setup", 5.0f);
  } else if (key == "NewPopupWindow" || key == "OnSetScreenOrientation") {
    if (!setupDone) Setup();
    if (msg.info_string == "RewardMenu") {
      hasDoubledTimeReward = false;  // a new reward: it may be doubled
      CheckVideoLoad(VideoRewardType::DoubleTimeReward);
    }
    // The coins panel opens when the bank cannot pay a bet: its coin video loads then.
    if (msg.info_string == "UnlimitedCoinsMenu") CheckVideoLoad(VideoRewardType::GambleCoins);
  } else if (key == "PopupWindowClosed" || key == "OnChangeScreenOrientation") {
    if (!videoButtonList_.empty() && !msg.info_string.empty()) {
      std::string text = msg.info_string;
      // Each "Menu" is cut out before the lookup, which then searches what is left for the name of
      // a kind. Without a match the kind is Nothing, for which no show is started or button
      // informed by this class.
      for (size_t at; (at = text.find("Menu")) != std::string::npos;) text.erase(at, 4);
      CheckVideoButton(GetVideoRewardTypeFromString(text), AdManagerEvent::onRemoveAd);
    }
  } else if (key == "VideoButtonCoinsUp") {
    ShowVideo(VideoRewardType::GambleCoins);
  } else if (key == "VideoButtonBoosterUp") {
    ShowVideo(VideoRewardType::Booster2x);
  } else if (key == "VideoButtonDoubleUp") {
    ShowVideo(VideoRewardType::DoubleUp);
  } else if (key == "VideoButtonRewardUp") {
    ShowVideo(VideoRewardType::DoubleTimeReward);
  } else if (key == "RoundFinished") {
    // Opens the coin offer again, so one rewarded coin video is possible between two finished
    // rounds.
    hasShownCoinVideo = false;
  } else if (key == "PersonalizedAds") {
    ShowPersonalizedAds(msg.info_bool);
  } else if (key == "ShowInterstitial") {
    if (Game* game = Game::instance.get()) game->QuitGameByCode();
  }
  return false;
}

// ---------------------------------------------------------------- adapters

void AdManager::RegisterAdAdapter(AdInterface* adAdapter, AdManagerType adType) {
  if (!adAdapter) return;
  auto& list = adType == AdManagerType::Banner         ? bannerList
               : adType == AdManagerType::Interstitial ? interstitialList
                                                       : videoList;
  // A second registration for the same kind of ad is ignored, so an adapter holds one slot in each
  // list.
  if (std::any_of(list.begin(), list.end(), [&](const AdSlot& s) { return s.adapter == adAdapter; })) return;
  const auto* component = dynamic_cast<const engine::Component*>(adAdapter);
  // The slot keeps the component's lifeline, by which a destroyed adapter can later be told from a
  // living one.
  AdSlot slot{adAdapter, component ? component->lifeline() : nullptr};
  const int p = adAdapter->GetPriority(adType);
  size_t position = list.size();
  // An adapter with priority 0 skips the search and goes to the end of the list.
  if (p > 0) {
    // Every adapter of lower priority moves the place to just before itself; the
    // last one decides.
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].alive() && list[i].adapter->GetPriority(adType) < p) position = i == 0 ? 0 : i - 1;
  }
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(position), slot);
  // An adapter that comes after set-up counts as never asked.
  if (adType == AdManagerType::Video && setupDone) {
    adAdapter->Setup();
    for (const auto& [type, index] : videoIndexList) videoTimeOutList[adAdapter][type] = -1000.0f;
  }
}

void AdManager::PruneAdapters() {
  for (auto* list : {&bannerList, &interstitialList, &videoList}) {
    const auto dead = std::remove_if(list->begin(), list->end(), [](const AdSlot& s) { return !s.alive(); });
    if (dead == list->end()) continue;
    list->erase(dead, list->end());
    // An index past the shortened list returns to 0, so that ActiveAdapter finds an adapter again
    // if one is left.
    if (list == &videoList)
      for (auto& [type, index] : videoIndexList)
        if (index >= static_cast<int>(videoList.size())) index = 0;
  }
}

AdInterface* AdManager::ActiveAdapter(VideoRewardType type) const {
  const auto it = videoIndexList.find(type);
  if (it == videoIndexList.end() || it->second < 0 || it->second >= static_cast<int>(videoList.size())) return nullptr;
  const AdSlot& slot = videoList[static_cast<size_t>(it->second)];
  return slot.alive() ? slot.adapter : nullptr;
}

bool AdManager::AdapterIsActiveVideoAdapter(const AdInterface* adAdapter, VideoRewardType videoRewardType) const {
  return adAdapter && ActiveAdapter(videoRewardType) == adAdapter;
}

bool AdManager::IsAdapterActive(const std::string& adapterName, VideoRewardType type) const {
  for (const AdSlot& slot : videoList)
    if (slot.alive() && slot.adapter->GetName() == adapterName) return ActiveAdapter(type) == slot.adapter;
  return false;
}

// Moves the kind on to the next adapter, going round: with three adapters 0, 1, 2, then 0 again.
// With a single adapter the index stays at 0, and the false result tells the caller that there is
// no other to try.
bool AdManager::UpdateVideoIndex(VideoRewardType type) {
  auto it = videoIndexList.find(type);
  if (it == videoIndexList.end() || videoList.empty()) return false;
  const int old = it->second;
  it->second = old + 1 >= static_cast<int>(videoList.size()) ? 0 : old + 1;
  return it->second != old;
}

VideoRewardType AdManager::GetVideoRewardTypeFromString(const std::string& text) {
  // The name may stand anywhere in the text, which is how "success_" followed by a kind's name
  // still yields that kind. The first entry that matches wins.
  for (const auto& entry : EnumNames<VideoRewardType>::entries)
    if (text.find(entry.name) != std::string::npos) return entry.value;
  return VideoRewardType::Nothing;
}

// ---------------------------------------------------------------- set-up

void AdManager::Setup() {
  if (setupDone) return;
  // Dead slots go first, because the loop below calls each adapter without testing whether it is
  // alive.
  PruneAdapters();
  CheckInternet();
  for (const AdSlot& slot : videoList) {
    slot.adapter->Setup();
    // Puts the last request far in the past: 5 seconds after the start the difference is 5 -
    // (-1000) = 1005 seconds, so the first load is not held back.
    for (const auto& [type, index] : videoIndexList) videoTimeOutList[slot.adapter][type] = -1000.0f;
  }
  setupDone = true;
  // The adapters take the stored choice from the start.
  ShowPersonalizedAds(IsShowPersonalizedAds());
}

void AdManager::CheckInternet() {
  InternetManager* internet = InternetManager::instance.get();
  hasInternet = internet ? internet->isInternetConnected() : platform::Reachability::IsReachable();
  // Setup also calls this directly; dropping the pending call keeps a single chain of checks, one
  // every 60 seconds.
  CancelInvoke("CheckInternet");
  Invoke("CheckInternet", 60.0f);
}

// ---------------------------------------------------------------- loading

bool AdManager::OfferAllowed(VideoRewardType type) const {
  // A coin video is withheld after one was rewarded, until a round finishes; a time reward can be
  // doubled once, until a new reward menu opens.
  if (type == VideoRewardType::GambleCoins) return !hasShownCoinVideo;
  if (type == VideoRewardType::DoubleTimeReward) return !hasDoubledTimeReward;
  return true;
}

void AdManager::LoadVideo(VideoRewardType type) {
  if (!OfferAllowed(type)) return;
  if (!hasInternet && !Helpers::IsEditor()) return;
  PruneAdapters();
  if (videoList.empty() || IsVideoReady(type)) return;
  AdInterface* active = ActiveAdapter(type);
  if (!active) return;
  auto& stamps = videoTimeOutList[active];
  const auto stamp = stamps.find(type);
  const float last = stamp == stamps.end() ? -1000.0f : stamp->second;
  const float now = engine::Time::realtimeSinceStartup;
  if (now - last <= maxVideoWaitTime) return;  // asked less than a minute ago; its answer is awaited
  // Stamped before the request, so an adapter that reports failure within the call and leads back
  // here is not asked again at once.
  stamps[type] = now;
  active->LoadVideo(type);
}

void AdManager::CheckVideoLoad(VideoRewardType videoRewardType) {
  if (videoList.empty()) return;
  bool load = false;
  switch (videoRewardType) {
    case VideoRewardType::GambleCoins: {
      const Data* data = Data::instance.get();
      const BetManager* bet = BetManager::instance.get();
      // Loads only when the score does not exceed the bet: with a bet of 100, a score of 100 loads
      // and 101 does not. Without a bet manager it loads whenever there is data.
      load = data && (!bet || data->score <= bet->GetBet());
      break;
    }
    case VideoRewardType::Booster2x: {
      const BoosterManager* boosters = BoosterManager::instance.get();
      // With a 2x booster still in stock no video is fetched.
      load = !boosters || boosters->GetBoosterCounterByValue(2) <= 0;
      break;
    }
    case VideoRewardType::DoubleUp:
    case VideoRewardType::DoubleTimeReward: load = true; break;
    case VideoRewardType::Nothing:
    case VideoRewardType::All: break;
  }
  if (load) LoadVideo(videoRewardType);
}

bool AdManager::IsVideoReady(VideoRewardType videoRewardType) const {
  if (videoList.empty()) return false;
  if (!OfferAllowed(videoRewardType)) return false;
  // In the editor no video counts as ready; ShowVideo takes its own editor branch before it asks.
  if (Helpers::IsEditor()) return false;
  AdInterface* active = ActiveAdapter(videoRewardType);
  return active && active->IsVideoReady(videoRewardType);
}

// ---------------------------------------------------------------- showing

void AdManager::ShowVideo(VideoRewardType videoRewardType) {
  if (videoList.empty()) return;
  if (playing_.active) {
    engine::Log::Info("AdManager: a video plays already; " + Name(videoRewardType) + " ignored");
    return;
  }
  if (Helpers::IsEditor()) {
    // The show must be noted before the result is reported, since OnVideoEvent grants nothing
    // without a matching show. The success then runs the normal reward path with no ad.
    playing_ = Playing{true, videoRewardType, true};
    if (AdInterface* active = ActiveAdapter(videoRewardType))
      OnVideoEvent(active->GetName(), AdManagerEvent::onRewardResult, "success_" + Name(videoRewardType));
    return;
  }
  if (!IsVideoReady(videoRewardType)) {
    // The request is answered as a dismissal, so whoever waits for an outcome gets one.
    Queue("VideoDismissed", Name(videoRewardType));
    return;
  }
  isPlayingVideo = true;
  // The show and its watchdog are in place before the adapter is called, because it may report
  // back within the call.
  playing_ = Playing{true, videoRewardType, false};
  Invoke("VideoStartWatchdog", kStartWatchdogSeconds);
  ActiveAdapter(videoRewardType)->ShowVideo(videoRewardType);
}

void AdManager::EndShow(VideoRewardType type, bool finished) {
  // Clearing the show and both timers first means that a late close, result or timer finds nothing
  // to end, so one show posts one outcome.
  playing_ = Playing{};
  isPlayingVideo = false;
  CancelInvoke("VideoStartWatchdog");
  CancelInvoke("VideoCloseGrace");
  Queue(finished ? "VideoFinished" : "VideoDismissed", Name(type));
}

void AdManager::OnVideoEvent(const std::string& adapterName, AdManagerEvent eventName, const std::string& msg,
                             const std::string& /*msg2*/) {
  const VideoRewardType type = GetVideoRewardTypeFromString(msg);
  if (type == VideoRewardType::Nothing || type == VideoRewardType::All) return;
  // Two separate questions: whether this adapter is the one in turn for the kind, which governs
  // switching, and whether the event fits the show under way, which governs its outcome.
  const bool active = IsAdapterActive(adapterName, type);
  const bool ownShow = playing_.active && playing_.type == type;
  switch (eventName) {
    case AdManagerEvent::onAdFailedToLoad: {
      // A show that could not start (no content at show time) is a dismissal.
      if (ownShow && !playing_.started) EndShow(type, false);
      if (!active) return;
      // With no other adapter the button hears of the failure. Otherwise the next one either has a
      // video ready, which turns the button on, or is asked to load.
      if (!UpdateVideoIndex(type)) {
        CheckVideoButton(type, AdManagerEvent::onAdFailedToLoad);
      } else if (AdInterface* next = ActiveAdapter(type); next && next->IsVideoReady(type)) {
        CheckVideoButton(type, AdManagerEvent::onAdLoaded);
      } else {
        // Several failing adapters do not chase each other for ever: once each has a fresh stamp,
        // LoadVideo returns without asking.
        LoadVideo(type);
      }
      return;
    }
    case AdManagerEvent::onAdLoaded:
      // A video that may not be offered now turns no button on.
      if (OfferAllowed(type)) CheckVideoButton(type, AdManagerEvent::onAdLoaded);
      return;
    case AdManagerEvent::onAdOpened:
      if (ownShow) {
        playing_.started = true;
        CancelInvoke("VideoStartWatchdog");
      }
      return;
    case AdManagerEvent::onAdClosed:
      isPlayingVideo = false;
      // The result may follow the close; without one soon, the video was dismissed.
      if (ownShow && !IsInvoking("VideoCloseGrace")) Invoke("VideoCloseGrace", kCloseGraceSeconds);
      // The next adapter takes its turn after a show, and its video is requested at once.
      if (active) UpdateVideoIndex(type);
      LoadVideo(type);
      return;
    case AdManagerEvent::onRewardResult: {
      isPlayingVideo = false;
      // A result that comes after the grace time, or for another kind than the one shown, ends
      // here.
      if (!ownShow) {
        engine::Log::Warning("AdManager: a reward result of " + adapterName + " for " + Name(type) +
                             " without its video; nothing granted");
        return;
      }
      // A message without "success" still ends the show, as a dismissal.
      const bool success = msg.find("success") != std::string::npos;
      if (success) {
        StartCoroutine(VideoReward(type));
        if (type == VideoRewardType::GambleCoins) hasShownCoinVideo = true;
        if (type == VideoRewardType::DoubleTimeReward) hasDoubledTimeReward = true;
      }
      EndShow(type, success);
      // If the close came first it has already moved the index on to another adapter; active is
      // then false and the turn is not passed twice.
      if (active) UpdateVideoIndex(type);
      return;
    }
    case AdManagerEvent::onDismissed:
      isPlayingVideo = false;
      if (ownShow) EndShow(type, false);
      return;
    case AdManagerEvent::onInitialized:
    case AdManagerEvent::onRemoveAd:
    case AdManagerEvent::onDelete: return;
  }
}

// ---------------------------------------------------------------- video buttons

void AdManager::RegisterVideoButton(VideoRewardType videoRewardType, const engine::Component* owner,
                                    VideoButtonCallback callback) {
  // One button is kept for each kind; a later registration replaces the earlier one.
  videoButtonList_[videoRewardType] = ButtonCallback{owner ? owner->lifeline() : nullptr, std::move(callback)};
}

void AdManager::CheckVideoButton(VideoRewardType type, AdManagerEvent event) {
  if (videoList.empty()) return;
  auto it = videoButtonList_.find(type);
  if (it == videoButtonList_.end()) return;
  if ((it->second.life && !it->second.life->alive) || !it->second.callback) {
    videoButtonList_.erase(it);  // its button is gone
    return;
  }
  const VideoButtonCallback callback = it->second.callback;  // the call may register another
  if (callback(type, event)) {
    // Looked up again, because the callback may have changed the list and left the old iterator
    // invalid. A true result means that the button wants no more events.
    it = videoButtonList_.find(type);
    if (it != videoButtonList_.end()) videoButtonList_.erase(it);
  }
}

// ---------------------------------------------------------------- rewards

engine::Routine AdManager::VideoReward(VideoRewardType type) {
  // EndShow posts the finished message at once, and the reward follows a second later.
  co_await engine::WaitSeconds{1.0f};
  Grant(type);
}

void AdManager::Grant(VideoRewardType type) {
  switch (type) {
    case VideoRewardType::GambleCoins: {
      int amount = LoadInt(kVideoCoinRewardKey, -1);
      // Nothing promised (the game paused since it was shown): the amount of now.
      if (amount <= 0) amount = GetVideoCoinReward(-1);
      if (PostMan::instance) PostMan::instance->SendMessage("FreeGambleCoins", amount, true);
      SaveInt(kVideoCounterKey, LoadInt(kVideoCounterKey, 0) + 1);
      // The promise is paid, so the next offer works out a new amount from the counter raised
      // below.
      SaveInt(kVideoCoinRewardKey, -1);
      ++localVideoCounter;
      break;
    }
    case VideoRewardType::Booster2x:
      if (BoosterManager* boosters = BoosterManager::instance.get()) boosters->ShoppingUpdate(2, 1, true, true);
      if (PostMan::instance) PostMan::instance->SendMessage("FreeAddOn", "2xBooster", true);
      break;
    case VideoRewardType::DoubleUp:
      if (DoubleUpManager* doubleUp = DoubleUpManager::instance.get()) doubleUp->OnVideoReward();
      break;
    case VideoRewardType::DoubleTimeReward:
      if (RewardManager* reward = RewardManager::instance.get()) reward->OnVideoReward();
      break;
    case VideoRewardType::Nothing:
    case VideoRewardType::All: break;
  }
}

int AdManager::GetVideoCoinReward(int test) {
  // -1 asks for the stored count of coin videos; another value is used in its place.
  if (test == -1) test = LoadInt(kVideoCounterKey, 0);
  // A standing promise is returned unchanged, so the amount offered stays the amount paid.
  if (const int promised = LoadInt(kVideoCoinRewardKey, -1); promised != -1) return promised;
  // Grows with the videos rewarded since the last reset: 1000, 1250, 1500 for 0, 1 and 2. While
  // the stored count is 0, the next line lifts the amount to 5000.
  int amount = 1000 + 250 * localVideoCounter;
  if (test == 0 && amount < 5000) amount = 5000;
  SaveInt(kVideoCoinRewardKey, amount);
  return amount;
}

// ---------------------------------------------------------------- personalised ads

void AdManager::ShowPersonalizedAds(bool isOn) {
  StashbookManager::SaveToStashbook(kPersonalizedAdsKey, isOn);
  // The loop below calls the adapters without a test, so dead slots must be gone by then.
  PruneAdapters();
  for (auto* list : {&videoList, &bannerList, &interstitialList})
    for (const AdSlot& slot : *list) slot.adapter->ShowPersonalizedAds(isOn);
}

bool AdManager::IsShowPersonalizedAds() const {
  // Until a choice has been stored, personalised ads count as on.
  return StashbookManager::LoadFromStashbook(kPersonalizedAdsKey, true);
}

}  // namespace brassmoor
