#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A length of time in ticks of 100 ns. All arithmetic saturates.
struct TimeSpan {
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    std::int64_t Ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    double TotalMilliseconds() const { return static_cast<double>(Ticks) / TicksPerMillisecond; }
    double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(Ticks) / TicksPerMinute; }
    double TotalHours() const { return static_cast<double>(Ticks) / TicksPerHour; }
    double TotalDays() const { return static_cast<double>(Ticks) / TicksPerDay; }

    // The whole units of the span, as a clock would show them.
    int Days() const { return static_cast<int>(Ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(Ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(Ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(Ticks / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(Ticks / TicksPerMillisecond % 1000); }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    auto operator<=>(const TimeSpan&) const = default;
};

enum class DateTimeKind { Unspecified, Utc, Local };

// A moment in ticks of 100 ns since the start of year 1. Arithmetic stops at years 1 and 9999.
// The kind only says how to print and convert it: comparing and subtracting look at the ticks alone.
struct DateTime {
    std::int64_t Ticks = 0;
    DateTimeKind Kind = DateTimeKind::Unspecified;

    static constexpr DateTime Min() { return {0}; }
    static constexpr DateTime Max() { return {3'155'378'975'999'999'999}; }
    static constexpr DateTime UnixEpoch() { return {621'355'968'000'000'000, DateTimeKind::Utc}; }
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              DateTimeKind kind = DateTimeKind::Utc);
    static DateTime FromUnixSeconds(double seconds) { return UnixEpoch().AddSeconds(seconds); }
    // Reads ISO 8601. "Z" gives a UTC time, an offset the same moment in local time.
    static std::optional<DateTime> Parse(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    // Sunday is 0.
    int DayOfWeek() const { return static_cast<int>((Ticks / TimeSpan::TicksPerDay + 1) % 7); }
    TimeSpan TimeOfDay() const { return {Ticks % TimeSpan::TicksPerDay}; }
    DateTime Date() const { return *this - TimeOfDay(); }
    double UnixSeconds() const { return (*this - UnixEpoch()).TotalSeconds(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    // A time of unspecified kind is taken to be the other kind.
    DateTime ToUtc() const;
    DateTime ToLocal() const;
    // ISO 8601, with as many decimals as are needed and "Z" or the offset as the kind asks.
    std::string ToString() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + (TimeSpan{} - span); }
    TimeSpan operator-(DateTime other) const { return TimeSpan{Ticks} - TimeSpan{other.Ticks}; }
    bool operator==(const DateTime& other) const { return Ticks == other.Ticks; }
    auto operator<=>(const DateTime& other) const { return Ticks <=> other.Ticks; }
};

}  // namespace engine
