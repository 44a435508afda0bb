#include "platform/analytics_service.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "engine/app/application.h"
#include "engine/app/log.h"

namespace platform {
namespace {

std::shared_ptr<AnalyticsService>& Slot() {
  static std::shared_ptr<AnalyticsService> service = std::make_shared<JsonLinesAnalyticsService>();
  return service;
}

void AppendJsonString(std::string& out, const std::string& text) {
  out += '"';
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

void AppendValue(std::string& out, const AnalyticsService::Value& value) {
  if (const auto* s = std::get_if<std::string>(&value)) {
    AppendJsonString(out, *s);
  } else if (const auto* i = std::get_if<int64_t>(&value)) {
    out += std::to_string(*i);
  } else if (const auto* d = std::get_if<double>(&value)) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *d);
    out += ec == std::errc() ? std::string(buf, end) : std::string("0");
  } else {
    out += std::get<bool>(value) ? "true" : "false";
  }
}

std::string UtcNow() {
  const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

}  // namespace

AnalyticsService& AnalyticsService::Current() { return *Slot(); }

void AnalyticsService::Use(std::shared_ptr<AnalyticsService> service) {
  Slot() = service ? std::move(service) : std::make_shared<JsonLinesAnalyticsService>();
}

std::string AnalyticsService::ToJson(const std::string& eventName, const Parameters& parameters,
                                     const std::string& time) {
  std::string out = "{\"time\":";
  AppendJsonString(out, time);
  out += ",\"event\":";
  AppendJsonString(out, eventName);
  out += ",\"parameters\":{";
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (i > 0) out += ',';
    AppendJsonString(out, parameters[i].first);
    out += ':';
    AppendValue(out, parameters[i].second);
  }
  out += "}}";
  return out;
}

JsonLinesAnalyticsService::JsonLinesAnalyticsService(std::string folder, std::string privacyUrl)
    : folder_(std::move(folder)), privacyUrl_(std::move(privacyUrl)) {}

std::string JsonLinesAnalyticsService::filePath() const {
  const std::string folder = folder_.empty() ? engine::Application::persistentDataPath : folder_;
  return folder.empty() ? std::string() : folder + "/analytics.jsonl";
}

void JsonLinesAnalyticsService::CustomEvent(const std::string& eventName, const Parameters& parameters) {
  const std::string path = filePath();
  if (path.empty()) return;  // no data folder (a test run): nowhere to keep events
  const std::string folder = path.substr(0, path.rfind('/'));
  if (!engine::Application::EnsureFolder(folder)) {
    engine::Log::Warning("analytics: cannot create " + folder);
    return;
  }
  std::ofstream file(path, std::ios::app);
  if (!file) {
    engine::Log::Warning("analytics: cannot write " + path);
    return;
  }
  file << ToJson(eventName, parameters, UtcNow()) << '\n';
}

void JsonLinesAnalyticsService::RequestDataPrivacyUrl(const std::function<void(const std::string&)>& onSuccess,
                                                      const std::function<void(const std::string&)>& onFailure) {
  // The events never leave this machine, so there is no remote privacy page
  // unless the build names one.
  if (privacyUrl_.empty()) {
    if (onFailure) onFailure("no data privacy page: analytics are kept locally in " + filePath());
    return;
  }
  if (onSuccess) onSuccess(privacyUrl_);
}

}  // namespace platform
