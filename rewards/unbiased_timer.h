#pragma once
// The stored form of the timed reward's end time ("unbiasedTimer"): a signed
// 64-bit number in decimal text. Bit 63 set marks a local time; bits 0 to 61
// hold the instant converted to UTC, in 100-nanosecond ticks since 00:00 of
// 1 January of the year 1; the text is therefore negative. Reading converts the
// instant back into the device's current time zone, so a change of time zone
// does not move the reward. The zero date is stored as 0.
#include <cstdint>
#include <optional>

#include "core/date_time.h"

namespace brassmoor::unbiased_timer {

int64_t Encode(const DateTime& local);
// The local date and time of a stored number other than 0; none for a number
// that names no date (ticks past the year 9999). A number without bit 63 is
// read as the other forms of the same encoding are: bit 62 set, UTC ticks;
// neither bit, ticks of a local date and time.
std::optional<DateTime> Decode(int64_t stored);

}  // namespace brassmoor::unbiased_timer
