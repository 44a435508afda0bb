/*
 * Keeps analytics events as JSON lines in a local file, behind a service that can be swapped at
 * run time. CustomEvent resolves the path, builds the line with ToJson and hands it to AppendLine,
 * whose result drives the failure state. That state (failing_, failedAt_, dropped_) decides
 * whether the next event is tried or only counted. Slot holds the one current service, which
 * Current reads and Use replaces.
 */
#include "platform/analytics_service.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "engine/app/application.h"
#include "engine/app/log.h"
#include "engine/app/log_text.h"
#include "engine/app/time.h"

namespace platform {
namespace {

// The default service is created on first use, so there is no dependence on the order in which
// globals are initialised.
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
    // std::to_chars ignores the locale, so the decimal separator is always a point, and it writes
    // the shortest text that reads back as the same number.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *d);
    out += ec == std::errc() ? std::string(buf, end) : std::string("0");
  } else {
    out += std::get<bool>(value) ? "true" : "false";
  }
}

// Appends `line` and a line break to the file at `path`, creating its folder
// when missing. False, with the reason, when any of it failed.
bool AppendLine(const std::string& path, const std::string& line, std::string& error) {
  const std::string folder = path.substr(0, path.rfind('/'));
  if (!engine::Application::EnsureFolder(folder)) {
    error = "cannot create the folder";
    return false;
  }
  // O_APPEND puts each write at the file's current end, so earlier events are kept.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  const std::string text = line + '\n';
  size_t written = 0;
  // write may take only part of the text, so the loop continues from what was accepted. An
  // interruption by a signal is retried, not counted as a failure.
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<size_t>(n);
  }
  if (written < text.size()) error = std::strerror(errno);
  // A write error can surface as late as close, so this counts too, but it does not replace an
  // earlier reason.
  if (::close(fd) != 0 && error.empty()) error = std::strerror(errno);
  // Success is judged by the empty error, so the caller must pass in an empty string.
  return error.empty();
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

// Passing null installs a fresh JSON-lines service, so Current has an object to return. A
// reference taken from Current earlier does not keep the replaced service alive.
void AnalyticsService::Use(std::shared_ptr<AnalyticsService> service) {
  Slot() = service ? std::move(service) : std::make_shared<JsonLinesAnalyticsService>();
}

// Parameters keep their order, and a repeated name is written again. An event "spin" with bet 5
// ends in "event":"spin","parameters":{"bet":5}}.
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
  const auto now = engine::Time::Now();
  // A clock set back also ends the pause.
  if (failing_ && now >= failedAt_ && now - failedAt_ < kRetryInterval) {
    ++dropped_;
    return;
  }
  std::string error;
  if (!AppendLine(path, ToJson(eventName, parameters, UtcNow()), error)) {
    // Only the first failure in a row warns; failed retries stay quiet.
    if (!failing_)
      engine::Log::Warning("analytics: cannot write " + engine::LogText(path, 1024) + " (" + error +
                           "); events are dropped until writing works again");
    failing_ = true;
    // Each failed retry restarts the pause from its own time.
    failedAt_ = now;
    ++dropped_;
    return;
  }
  // Must come before the reset below, since it reports dropped_, which includes the events lost in
  // failed attempts.
  if (failing_)
    engine::Log::Info("analytics: writing " + engine::LogText(path, 1024) + " works again; " +
                      std::to_string(dropped_) + " events were dropped");
  failing_ = false;
  dropped_ = 0;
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
