#pragma once

#include <atomic>
#include <cstdint>

#include "engine/core/date_time.h"
#include "engine/core/per_run.h"

namespace engine {

// The one source of time. Game code reads it through Time.
class Clock {
public:
    virtual ~Clock() = default;

    // Seconds since some fixed moment; never goes back, whatever is done to the device's date.
    virtual double SteadySeconds() const = 0;
    virtual DateTime UtcNow() const = 0;
    // Local time minus UTC, around that moment.
    virtual TimeSpan UtcOffset(DateTime at) const = 0;

    // The device's clock, unless another was installed.
    static const Clock& Current();
    // Null brings the device's clock back.
    static void Install(const Clock* clock);
};

// A clock that moves only when it is told to; for tests and the driver.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(DateTime start = DateTime::FromCivil(2027, 1, 4, 12)) : _utcTicks(start.Ticks) {}

    // Lets time pass.
    void Advance(double seconds);
    // Changes the date as the device's owner could, without any time passing.
    void SetUtc(DateTime now) { _utcTicks = now.Ticks; }
    void SetUtcOffset(TimeSpan offset) { _offset = offset; }

    double SteadySeconds() const override { return TimeSpan{_steadyTicks}.TotalSeconds(); }
    DateTime UtcNow() const override { return {_utcTicks, DateTimeKind::Utc}; }
    TimeSpan UtcOffset(DateTime) const override { return _offset; }

private:
    // Atomic because load workers read the date.
    std::atomic<std::int64_t> _steadyTicks = 0;
    std::atomic<std::int64_t> _utcTicks;
    TimeSpan _offset;
};

// What Time holds for the run.
struct TimeOfFrames {
    float Delta = 0;
    float UnscaledDelta = 0;
    double RealDelta = 0;
    float Scale = 1;
    double Scaled = 0;
    double Unscaled = 0;
    double Start = 0;
    double Last = 0;
    std::int64_t Count = 0;
    // Set aside since the last frame began, and how deep the guards that set it aside are.
    double SetAside = 0;
    int SettingAside = 0;
    double SettingAsideSince = 0;
};

// Time as the game sees it. All but Real and the dates stay the same throughout a frame.
class Time {
public:
    // No frame counts for more than this, so that a hitch or a pause does not throw things across the screen.
    static constexpr float MaxDelta = 1.0f / 3;

    // This frame's step, times the time scale.
    static float Delta() { return _frame->Delta; }
    static float UnscaledDelta() { return _frame->UnscaledDelta; }
    // The real time since the last frame, however long, for whoever sets a limit of their own.
    static double RealDelta() { return _frame->RealDelta; }
    // The sum of all steps so far.
    static double Scaled() { return _frame->Scaled; }
    static double Unscaled() { return _frame->Unscaled; }
    // Seconds since start-up, pauses included.
    static double Real() { return Clock::Current().SteadySeconds() - _frame->Start; }
    static std::int64_t FrameCount() { return _frame->Count; }

    // For as long as one lives, time passes for the frame's real time but not for its step: work that a frame does
    // once for what it shows first (decoding an atlas page, making a unit's picture) then does not throw forward what
    // begins in that frame, such as a window coming in. Guards within one set their time aside once.
    class SetAside {
    public:
        SetAside();
        SetAside(const SetAside&) = delete;
        SetAside& operator=(const SetAside&) = delete;
        ~SetAside();
    };

    static float Scale() { return _frame->Scale; }
    static void SetScale(float scale) { _frame->Scale = scale > 0 ? scale : 0; }

    static DateTime UtcNow() { return Clock::Current().UtcNow(); }
    static DateTime LocalNow() { return UtcNow().ToLocal(); }

private:
    friend class Engine;
    static void Restart();
    static void BeginFrame();

    static inline PerRun<TimeOfFrames> _frame;
};

}  // namespace engine
