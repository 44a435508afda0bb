#pragma once
// The Vungle-style facade of the test network (test_ad_network.h): rewarded
// videos by placement id, an application id, a consent status, pause and
// resume, and four events to which listeners subscribe.
#include <functional>
#include <string>

namespace platform::vungle {

inline const char* const kNetwork = "Vungle";

struct AdFinishedEventArgs {
  double timeWatched = 0.0;  // seconds
  bool wasCallToActionClicked = false;
  bool isCompletedView = false;
};

enum class Consent { Accepted, Denied };

// One subscriber's handlers; empty handlers are skipped.
struct Listener {
  std::function<void()> onInitializeEvent;
  std::function<void(const std::string& placementId)> onAdStartedEvent;
  std::function<void(const std::string& placementId, const AdFinishedEventArgs& args)> onAdFinishedEvent;
  std::function<void(const std::string& placementId, bool isAdLoaded)> adPlayableEvent;
};

class Vungle {
 public:
  static void init(const std::string& appId);
  static void loadAd(const std::string& placementId);
  static bool isAdvertAvailable(const std::string& placementId);
  static void playAd(const std::string& placementId);
  static void updateConsentStatus(Consent consent, const std::string& version);
  static void onPause();
  static void onResume();

  // A listener stays subscribed until it unsubscribes; events go to the
  // listeners subscribed when the event is delivered.
  static void Subscribe(const Listener* listener);
  static void Unsubscribe(const Listener* listener);
  static void Reset();  // no listeners (a fresh network)
};

}  // namespace platform::vungle
