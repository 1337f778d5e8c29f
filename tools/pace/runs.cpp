/*
 * Lets a KeenPlayer loose on a game, by touch or on paper, and turns the diary it keeps into
 * Markdown tables. Each run builds the play first and the player on top of it, then has the player
 * take turns until a goal or a time limit is reached. Limits are checked between turns, so a turn
 * already begun may carry the clock past them. The tables are made from the diary alone.
 */
#include "pace/runs.h"

#include <fmt/ranges.h>

#include "pace/keen_player.h"
#include "pace/paper_play.h"
#include "pace/touch_play.h"

namespace pace {
namespace {

constexpr double VisitSeconds = 10 * Minute;
// From the day's first visit on: morning, noon, late afternoon and evening.
constexpr std::array VisitTimes{0 * Hour, 4.5 * Hour, 9.5 * Hour, 14 * Hour};

Diary SitUntilPrestige(IPlay& play, KeenPlayer& player, double maxSeconds) {
    while (player.GetDiary().Prestiges.empty() && play.Seconds() < maxSeconds) player.TakeTurn();
    return player.GetDiary();
}

// Rounds to whole seconds before splitting, so 125.6 becomes 126 and prints as 2:06. Minutes don't
// roll over into hours: 4000 seconds print as 66:40.
std::string MinutesAndSeconds(double seconds) {
    const int whole = RoundToInt(seconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

// Prestiges come before events whatever their order in time. A day with neither gives an empty
// text, which leaves its table cell blank.
std::string OtherNewsOfDay(const Diary& diary, int day) {
    std::vector<std::string> news;
    for (const auto& [time, bestUnit, tools] : diary.Prestiges) {
        if (DayOf(time) == day) news.push_back(fmt::format("prestige at car {} for {} tools", bestUnit, tools));
    }
    for (const auto& event : diary.Events) {
        if (DayOf(event.Seen) == day) news.push_back(fmt::format("the {} event", event.ID));
    }
    return fmt::to_string(fmt::join(news, "; "));
}

// The day, and the time since the first visit of that day.
std::string DayAndHour(double seconds) {
    // Days count from 1, hence the - 1. At 28.5 hours, on day 2, 4.5 hours or 270 minutes are
    // left, which prints as "day 2 4:30". The cast drops a minute that has begun.
    const int minutes = static_cast<int>((seconds - (DayOf(seconds) - 1) * Day) / Minute);
    return fmt::format("day {} {}:{:02}", DayOf(seconds), minutes / 60, minutes % 60);
}

}  // namespace

Diary PlayFirstSitting(const drive::SessionOptions& options, double maxSeconds) {
    TouchPlay play(options);
    // The player holds on to this play, so the play has to be declared first and outlive it.
    // Tutorial gestures bypass TakeTurn, so the loop below calls KeepDiary itself after each one.
    KeenPlayer player(play);
    while (play.Seconds() < maxSeconds && play.FollowTutorial()) player.KeepDiary();
    return SitUntilPrestige(play, player, maxSeconds);
}

Diary ReckonFirstSitting(const drive::SessionOptions& options, double maxSeconds) {
    PaperPlay play(options);
    KeenPlayer player(play);
    return SitUntilPrestige(play, player, maxSeconds);
}

Diary ReckonDailyVisits(const drive::SessionOptions& options, int maxDays, const std::string& mode,
                        KeenPlayer::SpareCoins spare) {
    PaperPlay play(options, mode);
    KeenPlayer player(play, spare);
    // Looks at the diary afresh on every call, because a turn may add the last unit at any moment.
    const auto isOver = [&] { return player.GetDiary().NewUnits.contains(CurrentEconomy().GetMaxUnitLevel()); };
    for (int day = 0; day < maxDays; ++day) {
        for (const double timeOfDay : VisitTimes) {
            // The third visit of the second day starts at 24 + 9.5 = 33.5 hours and lasts until
            // ten minutes after that. The very first visit starts at 0, where there is no absence
            // to come back from.
            const double start = day * Day + timeOfDay;
            if (start > 0) play.ComeBackAt(start);
            while (play.Seconds() < start + VisitSeconds && !isOver()) player.TakeTurn();
            if (isOver()) {
                // IsOver is set on a copy, as the player's own diary stays as it is. A run that
                // uses up its days returns without this mark.
                Diary diary = player.GetDiary();
                diary.IsOver = true;
                return diary;
            }
            player.PrepareToLeave();
        }
    }
    return player.GetDiary();
}

std::string TableOfTimes(const Diary& diary) {
    std::string table = "| What | Minutes |\n|---|---|\n";
    const auto addRow = [&](std::string_view what, double seconds) {
        table += fmt::format("| {} | {} |\n", what, MinutesAndSeconds(seconds));
    };
    for (const auto& [level, time] : diary.NewUnits) {
        addRow(level == 2 ? "first merge" : fmt::format("car {}", level), time);
    }
    if (!diary.Buildings.empty()) addRow("first building", diary.Buildings.front());
    for (const auto& [time, bestUnit, tools] : diary.Prestiges) {
        addRow(fmt::format("prestige for {} tools, {} building levels by then", tools, diary.Buildings.size()), time);
    }
    addRow("longest wait in the first half hour", diary.LongestWait);
    addRow("all waits in the first half hour", diary.TotalWait);
    return table;
}

std::string TableOfDays(const Diary& diary) {
    std::string table = "| Day | New cars | Building levels | Also |\n|---|---|---|---|\n";
    // Takes the day of the last entry in NewUnits. Later days get no row, even if something was
    // built on them, and with no new units the table is only its heading.
    const int lastDay = diary.NewUnits.empty() ? 0 : DayOf(diary.NewUnits.rbegin()->second);
    for (int day = 1; day <= lastDay; ++day) {
        table += fmt::format("| {} | {} | {} | {} |\n", day, fmt::join(diary.NewUnitsOnDay(day), " "),
                             diary.BuildingsOnDay(day), OtherNewsOfDay(diary, day));
    }
    table += "\n| Live event | First seen | Ends |\n|---|---|---|\n";
    for (const auto& [id, seen, ends] : diary.Events) {
        table += fmt::format("| {} | {} | {} |\n", id, DayAndHour(seen), DayAndHour(ends));
    }
    table += fmt::format("\nFrom the second day on, no visit waited more than {:.1f} hours for an event.\n",
                         diary.LongestWaitForEvent / Hour);
    return table + fmt::format("\nCoins left idle over the first {} days: {:.1f}% of {} minutes played.\n",
                               Diary::IdleCoinsDays, 100 * diary.IdleCoinShare(),
                               RoundToInt(diary.PlayedSeconds / Minute));
}

}  // namespace pace
