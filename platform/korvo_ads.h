#pragma once
// The engine-maker's advertising service as a facade of the test network
// (test_ad_network.h): initialised with a game id, it loads its placements by
// itself; a ready placement's content is shown with a finish callback.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::korvo_ads {

inline const char* const kNetwork = "KorvoAds";

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

class PlacementContent {
 public:
  explicit PlacementContent(std::string placementId, bool ready) : placementId_(std::move(placementId)), ready_(ready) {}
  // Whether the content is an ad that can be shown now.
  bool IsShowAdPlacementContent() const { return ready_; }
  // `started` comes when the ad is on screen, `finished` when it has ended.
  void Show(std::function<void(ShowResult result)> finished, std::function<void()> started = {});

 private:
  std::string placementId_;
  bool ready_;
};

class Advertisement {
 public:
  // Starts loading every placement named in `placements` on its own.
  static void Initialize(const std::string& gameId, bool testMode, const std::vector<std::string>& placements);
  static bool IsReady(const std::string& placementId);
  static std::shared_ptr<PlacementContent> GetPlacementContent(const std::string& placementId);
  // The player's consent to personalised ads ("gdpr.consent" meta data).
  static void SetConsent(bool personalised);
};

}  // namespace platform::korvo_ads
