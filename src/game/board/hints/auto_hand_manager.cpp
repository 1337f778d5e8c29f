/*
 * Runs automatic merging on two timers: while the play timer runs, the manager's object is active
 * and Update keeps looking for the next gesture, and a genuine end of play starts the cooldown
 * timer. Hiding the view or pausing the application moves the remaining seconds into
 * _pausedTimeRemaining and expires the play timer; coming back starts it again with that amount.
 * OnTimerStateChanged turns the timer's state into what is active on the board, this object or the
 * one that shows hints. IsPaused is what tells a parked timer from a finished one, so the
 * remainder must be stored before the timer is expired.
 */
#include "game/board/hints/auto_hand_manager.h"

#include "engine/core/fields.h"
#include "engine/core/per_run.h"
#include "engine/scene/scene.h"
#include "framework/core/timers/timer_manager.h"
#include "game/board/cells/slot_controller.h"
#include "game/board/cells/slot_manager.h"
#include "game/board/hints/auto_hand_controller.h"
#include "game/board/hints/help_hand_manager.h"
#include "game/board/items/box_controller.h"
#include "game/board/items/unit_box_manager.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "game/model/economy/economy.h"
#include "game/model/events/game_events.h"
#include "game/model/remote/remote_config_fetcher.h"
#include "game/model/root/tavrin_game.h"
#include "game/world/drag/trash_bin.h"

namespace game {

REGISTER_TYPE(AutoHandManager);

namespace {

constexpr float SecondsForBoxToOpen = 0.5f;

struct RemoteAutoMergeConfig : Tracked {
    RemoteAutoMergeConfig() { RemoteConfigFetcher::Override("auto_merge", this, Values); }

