#pragma once
// The one way the game reports to the analytics service: usage counters sent as
// percentages of the rounds played, and a handful of named events. Nothing is
// sent while the player has opted out.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/game_object.h"
#include "platform/analytics_service.h"

namespace brassmoor {

class AnalyticsManager : public engine::Component {
 public:
  static inline engine::Ref<AnalyticsManager> instance;  // empty once the manager is destroyed
  static inline const std::string kOptOutKey = "KorvoAnalytics_OptOutStatus";

  std::string _OS = "Unknown";
  std::string _STORE = "Unkown";
  // Counters by key, in the order the keys were first added.
  std::vector<std::pair<std::string, int64_t>> counterList;

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void UpdateCounter(const std::string& counterName, int64_t addValue);
  int64_t GetRounds() const;
  void ResetCounterList();
  void SendCounterList();
  void SetAnalytics(const std::string& eventName, bool eventBoolValue,
                    const std::vector<std::string>& eventStringValueList = {});
  void SetStore();
  const std::string& GetStore() const { return _STORE; }

  static bool GetOptOutStatus();
  void OnOptOutStatus(const std::string& optOut);

  void OnClickedUp(engine::GameObject* sender);
  void OpenDataPrivacyUrl();
  void OpenUrl(const std::string& url);
  void OnFailure(const std::string& reason);

 private:
  void Send(const std::string& eventName, const platform::AnalyticsService::Parameters& parameters) const;
};

}  // namespace brassmoor
