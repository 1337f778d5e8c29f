/*
 * Locks and unlocks a control by comparing the unit level discovered so far with a required one.
 * Showing the view subscribes to discoveries and mode changes. Both of these, like a remote level
 * that comes in later, end in UpdateLock, which stores the new state and applies it to the canvas
 * group or the object. WatchCurrentMode notes the mode whose progress may be read, and nothing is
 * applied until there is one.
 */
#include "game/hud/gates/hide_until_unit_discovered.h"

#include "engine/anim/animator.h"
#include "engine/core/fields.h"
#include "engine/ui/canvas_group.h"
#include "framework/view/helpers/ui_helpers.h"
#include "game/model/economy/economy.h"
#include "game/model/events/game_events.h"
#include "game/model/modes/game_mode.h"
#include "game/model/modes/game_mode_save_data.h"
#include "game/model/remote/remote_config_fetcher.h"
#include "game/model/root/tavrin_game.h"

namespace game {

REGISTER_TYPE(BaseHideUntilUnitDiscovered);
REGISTER_TYPE(HideUntilUnitDiscovered);

void BaseHideUntilUnitDiscovered::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f("RequiredLvl", RequiredLvl)("UnlockMode", UnlockMode)("CanvasGroup", _canvasGroup);
    f("TriggerAnimationOnUnlocked", _triggerAnimationOnUnlocked)("TargetAnimator", _targetAnimator);
    f("AnimatorTriggerParameterName", _animatorTriggerParameterName);
}

void BaseHideUntilUnitDiscovered::OnShowView(BaseParentViewBehaviour* parent) {
    AViewBehaviour::OnShowView(parent);
    EventAggregator& events = *TavrinGame::EventAggregator();
    // A parent may show a view twice in a row.
    events.Unregister<EventNewUnitLevelDiscovered>(this, &BaseHideUntilUnitDiscovered::OnUnitDiscovered);
    events.Register<EventNewUnitLevelDiscovered>(this, &BaseHideUntilUnitDiscovered::OnUnitDiscovered);
    GameMode::OnGameModeChanged.Add(this, &BaseHideUntilUnitDiscovered::WatchCurrentMode);
    WatchCurrentMode();
}

void BaseHideUntilUnitDiscovered::OnHideView(BaseParentViewBehaviour* parent) {
    AViewBehaviour::OnHideView(parent);
    GameMode::OnGameModeChanged.Remove(this, &BaseHideUntilUnitDiscovered::WatchCurrentMode);
    // The aggregator may already be gone when the view is hidden.
    if (const auto events = TavrinGame::EventAggregator()) {
        events->Unregister<EventNewUnitLevelDiscovered>(this, &BaseHideUntilUnitDiscovered::OnUnitDiscovered);
    }
}

void BaseHideUntilUnitDiscovered::WatchCurrentMode() {
    _watchedMode = GameMode::Current();
    UpdateLock();
}

void BaseHideUntilUnitDiscovered::OnUnitDiscovered() {
    // Taken before UpdateLock overwrites it. An unlock through a mode change or a remote level
    // doesn't pass through here and so sets no trigger.
    const bool wasLocked = !_isUnlocked;
    UpdateLock();
    if (wasLocked && _isUnlocked && _triggerAnimationOnUnlocked && _targetAnimator) {
        _targetAnimator->SetTrigger(_animatorTriggerParameterName);
    }
}

bool BaseHideUntilUnitDiscovered::IsReadyToUnlock() const {
    if (UnlockMode == UnlockType::ExclusiveToMainGameMode && !GameMode::IsMainModeCurrent()) return false;
    // With level 8 required, 9 reached in the main mode and 3 in the event mode now current,
    // UnlockByMainGameMode unlocks, while EachGameModeSeparately compares 3 and stays locked.
    // ExclusiveToMainGameMode has already returned false above.
    const int progress = UnlockMode == UnlockType::UnlockByMainGameMode
                             ? GameModeSaveData::Main()->Economy()->LifetimeLastUnitLevelDiscovered()
                             : _watchedMode->Economy()->LifetimeLastUnitLevelDiscovered();
    return progress >= GetUnlockLevel();
}

void BaseHideUntilUnitDiscovered::UpdateLock() {
    if (!_watchedMode) return;
    // A control that is still locked is hidden anew on each call, which covers the first call too,
    // when the object is authored active.
    const bool wasUnlocked = std::exchange(_isUnlocked, IsReadyToUnlock());
    // Once it is unlocked, others may hide the control for reasons of their own.
    if (wasUnlocked && _isUnlocked) return;
    if (_canvasGroup) {
        SetVisible(*_canvasGroup, _isUnlocked);
    } else {
        Object().SetActive(_isUnlocked);
    }
}

void HideUntilUnitDiscovered::Describe(Fields& f) {
    BaseHideUntilUnitDiscovered::Describe(f);
    f("OverrideLvlFromRemoteConfig", OverrideLvlFromRemoteConfig)("RemoteConfigID", RemoteConfigID);
}

void HideUntilUnitDiscovered::OnShowView(BaseParentViewBehaviour* parent) {
    BaseHideUntilUnitDiscovered::OnShowView(parent);
    RequestRemoteLevel();
}

void HideUntilUnitDiscovered::RequestRemoteLevel() {
    if (!OverrideLvlFromRemoteConfig || RemoteConfigID.empty()) return;
    const auto apply = [this](const RemoteConfigValue& value) {
        // Without a value the authored level stands. A value may come after the view was shown,
        // hence the new check, which can also hide the control again if the level has risen above
        // the progress.
        if (!value.HasValue()) return;
        RequiredLvl = value.IntValue();
        UpdateLock();
    };
    RemoteConfigFetcher::GetValue(RemoteConfigID, {this, apply});
}

}  // namespace game
