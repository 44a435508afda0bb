/*
 * Imitates an ad service on top of the shared TestAdNetwork, which holds the readiness, timers and
 * playback. Initialize starts a Fill for each placement, and a Fill that succeeds marks it ready.
 * Show uses up that readiness, plays the video, reports the result and starts the next Fill.
 */
#include "platform/korvo_ads.h"

#include <vector>

#include "platform/reachability.h"
#include "platform/test_ad_network.h"

namespace platform::korvo_ads {
namespace {

// The service fills a placement by itself: ready after the script's delay when
// its loads succeed, never when they fail or never answer.
void Fill(const std::string& placementId) {
  TestAdNetwork& network = TestAdNetwork::Current();
  const AdScript& script = network.ScriptFor(kNetwork, placementId);
  if (script.load != AdScript::Load::Succeed) return;
  network.After(script.loadDelay, [placementId] {
    // Offline nothing arrives; the service tries again later.
    if (!Reachability::IsReachable()) {
      // The retry runs the whole Fill again, including the load delay: with a delay of 2 s, the
      // next check comes 12 s later.
      TestAdNetwork::Current().After(10.0f, [placementId] { Fill(placementId); });
      return;
    }
    TestAdNetwork::Current().SetReady(kNetwork, placementId, true);
  });
}

}  // namespace

void PlacementContent::Show(std::function<void(ShowResult result)> finished, std::function<void()> started) {
  TestAdNetwork& network = TestAdNetwork::Current();
  // ready_ is what held when this content was made, and the network tells what holds now. Both are
  // needed, so a content plays at most once and fails if another has used up the placement.
  if (!ready_ || !network.IsReady(kNetwork, placementId_)) {
    network.After(0.0f, [finished] { finished(ShowResult::Failed); });
    return;
  }
  ready_ = false;
  network.SetReady(kNetwork, placementId_, false);
  // The callbacks capture a copy of the id, not this object, so they do not depend on the content
  // outliving the video.
  const std::string id = placementId_;
  network.PlayVideo(
      kNetwork, id, [started] {
        if (started) started();
      },
      [finished, id](bool started, bool completed) {
        finished(!started ? ShowResult::Failed : completed ? ShowResult::Finished : ShowResult::Skipped);
        Fill(id);  // the next ad of the placement
      });
}

void Advertisement::Initialize(const std::string& gameId, bool testMode, const std::vector<std::string>& placements) {
  TestAdNetwork::Current().Record(std::string(kNetwork) + " initialise " + gameId +
                                  (testMode ? " test" : " live"));
  for (const std::string& p : placements) Fill(p);
}

bool Advertisement::IsReady(const std::string& placementId) {
  return TestAdNetwork::Current().IsReady(kNetwork, placementId);
}

// Readiness is captured here: a content fetched before the ad arrived stays unready, and a new one
// must be fetched.
std::shared_ptr<PlacementContent> Advertisement::GetPlacementContent(const std::string& placementId) {
  return std::make_shared<PlacementContent>(placementId, IsReady(placementId));
}

void Advertisement::SetConsent(bool personalised) {
  TestAdNetwork::Current().Record(std::string(kNetwork) + " consent " + (personalised ? "true" : "false"));
  TestAdNetwork::Current().personalisedAds[kNetwork] = personalised;
}

}  // namespace platform::korvo_ads
