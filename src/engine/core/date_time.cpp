/*
 * Turns tick counts into calendar dates and text, and back. The calendar getters go through Civil,
 * which counts whole days from FirstDay, while Parse runs a Scanner over the text and builds its
 * result with FromCivil. Adding a span clamps to the supported years, and conversions between UTC
 * and local time ask the current Clock for the offset.
 */
#include "engine/core/date_time.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/core/clock.h"
#include "engine/core/math.h"

namespace engine {
namespace {

namespace chrono = std::chrono;
using TickLimits = std::numeric_limits<std::int64_t>;

constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;

chrono::year_month_day Civil(DateTime time) {
    return FirstDay + chrono::days(time.Ticks / TimeSpan::TicksPerDay);
}

chrono::year_month_day Civil(int year, int month, int day) {
    return chrono::year(year) / month / day;
}

// Walks over a text; once something expected is missing, it stays failed.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool Skip(char symbol) {
        if (!_rest.starts_with(symbol)) return false;
        _rest.remove_prefix(1);
        return true;
    }
    void Expect(char symbol) { _failed |= !Skip(symbol); }
    bool AtDigit() const { return !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; }
    bool Finished() const { return !_failed && _rest.empty(); }

    // Takes exactly `digits` digits: fewer, or a value above `max`, fail the scan. A surplus digit
    // stays in the text, where a later Expect or Finished trips over it.
    int Number(int digits, int max) {
        int value = 0;
        for (; digits > 0 && AtDigit(); --digits, _rest.remove_prefix(1)) value = value * 10 + (_rest.front() - '0');
        _failed |= digits > 0 || value > max;
        return value;
    }

private:
    std::string_view _rest;
    bool _failed = false;
};

TimeSpan ScanHoursAndMinutes(Scanner& scanner) {
    const int hours = scanner.Number(2, 23);
    scanner.Expect(':');
    return TimeSpan::FromMinutes(hours * 60 + scanner.Number(2, 59));
}

TimeSpan ScanTimeOfDay(Scanner& scanner) {
    TimeSpan time = ScanHoursAndMinutes(scanner);
    if (scanner.Skip(':')) time.Ticks += scanner.Number(2, 59) * TimeSpan::TicksPerSecond;
    if (scanner.Skip('.')) {
        // The first decimal is worth 1'000'000 ticks, so .25 adds 2'000'000 + 500'000. From the
        // eighth decimal on the unit is 0: digits are consumed but add nothing.
        for (std::int64_t unit = TimeSpan::TicksPerSecond / 10; scanner.AtDigit(); unit /= 10) {
            time.Ticks += scanner.Number(1, 9) * unit;
        }
    }
    return time;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return {SaturatingCast<std::int64_t>(std::round(seconds * TicksPerSecond))};
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    TimeSpan sum;
    if (!__builtin_add_overflow(Ticks, other.Ticks, &sum.Ticks)) return sum;
    // A sum overflows only when both terms have the same sign, so either one tells which limit was
    // passed.
    return {other.Ticks > 0 ? TickLimits::max() : TickLimits::min()};
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    TimeSpan difference;
    if (!__builtin_sub_overflow(Ticks, other.Ticks, &difference.Ticks)) return difference;
    // Taking away a negative span can only overflow upwards, so negating the lowest value gives
    // the highest.
    return {other.Ticks < 0 ? TickLimits::max() : TickLimits::min()};
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    const auto days = (chrono::sys_days(Civil(year, month, day)) - FirstDay).count();
    // The time parts are not range-checked but added up: hour 24 gives midnight of the next day.
    return DateTime{0, kind} + TimeSpan{days * TimeSpan::TicksPerDay} +
           TimeSpan::FromSeconds(hour * 3600.0 + minute * 60.0 + second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scanner(text);
    const int year = scanner.Number(4, 9999);
    scanner.Expect('-');
    const int month = scanner.Number(2, 12);
    scanner.Expect('-');
    const int day = scanner.Number(2, 31);
    // Refuses dates such as 30 February before FromCivil has to convert them.
    if (year < 1 || !Civil(year, month, day).ok()) return std::nullopt;

    DateTime time = FromCivil(year, month, day, 0, 0, 0, DateTimeKind::Unspecified);
    if (scanner.Skip('T') || scanner.Skip(' ')) time = time + ScanTimeOfDay(scanner);
    if (scanner.Skip('Z')) {
        time.Kind = DateTimeKind::Utc;
    } else if (scanner.Skip('+')) {
        // An offset says how far local time is ahead of UTC, so it comes off first: 12:00+02:00 is
        // 10:00 UTC. The kind is still Unspecified, which ToLocal treats as UTC.
        time = (time - ScanHoursAndMinutes(scanner)).ToLocal();
    } else if (scanner.Skip('-')) {
        time = (time + ScanHoursAndMinutes(scanner)).ToLocal();
    }
    return scanner.Finished() ? std::optional(time) : std::nullopt;
}

int DateTime::Year() const {
    return static_cast<int>(Civil(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Civil(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Civil(*this).day()));
}

int DateTime::DayOfYear() const {
    // Days drops the time of day: 18:00 on 1 February is 31.75 days into the year, giving 31 + 1 =
    // 32.
    return (*this - FromCivil(Year(), 1, 1)).Days() + 1;
}

DateTime DateTime::ToUtc() const {
    if (Kind == DateTimeKind::Utc) return *this;
    return {(*this - Clock::Current().UtcOffset(*this)).Ticks, DateTimeKind::Utc};
}

DateTime DateTime::ToLocal() const {
    if (Kind == DateTimeKind::Local) return *this;
    return {(*this + Clock::Current().UtcOffset(*this)).Ticks, DateTimeKind::Local};
}

std::string DateTime::ToString() const {
    const TimeSpan time = TimeOfDay();
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), time.Hours(),
                                   time.Minutes(), time.Seconds());
    if (const std::int64_t fraction = Ticks % TimeSpan::TicksPerSecond; fraction != 0) {
        text += fmt::format(".{:07}", fraction);
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (Kind == DateTimeKind::Utc) text += 'Z';
    if (Kind == DateTimeKind::Local) {
        const TimeSpan offset = Clock::Current().UtcOffset(*this);
        // The sign comes from the ticks because an offset of -00:30 has 0 hours. Below zero both
        // parts are negative, hence the abs.
        text += fmt::format("{}{:02}:{:02}", offset.Ticks < 0 ? '-' : '+', std::abs(offset.Hours()),
                            std::abs(offset.Minutes()));
    }
    return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
    // The span addition saturates before the clamp, so a huge span cannot wrap round to a
    // plausible date.
    return {Clamp((TimeSpan{Ticks} + span).Ticks, Min().Ticks, Max().Ticks), Kind};
}

}  // namespace engine
