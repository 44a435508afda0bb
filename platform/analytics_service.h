#pragma once
// The analytics service: custom events, each a name with named parameters, and
// the address of the player's data-privacy page.
//
// There is no remote service on the desktop. The stand-in appends every event
// as one JSON line to "analytics.jsonl" in the data folder, so the events can be
// inspected; tests install a recording service instead.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class AnalyticsService {
 public:
  using Value = std::variant<std::string, int64_t, double, bool>;
  using Parameters = std::vector<std::pair<std::string, Value>>;

  virtual ~AnalyticsService() = default;
  virtual void CustomEvent(const std::string& eventName, const Parameters& parameters) = 0;
  // Calls exactly one of the two callbacks (on the main thread).
  virtual void RequestDataPrivacyUrl(const std::function<void(const std::string&)>& onSuccess,
                                     const std::function<void(const std::string&)>& onFailure) = 0;

  // The service the game uses (the JSON-lines file by default); tests install their own.
  static AnalyticsService& Current();
  static void Use(std::shared_ptr<AnalyticsService> service);

  // One event as a JSON object (without the line break).
  static std::string ToJson(const std::string& eventName, const Parameters& parameters, const std::string& time);
};

// When the file cannot be written (a full disk, a folder in the way) the
// service says so once, then drops events without touching the disk until
// kRetryInterval has passed; the first write that works again reports how many
// events were lost.
class JsonLinesAnalyticsService : public AnalyticsService {
 public:
  static constexpr std::chrono::seconds kRetryInterval{60};

  // An empty folder means the application's data folder, read at each event.
  explicit JsonLinesAnalyticsService(std::string folder = {}, std::string privacyUrl = {});
  void CustomEvent(const std::string& eventName, const Parameters& parameters) override;
  void RequestDataPrivacyUrl(const std::function<void(const std::string&)>& onSuccess,
                             const std::function<void(const std::string&)>& onFailure) override;
  std::string filePath() const;

 private:
  std::string folder_;
  std::string privacyUrl_;
  bool failing_ = false;                            // the last write failed
  std::chrono::system_clock::time_point failedAt_;  // when it did
  int64_t dropped_ = 0;                             // events lost since then
};

}  // namespace platform
