#pragma once
// The analytics service: custom events, each a name with named parameters, and
// the address of the player's data-privacy page.
//
// There is no remote service on the desktop. The stand-in appends every event
// as one JSON line to "analytics.jsonl" in the data folder, so the events can be
// inspected; tests install a recording service instead.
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

class JsonLinesAnalyticsService : public AnalyticsService {
 public:
  // An empty folder means the application's data folder, read at each event.
  explicit JsonLinesAnalyticsService(std::string folder = {}, std::string privacyUrl = {});
  void CustomEvent(const std::string& eventName, const Parameters& parameters) override;
  void RequestDataPrivacyUrl(const std::function<void(const std::string&)>& onSuccess,
                             const std::function<void(const std::string&)>& onFailure) override;
  std::string filePath() const;

 private:
  std::string folder_;
  std::string privacyUrl_;
};

}  // namespace platform