    AutoMergeConfig Values;
};

PerRun<RemoteAutoMergeConfig> remoteConfig;

// A missing timer counts as one that is not running, so callers need no null test of their own.
bool IsRunning(const Ref<TimerController>& timer) {
    return timer && timer->State() == TimerState::Running;
}

}  // namespace

void AutoMergeConfig::Describe(Fields& f) {
    // Both spellings are in use.
    f("SecFree", SecFree)("SecVideo", SecVideo)("SecCooldown", SecCooldown);
    f("sec_free", SecFree)("sec_video", SecVideo)("sec_cooldown", SecCooldown);
}

void AutoMergeConfig::CheckRemote() const {
    RequireAmounts(SecFree, SecVideo, SecCooldown);
}

const AutoMergeConfig& AutoHandManager::Config() {
    return remoteConfig->Values;
}

void AutoHandManager::Describe(Fields& f) {
    AHandManager::Describe(f);
    f("DelayBetweenHints", _delayBetweenHints);
    f.Required("AutoHandTimer", _autoHandTimer).Required("CooldownTimer", _cooldownTimer);
}

// AutoHand() is null for any other kind of hand, and DragToBin uses its result without a test.
void AutoHandManager::Check() const {
    Require(static_cast<bool>(AutoHand()), "HelpHand must be an AutoHandController");
}

Ref<AutoHandController> AutoHandManager::AutoHand() const {
    return HelpHand().As<AutoHandController>();
}

void AutoHandManager::Awake() {
    AHandManager::Awake();
    TavrinGame::Instance()->SignalOnAppPause.Add(this, &AutoHandManager::HandleApplicationPause);
    TavrinGame::Instance()->SignalOnAppQuit.Add(this, &AutoHandManager::HandleApplicationQuit);
    TavrinGame::EventAggregator()->Register<EventGameModeTransition>(this, &AutoHandManager::OnGameModeTransition);
}

void AutoHandManager::OnDestroy() {
    // The base hides the view, which parks the time.
    AHandManager::OnDestroy();
    // The parked seconds live only in this object, so they go back into the timer before the
    // object is gone.
    UnpauseTimerIfPaused();
}

void AutoHandManager::Initialize() {
    _autoHandTimer->SignalOnTimerStateChange.Add(this, &AutoHandManager::OnTimerStateChanged);
    // The handler has only just been added and has heard nothing yet, so the state the timer
    // already has is applied by hand.
    OnTimerStateChanged(_autoHandTimer->State());
    AHandManager::Initialize();
    UnpauseTimerIfWatched();
}

void AutoHandManager::ResetState() {
    AHandManager::ResetState();
    // The pause comes before the handler is removed, so that the expiry it causes can still reach
    // OnTimerStateChanged, which switches this object off and the hints on.
    PauseTimerIfRunning();
    _autoHandTimer->SignalOnTimerStateChange.RemoveAll(this);
}

void AutoHandManager::OnShowView(BaseParentViewBehaviour* parent) {
    AHandManager::OnShowView(parent);
    UnpauseTimerIfWatched();
}

void AutoHandManager::OnHideView(BaseParentViewBehaviour* parent) {
    AHandManager::OnHideView(parent);
    PauseTimerIfRunning();
}

void AutoHandManager::Update() {
    // A gesture that was started sets the time of the next check itself, through its completion
    // callback. Only when nothing can be done does the hand fade out and the check get put off
    // here.
    if (!IsCheckDue() || TrySuggestAction()) return;
    HelpHand()->FadeOutImmediately();
    UpdateNextCheckTime();
}

bool AutoHandManager::TrySuggestAction() {
    const Action rest{this, &AutoHandManager::UpdateNextCheckTime};
    // The first call that starts a gesture ends the search: a box is opened before a unit is
    // moved, and selling is the last resort.
    return TrySuggestOpenBox(1, {this, &AutoHandManager::OnOpenedBox}) || TrySuggestUnitMove(1, rest) ||
           TryClearSlotIfClogged(GetUnitSlotsByLevelDict(false), rest);
}

void AutoHandManager::OnOpenedBox() {
    DelayNextCheck(SecondsForBoxToOpen);
}

// Sells one unit of the lowest level when the board is full, provided that level is below the one
// that can be bought instantly. With units of levels 3 and 5 and an instant-buy level of 4, a
// level 3 unit goes; if the lowest were 4, nothing would be sold and the answer is false.
bool AutoHandManager::TryClearSlotIfClogged(const UnitSlotsByLevel& units, const Action& onFinished) {
    if (GetGameMode()->SlotManager()->GetNumFreeSlots() > 0 || units.empty()) return false;
    const auto& [lowestLevel, slots] = *units.begin();
    if (lowestLevel >= InstantBuyUnitLevel()) return false;

    // GetUnitSlotsByLevelDict puts earning units at the back, so this is a unit on the track if
    // the level has one. Such a unit has to be recalled by a tap before it can be dragged.
    const Ref<SlotController>& cell = slots.back();
    const bool recallFirst = IsRecallable(cell);
    if (!recallFirst && !cell->IsCurrentlyDraggable()) return false;
    // Taken once and captured by value, so the drag that follows a recall starts at the very point
    // that was tapped.
    const Vec3 position = GetDragPositionForSlot(*cell);
    const Action sell{this, [this, position, onFinished] { DragToBin(position, onFinished); }};
    if (recallFirst) {
        HelpHand()->ShowTapGuide(position, 1, sell);
    } else {
        sell();
    }
    return true;
}

void AutoHandManager::DragToBin(Vec3 from, const Action& onFinished) {
    const Ref<TrashBin> bin = Scenes::FindComponent<TrashBin>();
    // Without a bin the callback still runs, or no next check would be scheduled.
    if (!bin) return onFinished();

    const auto finish = [this, onFinished] {
        onFinished();
        AutoHand()->SuppressButtonSwitching = true;
    };
    AutoHand()->SuppressButtonSwitching = false;
    AutoHand()->ShowDragGuide(from, bin->GetTransform().Position(), 1, {this, finish});
}

void AutoHandManager::AddSeconds(float seconds) {
    // An upgrade worth 5 turns the default 10 free seconds into 15; a negative value adds nothing.
    const int bonus = RoundToInt(GetGameMode()->Economy()->PrestigeAutoplayUpgrade());
    seconds += static_cast<float>(std::max(bonus, 0));

    // A video may be watched during the cooldown. Play ends it, because PauseTimerIfRunning parks
    // nothing while the cooldown runs.
    if (IsRunning(_cooldownTimer)) _cooldownTimer->ExpireTimer();
    if (IsPaused()) {
        // A video's reward may come while the board is still hidden; resuming would replace a timer started now.
        *_pausedTimeRemaining += seconds;
    } else if (IsRunning(_autoHandTimer)) {
        _autoHandTimer->AddTime(seconds);
    } else {
        _autoHandTimer->StartTimer(seconds);
    }
    GiveWelcomeBoxes();
}

void AutoHandManager::GiveWelcomeBoxes() {
    if (GlobalData::AppData()->HasEverActivatedAutoMerge()) return;
    // The body is empty on purpose: boxes are spawned until SpawnBox answers false.
    while (GetGameMode()->UnitBoxManager()->SpawnBox(1, BoxQuality::Free)) {
    }
    GlobalData::AppData()->SetHasEverActivatedAutoMerge(true);
}

void AutoHandManager::OnTimerStateChanged(TimerState state) {
    // An old expiry is announced again whenever the screen comes back; only a fresh one starts the cooldown.
    const bool wasPlaying = IsInitialized() && Object().IsActiveSelf();
    const bool plays = state == TimerState::Running;
    // This changes what IsActiveSelf answers, which is why wasPlaying is read first.
    Object().SetActive(plays);
    if (const auto hints = GetGameMode()->HelpHandManager()) hints->Object().SetActive(!plays);

    if (state == TimerState::Expired && wasPlaying && !IsPaused() && !IsRunning(_cooldownTimer)) {
        _cooldownTimer->StartTimer(Config().SecCooldown);
    }
}

void AutoHandManager::PauseTimerIfRunning() {
    if (IsPaused() || _isApplicationQuitting || IsRunning(_cooldownTimer) || !IsRunning(_autoHandTimer)) return;
    // With 120 s left, 120 is stored and the timer expires; OnTimerStateChanged then finds
    // IsPaused true and starts no cooldown.
    _pausedTimeRemaining = _autoHandTimer->GetRemainingTimeInSeconds();
    _autoHandTimer->ExpireTimer();
}

void AutoHandManager::UnpauseTimerIfWatched() {
    // Under the splash of a change of mode nobody sees the hand play, and it does not: its time waits for the end.
    if (_isModeChanging) return;
    UnpauseTimerIfPaused();
}

void AutoHandManager::OnGameModeTransition(const EventGameModeTransition& transition) {
    _isModeChanging = !transition.Finished;
    // A view shown during the change was refused its time by UnpauseTimerIfWatched, so the end of
    // the change has to resume it.
    if (transition.Finished && IsInitialized() && IsViewVisible()) UnpauseTimerIfPaused();
}

void AutoHandManager::UnpauseTimerIfPaused() {
    // Without a timer or an active TimerManager the seconds stay parked for a later attempt.
    if (!IsPaused() || !_autoHandTimer || !TimerManager::Active()) return;
    // Cleared first: the button reads IsPaused when it hears of the start.
    _autoHandTimer->StartTimer(*std::exchange(_pausedTimeRemaining, std::nullopt));
}

void AutoHandManager::HandleApplicationPause(bool paused) {
    if (paused) {
        PauseTimerIfRunning();
    } else if (IsViewVisible()) {
        UnpauseTimerIfWatched();
    }
}

void AutoHandManager::HandleApplicationQuit() {
    UnpauseTimerIfPaused();
    // From here on PauseTimerIfRunning does nothing, so hiding the view during shutdown cannot
    // take the seconds out of the timer again.
    _isApplicationQuitting = true;
}

}  // namespace game
