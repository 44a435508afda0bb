#pragma once
// A local date and time of day in 100-nanosecond ticks since 00:00 of 1 January
// of the year 1 (proleptic Gregorian calendar). The value is wall-clock time in
// the device's time zone; ToTimePoint gives the instant it stands for.
#include <chrono>
#include <compare>
#include <cstdint>

namespace brassmoor {

class DateTime {
 public:
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

  // The zero date: 0001-01-01 00:00:00.
  constexpr DateTime() = default;
  constexpr explicit DateTime(int64_t ticks) : ticks_(ticks) {}
  // Month 1..12, day 1..31; out-of-range fields roll over as in a calendar.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

  // The local date and time of an instant, in the device's current time zone.
  static DateTime FromTimePoint(std::chrono::system_clock::time_point instant);
  // The instant of this local date and time, in the device's current time zone.
  std::chrono::system_clock::time_point ToTimePoint() const;

  int64_t ticks() const { return ticks_; }
  int year() const;
  int month() const;
  int day() const;
  int dayOfYear() const;  // 1 on 1 January
  int hour() const;
  int minute() const;
  int second() const;
  int millisecond() const;
  Ticks timeOfDay() const;

  auto operator<=>(const DateTime&) const = default;
  DateTime operator+(Ticks span) const { return DateTime(ticks_ + span.count()); }
  DateTime operator-(Ticks span) const { return DateTime(ticks_ - span.count()); }
  Ticks operator-(const DateTime& other) const { return Ticks(ticks_ - other.ticks_); }

 private:
  int64_t days() const;  // whole days since 0001-01-01
  int64_t ticks_ = 0;
};

}  // namespace brassmoor
