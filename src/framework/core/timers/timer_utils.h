#pragma once

#include "engine/core/date_time.h"
#include "framework/prelude.h"

namespace framework {

// Conversions between dates, unix time stamps and hours of the day.
class TimerUtils {
public:
    // The seconds until it is next that hour in UTC; 24 is the coming midnight.
    static double GetExpirationDurationForUtcHour(int hour);
    static DateTime DateTimeFromTimestampInSeconds(std::int64_t seconds);
    static DateTime DateTimeFromTimestampInMilliseconds(std::int64_t milliseconds);
    static std::int64_t GetTimeStampUTCForNow();

    // The precision in which timers count.
    static TimeSpan WholeMilliseconds(double milliseconds);
};

}  // namespace framework
