/*
 * Refreshes a set of hints in one pass: it brings their alert records up to date, picks at most
 * one as new and one as recommended, and sums the result up on the opening button. Taps on a hint,
 * a newly discovered unit level, a change of mode, showing the view and opening the roll-out all
 * lead to UpdateState.
 */
#include "game/hud/alerts/alert_hint_group.h"

#include "engine/core/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "game/model/app/app_data_so.h"
#include "game/model/events/game_events.h"
#include "game/model/modes/game_mode.h"
#include "game/model/root/tavrin_game.h"

namespace game {

REGISTER_TYPE(AlertHintGroup);
REGISTER_TYPE(AlertHintStandalone);

void AlertHintGroup::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f("Hints", _hints)("HoursUnvisitedToRecommend", _hoursUnvisitedToRecommend);
    f("RolloutOpenButton", _rolloutOpenButton)("Rollout", _rollout);
    f("NewHint", NewHint)("NumberHint", NumberHint)("NumberText", NumberText);
}

void AlertHintGroup::OnCreated() {
    // Inactive children are included because hints inside a closed roll-out would be missed
    // otherwise.
    if (_hints.empty()) _hints = GetComponentsInChildren<AAlertHint>(Inactive::Include);
}

void AlertHintGroup::Start() {
    if (_rolloutOpenButton) _rolloutOpenButton->OnClick.Add(this, &AlertHintGroup::OnRolloutOpened);
    for (const Ref<AAlertHint>& hint : _hints) hint->RefreshSignal.Add(this, &AlertHintGroup::UpdateState);
    TavrinGame::EventAggregator()->Register<EventNewUnitLevelDiscovered>(this, &AlertHintGroup::UpdateState);
    GameMode::OnGameModeChanged.Add(this, &AlertHintGroup::UpdateState);
    // By now the hints' unlock levels have had their remote values.
    UpdateState();
}

void AlertHintGroup::OnHideView(BaseParentViewBehaviour* parent) {
    AViewBehaviour::OnHideView(parent);
    // The roll-out closes with the view, so it is not still open when the view comes back.
    if (_rollout) _rollout->SetActive(false);
}

void AlertHintGroup::UpdateState() {
    Ref<AAlertHint> newHint;
    int unseen = 0;
    for (const Ref<AAlertHint>& hint : _hints) {
        hint->UpdateState();
        const FeatureAlertState state = hint->EvaluateState();
        if (state == FeatureAlertState::ActiveUnseen) ++unseen;
        // The lowest unlock level wins, and the earlier hint on a tie: of new hints at levels 5, 3
        // and 3, the second is taken.
        if (state == FeatureAlertState::New && (!newHint || hint->UnlockLvl() < newHint->UnlockLvl())) newHint = hint;
    }
    // A new feature is also the recommended one. The time since the last visit matters only when
    // nothing is new.
    const Ref<AAlertHint> recommended = newHint ? newHint : TryRecommendAlert();
    for (const Ref<AAlertHint>& hint : _hints) hint->SetVisualState(hint == newHint, hint == recommended);
    // The new feature counts as one more, so 2 unseen ones and a new one make 3.
    DisplayHintNumber(static_cast<bool>(newHint), newHint ? unseen + 1 : unseen);
}

Ref<AAlertHint> AlertHintGroup::TryRecommendAlert() const {
    Ref<AAlertHint> best;
    TimeSpan shortest;
    for (const Ref<AAlertHint>& hint : _hints) {
        // A feature without a visit counts from the earliest date, which makes it the last choice
        // here.
        const TimeSpan unvisited = Time::UtcNow() - hint->Data().LastVisitTime.value_or(DateTime::Min());
        // With a limit of 12 hours and hints unvisited for 10, 30 and 20, the 10 is skipped, the
        // 30 is taken and the 20 then replaces it. If none is over the limit, the result is null.
        if (unvisited.TotalHours() <= _hoursUnvisitedToRecommend || (best && unvisited >= shortest)) continue;
        best = hint;
        shortest = unvisited;
    }
    return best;
}

void AlertHintGroup::DisplayHintNumber(bool isNew, int number) {
    // Both badges go off while the view is hidden, and OnShow works them out again.
    SetBadgeActive(NewHint, IsVisible() && isNew);
    SetBadgeActive(NumberHint, IsVisible() && !isNew && number > 0);
    if (NumberText) NumberText->SetText(std::to_string(number));
}

void AlertHintGroup::OnRolloutOpened() {
    // All hints are marked as seen before the refresh, so that it no longer counts their old
    // alerts as unseen.
    for (const Ref<AAlertHint>& hint : _hints) hint->OnRolloutOpened();
    UpdateState();
}

void AlertHintStandalone::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f("Hint", _hint);
}

}  // namespace game
