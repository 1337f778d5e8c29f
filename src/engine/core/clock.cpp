/*
 * Reads the device's clocks, or an installed replacement, and turns steady time into the steps of
 * a frame. BeginFrame measures the real time since the last frame, takes off what SetAside guards
 * have gathered, caps the rest and adds it to the running sums. Restart has to run first, because
 * Real counts from the start it stores.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace engine {
namespace {

class DeviceClock : public Clock {
public:
    double SteadySeconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    DateTime UtcNow() const override {
        using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
        const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
        return DateTime::UnixEpoch() + TimeSpan{sinceEpoch.count()};
    }

    TimeSpan UtcOffset(DateTime at) const override {
        const auto seconds = static_cast<std::time_t>(at.UnixSeconds());
        std::tm local{};
        // A time that cannot be converted counts as UTC.
        return localtime_r(&seconds, &local) ? TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff)) : TimeSpan{};
    }
};

std::atomic<const Clock*> installed = nullptr;

}  // namespace

const Clock& Clock::Current() {
    static const DeviceClock device;
    const Clock* clock = installed;
    return clock ? *clock : device;
}

void Clock::Install(const Clock* clock) {
    // Only the pointer is kept, so the clock must outlive its installation.
    installed = clock;
}

void VirtualClock::Advance(double seconds) {
    // The date stops at its last day, but steady time must never stop: a span beyond any real pause counts as a century
    // for it, which leaves room for millennia more.
    constexpr double Century = 100 * 365.25 * 86400;
    // A negative span counts as zero, so Advance cannot turn time back.
    const TimeSpan span = TimeSpan::FromSeconds(std::max(seconds, 0.0));
    _steadyTicks = (TimeSpan{_steadyTicks} + TimeSpan::FromSeconds(std::clamp(seconds, 0.0, Century))).Ticks;
    SetUtc(UtcNow() + span);
}

void Time::Restart() {
    *_frame = {.Start = Clock::Current().SteadySeconds()};
}

void Time::BeginFrame() {
    const double now = Real();
    TimeOfFrames& frame = *_frame;
    frame.RealDelta = std::max(now - frame.Last, 0.0);
    const double counted = std::max(frame.RealDelta - frame.SetAside, 0.0);
    // Cleared once subtracted, so that it shortens one frame only.
    frame.SetAside = 0;
    // After a gap of 2 seconds with 1.5 set aside, 0.5 is counted and the cap makes it a third of
    // a second; RealDelta still says 2.
    frame.UnscaledDelta = std::min(static_cast<float>(counted), MaxDelta);
    frame.Last = now;
    frame.Delta = frame.UnscaledDelta * frame.Scale;
    frame.Scaled += frame.Delta;
    frame.Unscaled += frame.UnscaledDelta;
    ++frame.Count;
}

Time::SetAside::SetAside() {
    if (_frame->SettingAside++ == 0) _frame->SettingAsideSince = Real();
}

Time::SetAside::~SetAside() {
    if (--_frame->SettingAside == 0) _frame->SetAside += std::max(Real() - _frame->SettingAsideSince, 0.0);
}

}  // namespace engine
