/*
 * Serves placements by id and broadcasts the results to subscribed listeners. loadAd queues an
 * answer that sets the placement's readiness in the shared network; playAd uses that readiness up
 * and reports start and finish. The listener list holds plain pointers it does not own, so a
 * subscriber must unsubscribe before it is destroyed.
 */
#include "platform/vungle_ads.h"

#include <algorithm>
#include <vector>

#include "platform/reachability.h"
#include "platform/test_ad_network.h"

namespace platform::vungle {
namespace {

std::vector<const Listener*>& Listeners() {
  static std::vector<const Listener*> listeners;
  return listeners;
}

template <typename Member, typename... Args>
void Raise(Member member, const Args&... args) {
  const std::vector<const Listener*> now = Listeners();  // a handler may unsubscribe
  for (const Listener* l : now) {
    // Checked against the live list, so a listener removed by an earlier handler, and perhaps
    // destroyed, is not touched. One added during the event is not in the copy and waits for the
    // next event.
    if (std::find(Listeners().begin(), Listeners().end(), l) == Listeners().end()) continue;
    if (const auto& handler = l->*member) handler(args...);
  }
}

}  // namespace

void Vungle::init(const std::string& appId) {
  TestAdNetwork::Current().Record(std::string(kNetwork) + " init " + appId);
  TestAdNetwork::Current().After(0.0f, [] { Raise(&Listener::onInitializeEvent); });
}

void Vungle::loadAd(const std::string& placementId) {
  TestAdNetwork& network = TestAdNetwork::Current();
  network.Record(std::string(kNetwork) + " load " + placementId);
  const AdScript& script = network.ScriptFor(kNetwork, placementId);
  // Tested before reachability, so this script stays silent even offline and leaves readiness
  // unchanged.
  if (script.load == AdScript::Load::NeverAnswer) return;
  // Reachability is sampled at the request, not when the answer arrives.
  const bool loads = script.load == AdScript::Load::Succeed && Reachability::IsReachable();
  network.After(script.loadDelay, [placementId, loads] {
    // Set before the event, so a handler may call playAd at once. A failed load also clears an
    // earlier readiness.
    TestAdNetwork::Current().SetReady(kNetwork, placementId, loads);
    Raise(&Listener::adPlayableEvent, placementId, loads);
  });
}

bool Vungle::isAdvertAvailable(const std::string& placementId) {
  return TestAdNetwork::Current().IsReady(kNetwork, placementId);
}

void Vungle::playAd(const std::string& placementId) {
  TestAdNetwork& network = TestAdNetwork::Current();
  if (!network.IsReady(kNetwork, placementId)) {
    // The network plays nothing and says nothing, as the real one does.
    network.Record(std::string(kNetwork) + " play refused " + placementId);
    return;
  }
  network.SetReady(kNetwork, placementId, false);
  // Taken at the playAd call, so timeWatched includes any wait before the video starts: a call at
  // 10 s whose end is delivered at 15.1 s reports 5.1.
  const double started = network.now();
  network.PlayVideo(
      kNetwork, placementId, [placementId] { Raise(&Listener::onAdStartedEvent, placementId); },
      [placementId, started](bool shown, bool completed) {
        if (!shown) return;  // a failed play ends in silence
        AdFinishedEventArgs args;
        args.timeWatched = TestAdNetwork::Current().now() - started;
        args.isCompletedView = completed;
        Raise(&Listener::onAdFinishedEvent, placementId, args);
      });
}

void Vungle::updateConsentStatus(Consent consent, const std::string& version) {
  const std::string status = consent == Consent::Accepted ? "Accepted" : "Denied";
  TestAdNetwork::Current().Record(std::string(kNetwork) + " consent " + status + " " + version);
  TestAdNetwork::Current().consent[kNetwork] = status;
  TestAdNetwork::Current().personalisedAds[kNetwork] = consent == Consent::Accepted;
}

void Vungle::onPause() { TestAdNetwork::Current().Record(std::string(kNetwork) + " pause"); }
void Vungle::onResume() { TestAdNetwork::Current().Record(std::string(kNetwork) + " resume"); }

void Vungle::Subscribe(const Listener* listener) {
  auto& l = Listeners();
  // Null and repeated subscriptions are ignored, so one Unsubscribe is enough to remove a
  // listener.
  if (listener && std::find(l.begin(), l.end(), listener) == l.end()) l.push_back(listener);
}

void Vungle::Unsubscribe(const Listener* listener) {
  auto& l = Listeners();
  l.erase(std::remove(l.begin(), l.end(), listener), l.end());
}

void Vungle::Reset() { Listeners().clear(); }

}  // namespace platform::vungle
