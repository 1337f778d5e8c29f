#pragma once

#include <string>

#include "drive/session.h"
#include "pace/diary.h"
#include "pace/keen_player.h"

// The runs that docs/pacing.md reports. Each starts the game on the session's empty save directory.
namespace pace {

// One unbroken sitting from the tutorial on, by touch, until the first prestige or for that many seconds.
Diary PlayFirstSitting(const drive::SessionOptions& options, double maxSeconds);
// The same on paper, which has no tutorial.
Diary ReckonFirstSitting(const drive::SessionOptions& options, double maxSeconds);
// Four visits of ten minutes a day, on paper, until the last unit or for that many days.
Diary ReckonDailyVisits(const drive::SessionOptions& options, int maxDays, const std::string& mode = {},
                        KeenPlayer::SpareCoins spare = KeenPlayer::SpareCoins::IntoUpgrades);

// Tables in Markdown.
std::string TableOfTimes(const Diary& diary);
std::string TableOfDays(const Diary& diary);

}  // namespace pace
