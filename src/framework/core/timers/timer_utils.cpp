/*
 * Turns unix time stamps into dates by way of WholeMilliseconds, which rounds and bounds the
 * offset, and measures the wait for an hour of the UTC day.
 */
#include "framework/core/timers/timer_utils.h"

#include "engine/core/clock.h"
#include "engine/core/math.h"

namespace framework {
namespace {

DateTime AfterEpoch(double milliseconds) {
    return DateTime{DateTime::UnixEpoch().Ticks} + TimerUtils::WholeMilliseconds(milliseconds);
}

}  // namespace

double TimerUtils::GetExpirationDurationForUtcHour(int hour) {
    const TimeSpan wait = TimeSpan::FromHours(Clamp(hour, 0, 24)) - Time::UtcNow().TimeOfDay();
    // At 22:00, hour 6 gives -16 hours, and a day more makes it 8. Exactly on the hour the wait is
    // 0, not a day.
    return (wait.Ticks >= 0 ? wait : wait + TimeSpan::FromDays(1)).TotalSeconds();
}

DateTime TimerUtils::DateTimeFromTimestampInSeconds(std::int64_t seconds) {
    return AfterEpoch(static_cast<double>(seconds) * 1000);
}

DateTime TimerUtils::DateTimeFromTimestampInMilliseconds(std::int64_t milliseconds) {
    return AfterEpoch(static_cast<double>(milliseconds));
}

std::int64_t TimerUtils::GetTimeStampUTCForNow() {
    return (Time::UtcNow() - DateTime::UnixEpoch()).Ticks / TimeSpan::TicksPerSecond;
}

TimeSpan TimerUtils::WholeMilliseconds(double milliseconds) {
    // Bounds the count so that the multiplication into ticks cannot overflow. Halves round away
    // from zero: 2.5 becomes 3.
    constexpr std::int64_t longest = DateTime::Max().Ticks / TimeSpan::TicksPerMillisecond;
    const auto whole = SaturatingCast<std::int64_t>(std::round(milliseconds));
    return {Clamp(whole, -longest, longest) * TimeSpan::TicksPerMillisecond};
}

}  // namespace framework
