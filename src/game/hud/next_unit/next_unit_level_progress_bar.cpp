/*
 * Turns the units on the board into a progress value, and that value into a bar fill, a glow and a
 * punch. Board changes are gathered into one Refresh at the end of the frame, which animates from
 * the displayed fill to the new value. A newly reached level suspends this until its discovery
 * event restarts the bar from zero. Progress and fill are different scales: ProgressToFill and
 * FillToProgress convert between them.
 */
#include "game/hud/next_unit/next_unit_level_progress_bar.h"

#include "engine/anim/tween_shortcuts.h"
#include "engine/core/fields.h"
#include "framework/view/progress/delta_progress_bar.h"
#include "game/board/cells/slot_controller.h"
#include "game/board/cells/slot_manager.h"
#include "game/board/items/slot_unit_controller.h"
#include "game/model/economy/economy.h"
#include "game/model/events/game_events.h"
#include "game/model/modes/game_mode.h"
#include "game/model/root/tavrin_game.h"

namespace game {
namespace {

// Units this many levels below the next one hardly help, and count for only a part of their worth.
constexpr int MeaningfulLevelOffset = 13;
constexpr float UselessMult = 1.0f / 3;

// Two to the power of the level, so level 5 gives 32 and two units of one level equal one of the
// next.
float GetBaseValue(int level) {
    return std::ldexp(1.0f, level);
}

// Taking the threshold off each unit makes a merge worth a little more than its two parts.
float GetUnitValue(int level, float threshold) {
    // With a threshold of 1, two level 3 units give 7 + 7 = 14, and the level 4 unit they merge
    // into gives 15. A unit exactly at the threshold falls into the reduced branch, which keeps
    // its value above zero.
    const float raw = GetBaseValue(level);
    return raw > threshold ? raw - threshold : raw * UselessMult;
}

}  // namespace

REGISTER_TYPE(NextUnitLevelProgressBar);

// For best level 5 the exponent is clamped to 0 and the threshold is 1. Units of levels 5, 4 and 3
// give 31 + 15 + 7 = 53, so the result is (53 - 31) / 31, about 0.71. A second level 5 unit alone
// would give 1. An empty board comes out negative and is clamped to 0. The divisor stays positive
// for levels from 0 up.
float NextUnitProgress(std::span<const int> unitLevels, int bestLevel) {
    const float threshold = GetBaseValue(std::max(bestLevel + 1 - MeaningfulLevelOffset, 0));
    const float bestValue = GetUnitValue(bestLevel, threshold);
    float total = 0;
    for (const int level : unitLevels) total += GetUnitValue(level, threshold);
    return Clamp01((total - bestValue) / bestValue);
}

void NextUnitLevelProgressBar::Describe(Fields& f) {
    AAutoGameModeBehaviour::Describe(f);
    f.Required("ProgressBar", _progressBar)("PercentageText", PercentageText)("ReadyGlow", ReadyGlow);
    f("PunchMultiplier", PunchMultiplier)("PunchDuration", PunchDuration);
    f("PunchVibrato", PunchVibrato)("PunchElasticity", PunchElasticity);
    f("FillOffset", FillOffset)("MinFill", _minFill);
}

void NextUnitLevelProgressBar::Check() const {
    // An offset of 0.1 maps progress to fills from 0.1 to 0.9. At 0.5 both ends would meet, and
    // FillToProgress could no longer invert the mapping.
    Require(FillOffset >= 0 && FillOffset < 0.5f, "FillOffset must be at least 0 and below 0.5");
}

void NextUnitLevelProgressBar::OnGameModeLinked() {
    EventAggregator& events = *TavrinGame::EventAggregator();
    events.Register<EventNewUnitLevelReached>(this, &NextUnitLevelProgressBar::OnNewLevelReached);
    events.Register<EventNewUnitLevelDiscovered>(this, &NextUnitLevelProgressBar::OnNewLevelDiscovered);
    SlotController::SignalOnContentChanged.Add(this, &NextUnitLevelProgressBar::OnBoardChanged);
    // Unlinking leaves this flag alone, so a level still pending in the previous mode would
    // otherwise freeze the bar in this one.
    _isNewLevelPending = false;
    JumpToProgress(GetCurrentProgress());
}

void NextUnitLevelProgressBar::OnGameModeWillUnlink() {
    if (const auto events = TavrinGame::EventAggregator()) {
        events->Unregister<EventNewUnitLevelReached>(this, &NextUnitLevelProgressBar::OnNewLevelReached);
        events->Unregister<EventNewUnitLevelDiscovered>(this, &NextUnitLevelProgressBar::OnNewLevelDiscovered);
    }
    SlotController::SignalOnContentChanged.RemoveAll(this);
    // Makes a Refresh that is already queued return without touching the bar.
    _isRefreshPending = false;
}

bool NextUnitLevelProgressBar::HasReachedLastUnit() const {
    const Economy& economy = *GetGameMode()->Economy();
    return economy.CurrentLastUnitLevelDiscovered() >= economy.GetMaxUnitLevel();
}

float NextUnitLevelProgressBar::GetCurrentProgress() const {
    // The mode is tested first because HasReachedLastUnit dereferences it.
    if (!GetGameMode() || !GetGameMode()->SlotManager() || HasReachedLastUnit()) return 0;
    std::vector<int> levels;
    for (const Ref<SlotController>& cell : GetGameMode()->SlotManager()->Slots()) {
        if (const auto unit = cell->ContentAs<SlotUnitController>()) levels.push_back(unit->Level());
    }
    const float progress = NextUnitProgress(levels, GetGameMode()->Economy()->CurrentLastUnitLevelDiscovered());
    // With a minimum of 0.15, progress 0 shows as 0.15 and 0.5 as 0.575. Full progress is returned
    // as exactly 1, the value RefreshReadyState tests for.
    return progress < 1 ? Lerp(_minFill, 1, progress) : 1;
}

void NextUnitLevelProgressBar::JumpToProgress(float progress) {
    _currentProgress = progress;
    _progressBar->JumpToProgress(ProgressToFill(progress));
    RefreshReadyState();
}

void NextUnitLevelProgressBar::SetProgressBarFromTo(float from, float to) {
    _currentProgress = to;
    _progressBar->SetProgressFromTo(ProgressToFill(from), ProgressToFill(to));
    RefreshReadyState();
}

void NextUnitLevelProgressBar::RefreshReadyState() {
    if (GetGameMode() && HasReachedLastUnit()) return Object().SetActive(false);
    // The percentage gives way to the glow, so without a glow object the text is left as it is.
    if (!ReadyGlow) return;
    ReadyGlow->SetActive(_currentProgress >= 1);
    if (PercentageText) PercentageText->SetActive(_currentProgress < 1);
}

void NextUnitLevelProgressBar::OnNewLevelDiscovered() {
    // Drops the old level's fill at once, so that the bar grows from empty towards the progress
    // measured against the new best level.
    JumpToProgress(0);
    SetProgressBarFromTo(0, GetCurrentProgress());
    _isNewLevelPending = false;
    _isRefreshPending = false;
}

void NextUnitLevelProgressBar::OnBoardChanged() {
    // The order matters: while a level is pending the refresh flag is not set, as no Refresh would
    // be queued to clear it.
    if (_isNewLevelPending || std::exchange(_isRefreshPending, true)) return;
    TavrinGame::Instance()->DoOnEndOfFrame({this, &NextUnitLevelProgressBar::Refresh});
}

void NextUnitLevelProgressBar::Refresh() {
    // The flag is cleared before the pending level is considered, since a level can be reached
    // after this call was queued. Left set, it would block later refreshes.
    if (!std::exchange(_isRefreshPending, false) || _isNewLevelPending) return;
    // Starts from what is on screen, so a change during a running animation does not make the bar
    // jump.
    const float from = FillToProgress(_progressBar->DisplayedProgress());
    const float to = GetCurrentProgress();
    SetProgressBarFromTo(from, to);
    if (to > from && !Approximately(to, from)) {
        TweenPunchScale(GetTransform(), Vec3(PunchMultiplier), PunchDuration, PunchVibrato, PunchElasticity);
    }
}

}  // namespace game
