#include "engine/platform/unbiased_clock.h"

#include <time.h>

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"

namespace engine {
namespace {

// The true time at which the system booted, which boot that was, and the offset as last measured.
constexpr std::string_view BootTimeKey = "Clock_BootTime";
constexpr std::string_view BootKey = "Clock_Boot";
constexpr std::string_view OffsetKey = "Clock_Offset";

std::string ReadBootID() {
    try {
        return ReadFile("/proc/sys/kernel/random/boot_id").value_or("");
    } catch (const std::system_error&) {
        return {};
    }
}

}  // namespace

UnbiasedClock::Reading UnbiasedClock::ReadSystem() {
    timespec uptime{};
    clock_gettime(CLOCK_BOOTTIME, &uptime);
    return {Time::UtcNow().Ticks / TimeSpan::TicksPerMillisecond,
            std::int64_t{uptime.tv_sec} * 1000 + uptime.tv_nsec / 1'000'000, ReadBootID()};
}

std::int64_t UnbiasedClock::Offset() const {
    return std::llround(static_cast<double>(_offsetMilliseconds) / 1000);
}

void UnbiasedClock::Measure() {
    const Reading now = _read();
    const std::int64_t apparentBootTime = now.DeviceTime - now.Uptime;
    const auto stored = [](std::string_view key) {
        constexpr std::int64_t bound = DateTime::Max().Ticks / TimeSpan::TicksPerMillisecond;
        return Clamp(Preferences::GetLong(key), -bound, bound);
    };

    _usingSystemTime = now.BootID.empty() || Preferences::GetString(BootKey) != now.BootID;
    if (_usingSystemTime) {
        // The device clock is taken to be as far off as it was before the restart.
        _offsetMilliseconds = stored(OffsetKey);
        Preferences::SetInt(BootTimeKey, apparentBootTime - _offsetMilliseconds);
        Preferences::SetString(BootKey, now.BootID);
    } else {
        _offsetMilliseconds = apparentBootTime - stored(BootTimeKey);
        Preferences::SetInt(OffsetKey, _offsetMilliseconds);
    }
}

}  // namespace engine
