/*
 * Converts the reward's end time between a local date and the marked 64-bit number that is stored.
 * Encode writes UTC ticks with the local mark and leaves the zero date as 0; Decode strips the
 * marks, checks the range and turns marked ticks back into local time.
 */
#include "rewards/unbiased_timer.h"

#include <chrono>

namespace brassmoor::unbiased_timer {
namespace {

constexpr uint64_t kLocalBit = uint64_t{1} << 63;
constexpr uint64_t kUtcBit = uint64_t{1} << 62;
constexpr uint64_t kTicksMask = kUtcBit - 1;
// Ticks from 0001-01-01 to 1970-01-01, and the last tick of 9999-12-31.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

int64_t UtcTicks(std::chrono::system_clock::time_point instant) {
  return kUnixEpochTicks + std::chrono::duration_cast<DateTime::Ticks>(instant.time_since_epoch()).count();
}

std::chrono::system_clock::time_point FromUtcTicks(int64_t ticks) {
  return std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(DateTime::Ticks(ticks - kUnixEpochTicks)));
}

}  // namespace

int64_t Encode(const DateTime& local) {
  if (local.ticks() == 0) return 0;
  const int64_t utc = UtcTicks(local.ToTimePoint());
  return static_cast<int64_t>(kLocalBit | (static_cast<uint64_t>(utc) & kTicksMask));
}

std::optional<DateTime> Decode(int64_t stored) {
  const auto bits = static_cast<uint64_t>(stored);
  const auto ticks = static_cast<int64_t>(bits & kTicksMask);
  // The 62 bits can hold about 4.6e18 while the last valid tick is about 3.2e18, so a damaged
  // number can lie past the calendar.
  if (ticks > kMaxTicks) return std::nullopt;
  if ((bits & kLocalBit) || (bits & kUtcBit)) return DateTime::FromTimePoint(FromUtcTicks(ticks));
  return DateTime(ticks);
}

}  // namespace brassmoor::unbiased_timer
