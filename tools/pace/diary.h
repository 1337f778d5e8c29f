#pragma once

#include <map>
#include <optional>
#include <vector>

namespace pace {

inline constexpr double Minute = 60;
inline constexpr double Hour = 60 * Minute;
inline constexpr double Day = 24 * Hour;

// When things first happened to a player, in seconds since the first launch.
struct Diary {
    // The longest wait is measured over this much of the beginning.
    static constexpr double OpeningSeconds = 30 * Minute;

    struct PrestigeEntry {
        double Time;
        int BestUnit;
        double Tools;
    };

    // By unit level. The first merge is that of level 2.
    std::map<int, double> NewUnits;
    // One for each finished building level.
    std::vector<double> Buildings;
    std::vector<PrestigeEntry> Prestiges;
    std::optional<double> FirstEvent;
    // With nothing useful to do, during the opening: the longest stretch, and all of them together.
    double LongestWait = 0;
    double TotalWait = 0;
    // Over the first days of play: the time played, and how much of it the coins held were more than all that is
    // worth buying and ten minutes of earnings besides.
    static constexpr double IdleCoinsDays = 3;
    double PlayedSeconds = 0;
    double IdleCoinSeconds = 0;

    // Infinite for what has not happened.
    double TimeOfUnit(int level) const;
    double TimeOfFirstPrestige() const;
    // Days count from 1.
    std::vector<int> NewUnitsOnDay(int day) const;
    int BuildingsOnDay(int day) const;
    double IdleCoinShare() const { return PlayedSeconds > 0 ? IdleCoinSeconds / PlayedSeconds : 0; }
};

int DayOf(double seconds);

}  // namespace pace
