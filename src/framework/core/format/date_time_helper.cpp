/*
 * Turns a number of seconds into short display texts. The input is bounded and split into Units,
 * from which each formatter picks what to print. FormatTimeIntervalDigital cuts the fraction off,
 * while the others round to milliseconds first.
 */
#include "framework/core/format/date_time_helper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace framework {
namespace {

// A duration taken apart. Every unit of a negative one is zero or negative.
struct Units {
    // 90,061 seconds give 25 total hours, or 1 day, 1 hour, 1 minute and 1 second.
    explicit Units(std::int64_t seconds)
        : TotalHours(seconds / 3600),
          Days(TotalHours / 24),
          Hours(TotalHours % 24),
          Minutes(seconds / 60 % 60),
          Seconds(seconds % 60) {}

    // Members are initialised in this order, so TotalHours must stay ahead of Days and Hours,
    // which are computed from it.
    std::int64_t TotalHours, Days, Hours, Minutes, Seconds;
};

// Far beyond any real wait, yet safe to count in milliseconds.
double Bounded(double seconds) {
    // NaN is caught first because clamp would let it through, and it has no integer value.
    // Infinity becomes the bound.
    return std::isnan(seconds) ? 0 : std::clamp(seconds, -1e15, 1e15);
}

Units RoundedToMilliseconds(double seconds) {
    // Rounding absorbs small floating-point errors: 59.9996 counts as 60 seconds, while 59.9 still
    // counts as 59.
    return Units(std::llround(Bounded(seconds) * 1000) / 1000);
}

}  // namespace

std::string DateTimeHelper::TimeToString(float seconds) {
    const Units time = RoundedToMilliseconds(seconds);
    return fmt::format("{:02}h{:02}m{:02}", time.Hours, time.Minutes, time.Seconds);
}

std::string DateTimeHelper::TimeToStringReduct(double seconds) {
    const Units time = RoundedToMilliseconds(seconds);
    // Stays empty for a negative time and for one below a second.
    std::string text;
    if (time.Days > 0) text += fmt::format("{}d", time.Days);
    if (time.Hours > 0) text += fmt::format("{}h", time.Hours);
    if (time.Minutes > 0) text += fmt::format("{}m", time.Minutes);
    if (time.Seconds > 0) text += fmt::format("{}s", time.Seconds);
    return text;
}

std::string DateTimeHelper::TimeToStringHighest2(double seconds) {
    const Units time = RoundedToMilliseconds(seconds);
    if (time.Days >= 1) return fmt::format("{}d{:02}h", time.Days, time.Hours);
    if (time.Hours >= 1) return fmt::format("{}h{:02}m", time.Hours, time.Minutes);
    if (time.Minutes >= 1) return fmt::format("{}m{:02}s", time.Minutes, time.Seconds);
    return fmt::format("{}s", time.Seconds);
}

std::string DateTimeHelper::FormatTimeIntervalDigital(float secs) {
    // NaN passes this test and is then written as "00:00".
    if (secs < 0) return {};
    const Units time(static_cast<std::int64_t>(Bounded(secs)));
    if (time.TotalHours == 0) return fmt::format("{:02}:{:02}", time.Minutes, time.Seconds);
    // Uses the total hours, so 100 hours give "100:00:00".
    return fmt::format("{:02}:{:02}:{:02}", time.TotalHours, time.Minutes, time.Seconds);
}

std::string DateTimeHelper::TimeToStringHours(double seconds) {
    const Units time = RoundedToMilliseconds(seconds);
    // Part hours are cut off: 7,199 seconds give "1h".
    return time.TotalHours >= 1 ? fmt::format("{}h", time.TotalHours) : "<1h";
}

}  // namespace framework
