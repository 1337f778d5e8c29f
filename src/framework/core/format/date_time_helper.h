#pragma once

#include <string>

namespace framework {

// The ways in which timers and rewards write a number of seconds.
class DateTimeHelper {
public:
    // "01h02m03"; whole days are dropped.
    static std::string TimeToString(float seconds);
    // The units that are not zero: "1d2m3s".
    static std::string TimeToStringReduct(double seconds);
    // The two highest units: "1d02h", "1h02m", "1m02s", "5s".
    static std::string TimeToStringHighest2(double seconds);
    // "02:03" or "01:02:03"; empty for a negative time.
    static std::string FormatTimeIntervalDigital(float secs);
    // "25h" or "<1h".
    static std::string TimeToStringHours(double seconds);
};

}  // namespace framework
