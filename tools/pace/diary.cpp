/*
 * Looks up when things happened, in seconds since the first launch. What has not happened is at
 * infinity, later than any real time, so that callers can compare without asking first.
 */
#include "pace/diary.h"

#include <algorithm>
#include <limits>

namespace pace {
namespace {

constexpr double Never = std::numeric_limits<double>::infinity();

}  // namespace

// Cuts off the fraction and counts from 1: 86399 seconds are day 1, 86400 are day 2. The time has
// to be finite.
int DayOf(double seconds) {
    return static_cast<int>(seconds / Day) + 1;
}

double Diary::TimeOfUnit(int level) const {
    const auto found = NewUnits.find(level);
    return found != NewUnits.end() ? found->second : Never;
}

double Diary::TimeOfFirstPrestige() const {
    return Prestiges.empty() ? Never : Prestiges.front().Time;
}

std::vector<int> Diary::NewUnitsOnDay(int day) const {
    std::vector<int> levels;
    for (const auto& [level, time] : NewUnits) {
        if (DayOf(time) == day) levels.push_back(level);
    }
    return levels;
}

int Diary::BuildingsOnDay(int day) const {
    return static_cast<int>(std::ranges::count(Buildings, day, DayOf));
}

double Diary::TimeOfEvent(const std::string& id) const {
    const auto found = std::ranges::find(Events, id, &EventEntry::ID);
    return found != Events.end() ? found->Seen : Never;
}

}  // namespace pace
