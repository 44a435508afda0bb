/*
 * Collects usage counters in memory and sends them in batches when the app pauses or the manager
 * is destroyed, while named events go out at once through SetAnalytics. Both paths end in Send,
 * which reads the stored opt-out status for each event, so a changed choice applies from the next
 * one. The privacy page is a separate path: a button click requests its address, and the answer
 * arrives later in OpenUrl or OnFailure.
 */
#include "rewards/analytics_manager.h"

#include <algorithm>
#include <limits>

#include "core/data.h"
#include "core/helpers.h"
#include "core/orientation.h"
#include "core/post_man.h"
#include "core/stashbook_manager.h"
#include "core/stored_value.h"
#include "engine/app/application.h"
#include "engine/app/log.h"
#include "engine/app/log_text.h"
#include "engine/app/screen.h"
#include "engine/storage/settings_store.h"
#include "platform/link_opener.h"

namespace brassmoor {
namespace {

using Parameters = platform::AnalyticsService::Parameters;

// The folded orientation: Portrait or LandscapeLeft.
std::string CurrentOrientationName() {
  return OrientationName(Helpers::IsPortrait() ? Orientation::Portrait : Orientation::LandscapeLeft);
}

// Looks at position 0 only, so the text must begin with the scheme; the comparison is
// case-sensitive, and a scheme in capitals is refused.
bool StartsWithHttps(const std::string& url) { return url.rfind("https://", 0) == 0; }

}  // namespace

void AnalyticsManager::Awake() { instance = this; }

// Sends what is left before the manager goes. The instance is cleared only if it is still this
// object, so a newer manager stays registered.
void AnalyticsManager::OnDestroy() {
  SendCounterList();
  if (instance == this) instance = nullptr;
}

void AnalyticsManager::OnApplicationPause(bool paused) {
  // A paused mobile app may be ended without further notice, so the counters go out now. Sending
  // resets them, and a later pause or destroy reports only what was added since.
  if (paused) SendCounterList();
}

void AnalyticsManager::UpdateCounter(const std::string& counterName, int64_t addValue) {
  for (auto& [key, value] : counterList) {
    if (key != counterName) continue;
    // Saturates instead of wrapping: a counter never turns negative.
    if (addValue > 0 && value > std::numeric_limits<int64_t>::max() - addValue)
      value = std::numeric_limits<int64_t>::max();
    else
      value += addValue;
    return;
  }
  // A new key goes to the end of the list, which sets its place in the events sent later.
  counterList.emplace_back(counterName, addValue);
}

int64_t AnalyticsManager::GetRounds() const {
  for (const auto& [key, value] : counterList)
    if (key == "rounds") return value;
  return 0;
}

// Zeroes the values but keeps the keys and their order, so a counter once used is reported as 0 in
// a later batch if it wasn't raised again.
void AnalyticsManager::ResetCounterList() {
  for (auto& entry : counterList) entry.second = 0;
}

// Splits each key at its first underscore into event and parameter, and gathers keys with the same
// event name into one event. Example: with 12 rounds, "bonus_won" at 3 becomes event "bonus" with
// "won" = 25, and "bonus_free_spins" would add "free_spins" to the same event. A key without an
// underscore uses the parameter "percent", except "rounds", which carries the plain count.
void AnalyticsManager::SendCounterList() {
  const int64_t rounds = GetRounds();
  // Without rounds there is nothing to divide by; the counters are kept, not reset, and wait for a
  // later batch.
  if (rounds <= 0) return;
  // Events in the order their names first appear, parameters in key order.
  std::vector<std::pair<std::string, Parameters>> events;
  for (const auto& [key, value] : counterList) {
    const size_t cut = key.find('_');
    const std::string eventName = key.substr(0, cut);
    const std::string parameter =
        cut != std::string::npos ? key.substr(cut + 1) : (key == "rounds" ? "rounds" : "percent");
    // The cast cuts off the fraction: 1 in 3 rounds gives 33. A counter raised more than once a
    // round can pass 100, as 18 in 12 rounds gives 150.
    const int64_t shown =
        eventName == "rounds" ? rounds
                              : static_cast<int64_t>(static_cast<float>(value) / static_cast<float>(rounds) * 100.0f);
    auto it = std::find_if(events.begin(), events.end(), [&](const auto& e) { return e.first == eventName; });
    if (it == events.end()) {
      events.emplace_back(eventName, Parameters{});
      // Appending may move the vector's storage, so the iterator is taken anew.
      it = events.end() - 1;
    }
    it->second.emplace_back(parameter, shown);
  }
  for (const auto& [eventName, parameters] : events) Send(eventName, parameters);
  // Also reached when Send has held the events back, so counts from an opted-out batch are dropped
  // and don't go out after a later opt-in.
  ResetCounterList();
}

// Maps the game's event names to those of the service, which can differ: "VideoFinished" is sent
// as "RewardVideo". An unknown name is ignored.
void AnalyticsManager::SetAnalytics(const std::string& eventName, bool eventBoolValue,
                                    const std::vector<std::string>& eventStringValueList) {
  // List entries are read only when present; a missing one reads as empty.
  const std::string first = eventStringValueList.empty() ? std::string() : eventStringValueList.front();
  if (eventName == "SetStore") {
    SetStore();
  } else if (eventName == "SetVersion") {
    Send("Version", {{"Version", first}});
  } else if (eventName == "ScreenOrientation") {
    const float diagonal = Data::instance ? Data::instance->deviceDiagonale : 0.0f;
    Send("ScreenOrientation",
         {{"OrientationOnQuit", CurrentOrientationName()},
          {"Store", _STORE},
          {"ScreenSize", static_cast<double>(diagonal)},
          {"Resolution", std::to_string(engine::Screen::width()) + "x" + std::to_string(engine::Screen::height())}});
  } else if (eventName == "VideoFinished") {
    Send("RewardVideo", {{"Finished", eventBoolValue}});
  } else if (eventName == "PaytableEditor") {
    const bool underground = Data::instance && Data::instance->isAmazonUnderground;
    Send("PaytableEditor", {{"DidEdit", eventBoolValue},
                            {"playWithChanged", stored_value::ToBool(first, false, "playWithChanged")},
                            {"isAmazonUnderground", underground}});
  } else if (eventName == "ShowMenu") {
    Send("ShowMenu", {{"Type", first}});
  }
}

// Should run before a "ScreenOrientation" event, which reports _STORE; until then that field holds
// its initial text.
void AnalyticsManager::SetStore() {
  _OS = "Android";
  _STORE = "GooglePlay";
  Send("platform", {{"OS", _OS},
                    {"STORE", _STORE},
                    {"OSVersion", engine::Application::operatingSystem()},
                    {"DEVICETYPE", engine::Application::deviceType()}});
}

// Privacy fails closed: a stored status that reads as neither "True" nor
// "False" counts as opted out. Only a player who never chose is opted in.
bool AnalyticsManager::GetOptOutStatus() {
  // Tested separately because the load below passes true, opted out, as its fallback.
  if (!engine::SettingsStore::Current().HasKey(kOptOutKey)) return false;
  return StashbookManager::LoadFromStashbook(kOptOutKey, true);
}

void AnalyticsManager::OnOptOutStatus(const std::string& optOut) {
  engine::Log::Info("analytics opt-out status: " + engine::LogText(optOut));
  // The binding reports "True" or "False" (in any case); any other text is
  // taken as opted out rather than as consent.
  const bool optedOut = !Helpers::EqualsIgnoreCase(optOut, "false");
  // Stored in the flag form, so that any spelling reads back.
  if (Data::instance)
    Data::instance->SaveToStashbook(kOptOutKey, optedOut);
  else
    engine::Log::Warning("analytics: no Data instance, opt-out status not stored");
  // Sent after storing, so a receiver that asks GetOptOutStatus finds the new choice.
  if (PostMan::instance) PostMan::instance->SendMessage("OnOptOutStatusChanged", optedOut);
}

void AnalyticsManager::OnClickedUp(engine::GameObject* sender) {
  // The button is recognised by its object name, so renaming it in the scene cuts this link.
  if (!sender || sender->name != "AnalyticsButton") return;
  engine::Log::Info("analytics: data privacy page requested");
  OpenDataPrivacyUrl();
}

void AnalyticsManager::OpenDataPrivacyUrl() {
  // The answer may come after the manager is destroyed; the Ref is then empty and the callback
  // does nothing, where a bare pointer would dangle.
  engine::Ref<engine::Component> self(this);
  platform::AnalyticsService::Current().RequestDataPrivacyUrl(
      [self](const std::string& url) {
        if (auto* me = static_cast<AnalyticsManager*>(self.get())) me->OpenUrl(url);
      },
      [self](const std::string& reason) {
        if (auto* me = static_cast<AnalyticsManager*>(self.get())) me->OnFailure(reason);
      });
}

void AnalyticsManager::OpenUrl(const std::string& url) {
  engine::Log::Info("Received data privacy URL: " + engine::LogText(url, 512));
  if (!StartsWithHttps(url)) {
    engine::Log::Warning("analytics: privacy address is not https, not opened: " + engine::LogText(url, 512));
    return;
  }
  platform::OpenURL(url);
}

void AnalyticsManager::OnFailure(const std::string& reason) {
  engine::Log::Warning("Failed to get data privacy url: " + engine::LogText(reason, 512));
}

// The gate for both counters and named events; a new event should go through here so that the
// opt-out holds for it too.
void AnalyticsManager::Send(const std::string& eventName, const Parameters& parameters) const {
  if (GetOptOutStatus()) return;
  platform::AnalyticsService::Current().CustomEvent(eventName, parameters);
}

}  // namespace brassmoor
