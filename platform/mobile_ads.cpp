/*
 * Turns rewarded-ad calls into scripted answers of the shared TestAdNetwork. LoadAd looks up the
 * script for its ad unit and queues the answer; Show hands the video to PlayVideo and translates
 * the outcome into events. The queued callbacks hold the ad weakly, so releasing the last
 * shared_ptr silences it. A load is used up by one show, so each further show needs a new LoadAd.
 */
#include "platform/mobile_ads.h"

#include "platform/reachability.h"
#include "platform/test_ad_network.h"

namespace platform::mobile_ads {
namespace {

// Calls one of the ad's handlers if the ad still exists and the handler is attached.
template <typename Member, typename... Args>
void Raise(const std::weak_ptr<RewardedAd>& weak, Member member, Args... args) {
  // The lock keeps the ad alive until the handler returns, even if the handler drops the last
  // outside reference.
  if (auto ad = weak.lock()) {
    auto handler = (*ad).*member;  // a copy: the handler may detach itself
    if (handler) handler(args...);
  }
}

}  // namespace

void MobileAds::Initialize(std::function<void()> done) {
  TestAdNetwork& network = TestAdNetwork::Current();
  network.Record(std::string(kNetwork) + " initialise");
  network.After(0.0f, [done] {
    if (done) done();
  });
}

std::shared_ptr<RewardedAd> RewardedAd::Create(const std::string& adUnitId) {
  return std::shared_ptr<RewardedAd>(new RewardedAd(adUnitId));
}

void RewardedAd::LoadAd(const AdRequest& request) {
  TestAdNetwork& network = TestAdNetwork::Current();
  const auto npa = request.extras.find("npa");
  const std::string npaText = npa == request.extras.end() ? "" : npa->second;
  network.Record(std::string(kNetwork) + " load " + adUnitId_ + " npa=" + npaText);
  network.personalisedAds[kNetwork] = npaText == "0";
  // The request is on record by now even when the load is dropped here. After a NeverAnswer script
  // loading_ stays true, so later loads on this object end here too.
  if (loading_ || loaded_) return;
  loading_ = true;
  const AdScript& script = network.ScriptFor(kNetwork, adUnitId_);
  std::weak_ptr<RewardedAd> weak = weak_from_this();
  // Being offline overrides the whole script: even NeverAnswer becomes a failure after loadDelay.
  const AdScript::Load load = Reachability::IsReachable() ? script.load : AdScript::Load::Fail;
  switch (load) {
    case AdScript::Load::NeverAnswer: return;
    case AdScript::Load::Succeed:
      network.After(script.loadDelay, [weak] {
        if (auto ad = weak.lock()) {
          ad->loading_ = false;
          ad->loaded_ = true;
        }
        // Raised after the flags change, so the handler may call Show at once.
        Raise(weak, &RewardedAd::OnAdLoaded);
      });
      return;
    case AdScript::Load::Fail:
      network.After(script.loadDelay, [weak] {
        if (auto ad = weak.lock()) ad->loading_ = false;
        Raise(weak, &RewardedAd::OnAdFailedToLoad, std::string("No fill"));
      });
      return;
  }
}

void RewardedAd::Show() {
  TestAdNetwork& network = TestAdNetwork::Current();
  std::weak_ptr<RewardedAd> weak = weak_from_this();
  if (!loaded_) {
    network.After(0.0f, [weak] { Raise(weak, &RewardedAd::OnAdFailedToShow, std::string("Ad not ready")); });
    return;
  }
  loaded_ = false;  // a rewarded ad plays once
  network.PlayVideo(
      kNetwork, adUnitId_, [weak] { Raise(weak, &RewardedAd::OnAdOpening); },
      [weak](bool started, bool completed) {
        if (!started) {
          Raise(weak, &RewardedAd::OnAdFailedToShow, std::string("Failed to show"));
          return;
        }
        if (TestAdNetwork::Current().closeFirst()) {
          Raise(weak, &RewardedAd::OnAdClosed);
          if (completed) Raise(weak, &RewardedAd::OnUserEarnedReward);
          return;
        }
        if (completed) Raise(weak, &RewardedAd::OnUserEarnedReward);
        Raise(weak, &RewardedAd::OnAdClosed);
      });
}

}  // namespace platform::mobile_ads
