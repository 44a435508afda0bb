/*
 * Converts between a single tick count and calendar fields or system clock instants. The
 * constructor turns a date into days with DaysFromCivil and adds the time of day; the accessors go
 * back through days() and CivilFromDays. Those two helpers count from 1970, so kUnixEpochDays is
 * added or subtracted wherever they meet the ticks. FromTimePoint and ToTimePoint leave the time
 * zone rules to the C library.
 */
#include "core/date_time.h"

#include <ctime>

namespace brassmoor {
namespace {

// Days between 0001-01-01 and 1970-01-01.
constexpr int64_t kUnixEpochDays = 719'162;

// Rounds towards minus infinity, where plain division rounds towards 0: FloorDiv(-1, 400) is -1,
// not 0. This keeps the remainders taken from it non-negative for dates before an epoch.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days since 1970-01-01 of a civil date, and back (H. Hinnant's algorithms).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Years run from March here, so that a leap day is the last day of its year; January and
  // February count to the year before.
  y -= m <= 2;
  const int64_t era = FloorDiv(y, 400);
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era of 400 years has 146'097 days. For 1970-01-01, era is 4 and doe 135'080, which makes
  // 719'468 and so day 0.
  return era * 146'097 + doe - 719'468;
}

struct Civil {
  int64_t year;
  int month;
  int day;
};

Civil CivilFromDays(int64_t z) {
  z += 719'468;
  const int64_t era = FloorDiv(z, 146'097);
  const int64_t doe = z - era * 146'097;
  // Takes the leap days out before dividing by 365. Day 1460 is the 29 February ending the fourth
  // year: 1459 / 365 gives year 3, where 1460 / 365 would give 4.
  const int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (m <= 2), m, d};
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  // Months roll over into years first, so that month 13 is January of the next.
  const int64_t monthIndex = int64_t(year) * 12 + (month - 1);
  // Month 0 of 2024 has index 24'287, which gives year 2023 and month 12.
  const int64_t y = FloorDiv(monthIndex, 12);
  const int64_t m = monthIndex - y * 12 + 1;
  // The day is added to the first of the month, so 31 February 2023 becomes 3 March.
  const int64_t days = DaysFromCivil(y, m, 1) + (day - 1) + kUnixEpochDays;
  const int64_t seconds = int64_t(hour) * 3600 + int64_t(minute) * 60 + second;
  ticks_ = days * kTicksPerDay + seconds * kTicksPerSecond + int64_t(millisecond) * 10'000;
}

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point instant) {
  // Floor keeps the fraction non-negative before 1970: half a second earlier is second -1 plus
  // 5'000'000 ticks.
  const auto since = std::chrono::floor<Ticks>(instant.time_since_epoch());
  const auto wholeSeconds = std::chrono::floor<std::chrono::seconds>(since);
  const std::time_t t = static_cast<std::time_t>(wholeSeconds.count());
  std::tm local{};
  localtime_r(&t, &local);
  // tm_gmtoff is the zone's offset from UTC in seconds at that instant, summer time included.
  const int64_t localSeconds = wholeSeconds.count() + local.tm_gmtoff;
  const int64_t fraction = (since - wholeSeconds).count();
  return DateTime(kUnixEpochDays * kTicksPerDay + localSeconds * kTicksPerSecond + fraction);
}

std::chrono::system_clock::time_point DateTime::ToTimePoint() const {
  std::tm local{};
  const Civil c = CivilFromDays(days() - kUnixEpochDays);
  const int64_t secondOfDay = (ticks_ - days() * kTicksPerDay) / kTicksPerSecond;
  local.tm_year = static_cast<int>(c.year - 1900);
  local.tm_mon = c.month - 1;
  local.tm_mday = c.day;
  local.tm_hour = static_cast<int>(secondOfDay / 3600);
  local.tm_min = static_cast<int>(secondOfDay / 60 % 60);
  local.tm_sec = static_cast<int>(secondOfDay % 60);
  local.tm_isdst = -1;  // let the zone decide whether summer time applies
  const std::time_t t = std::mktime(&local);
  // mktime works in whole seconds, so the ticks below a second are carried over separately.
  const int64_t fraction = ticks_ - FloorDiv(ticks_, kTicksPerSecond) * kTicksPerSecond;
  return std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::seconds(t) + Ticks(fraction)));
}

// With floor, tick -1 belongs to day -1, and timeOfDay stays between 0 and one day.
int64_t DateTime::days() const { return FloorDiv(ticks_, kTicksPerDay); }

int DateTime::year() const { return static_cast<int>(CivilFromDays(days() - kUnixEpochDays).year); }
int DateTime::month() const { return CivilFromDays(days() - kUnixEpochDays).month; }
int DateTime::day() const { return CivilFromDays(days() - kUnixEpochDays).day; }

int DateTime::dayOfYear() const {
  const int64_t d = days() - kUnixEpochDays;
  // 1 February is 31 days after 1 January, hence 32.
  return static_cast<int>(d - DaysFromCivil(CivilFromDays(d).year, 1, 1)) + 1;
}

DateTime::Ticks DateTime::timeOfDay() const { return Ticks(ticks_ - days() * kTicksPerDay); }
int DateTime::hour() const { return static_cast<int>(timeOfDay().count() / (3600 * kTicksPerSecond)); }
int DateTime::minute() const { return static_cast<int>(timeOfDay().count() / (60 * kTicksPerSecond) % 60); }
int DateTime::second() const { return static_cast<int>(timeOfDay().count() / kTicksPerSecond % 60); }
int DateTime::millisecond() const { return static_cast<int>(timeOfDay().count() / 10'000 % 1000); }

}  // namespace brassmoor
