/*
 * Works out which state a feature's button is in from the visit data stored under its UniqueID,
 * and switches the badges to match. UpdateState should run before EvaluateState: it stamps
 * LastAlertTime, which EvaluateState compares with the time the alerts were last seen. Visiting
 * and seeing are kept apart, as a tap on the button sets LastVisitTime and opening the roll-out
 * sets LastAlertSeenTime.
 */
#include "game/hud/alerts/alert_hint.h"

#include "engine/core/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "game/hud/gates/unlock_level_provider.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "game/model/economy/economy.h"
#include "game/model/modes/game_mode.h"
#include "game/model/root/mutual_exclusion_group.h"

namespace game {

REGISTER_TYPE(SimpleAlertHint);

void SetBadgeActive(const Ref<SceneObject>& badge, bool active) {
    if (!badge) return;
    if (const auto exclusive = badge->GetComponent<MutuallyExclusiveSceneObject>()) {
        exclusive->TrySetActive(active);
    } else {
        badge->SetActive(active);
    }
}

void AAlertHint::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f("UniqueID", UniqueID)("Button", Button)("UnlockLevelProvider", _unlockLevelProvider);
    f("NewHint", NewHint)("NumberHint", NumberHint)("NumberText", NumberText);
    f("RecommendedHighlight", RecommendedHighlight);
}

void AAlertHint::Check() const {
    Require(!UniqueID.empty(), "An alert hint needs a UniqueID");
}

void AAlertHint::Start() {
    if (Button) Button->OnClick.Add(this, &AAlertHint::OnButtonClicked);
}

const FeatureAlertData& AAlertHint::Data() const {
    return GlobalData::AppData()->GetFeatureVisitData(UniqueID);
}

// Marks the app data as changed along with handing out the writable entry, so writes to the entry
// belong behind this call.
FeatureAlertData& AAlertHint::ChangeData() {
    GlobalData::AppData()->MarkChanged();
    return GlobalData::AppData()->GetFeatureVisitData(UniqueID);
}

int AAlertHint::UnlockLvl() const {
    return _unlockLevelProvider ? _unlockLevelProvider->GetUnlockLevel() : 0;
}

// Without a current mode there is no level to compare, and the feature counts as locked.
bool AAlertHint::IsUnlocked() const {
    const Ref<GameMode> mode = GameMode::Current();
    return mode && mode->Economy()->LifetimeLastUnitLevelDiscovered() >= UnlockLvl();
}

void AAlertHint::UpdateState() {
    const int alerts = GetNumAlerts();
    // Refreshes are frequent, and an unchanged count must not mark the app data as changed.
    if (alerts == Data().LastAlertNumber) return;
    FeatureAlertData& data = ChangeData();
    // Only a rise is news: going from 2 to 3 stamps the time, while going from 3 to 1 just stores
    // the 1, so that a later 2 is a rise again.
    if (alerts > data.LastAlertNumber) data.LastAlertTime = Time::UtcNow();
    data.LastAlertNumber = alerts;
}

FeatureAlertState AAlertHint::EvaluateState() const {
    if (!IsUnlocked()) return FeatureAlertState::Locked;
    const FeatureAlertData& data = Data();
    // A feature without a visit is new whatever its alerts are, so this comes before the times are
    // compared.
    if (!data.LastVisitTime) return FeatureAlertState::New;
    return data.LastAlertSeenTime >= data.LastAlertTime ? FeatureAlertState::ActiveSeen
                                                        : FeatureAlertState::ActiveUnseen;
}

void AAlertHint::SetVisualState(bool isNew, bool isRecommended) {
    const int alerts = GetNumAlerts();
    SetBadgeActive(NewHint, isNew);
    // The number gives way to the new badge, and stays hidden for a locked feature even if alerts
    // wait in it.
    SetBadgeActive(NumberHint, IsUnlocked() && !isNew && alerts > 0);
    SetBadgeActive(RecommendedHighlight, isRecommended);
    if (NumberText) NumberText->SetText(std::to_string(alerts));
}

void AAlertHint::OnButtonClicked() {
    ChangeData().LastVisitTime = Time::UtcNow();
    // A button outside a roll-out stays in sight, so its badge has to go now.
    RefreshSignal.Dispatch();
}

void AAlertHint::OnRolloutOpened() {
    ChangeData().LastAlertSeenTime = Time::UtcNow();
}

}  // namespace game
