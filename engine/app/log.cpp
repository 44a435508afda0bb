#include "engine/app/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
Log::Sink& SinkRef() {
  static Log::Sink sink;
  return sink;
}
bool quietFlag = false;
LogLevel lowestLevel = LogLevel::Warning;
// Lines come from the settings store's writer thread too: one at a time, whole,
// and never while the sink or the level is being changed.
std::mutex& Lock() {
  static std::mutex mutex;
  return mutex;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  std::lock_guard<std::mutex> lock(Lock());
  if (SinkRef()) SinkRef()(level, text);
  if (quietFlag || level < lowestLevel) return;
  const char* tag = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
  std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(text.size()), text.data());
}

void Log::SetSink(Sink sink) {
  std::lock_guard<std::mutex> lock(Lock());
  SinkRef() = std::move(sink);
}
void Log::SetQuiet(bool quiet) {
  std::lock_guard<std::mutex> lock(Lock());
  quietFlag = quiet;
}
void Log::SetLevel(LogLevel lowest) {
  std::lock_guard<std::mutex> lock(Lock());
  lowestLevel = lowest;
}
LogLevel Log::level() {
  std::lock_guard<std::mutex> lock(Lock());
  return lowestLevel;
}

}  // namespace engine
