/*
 * Waits until the player has been idle in a settled town, then points a hand at something useful
 * to tap. Each frame Update either pushes the next check time forward or, once that time has
 * passed and no hand is running, tries the hint kinds in order until one ends the search. The
 * kinds pass their target through PointAt, directly or by way of PointTowards, which picks an
 * arrow. A touch, a lost focus, a town change or a video result cancels the hand and restarts the
 * wait.
 */
#include "game/progression/towns/town_hand_manager.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/scene/input.h"
#include "engine/ui/controls/button.h"
#include "framework/view/timers/timers_in_window.h"
#include "game/board/hints/hand_controller.h"
#include "game/hud/buttons/video_button.h"
#include "game/hud/screens/town_screen_controller.h"
#include "game/model/app/global_data.h"
#include "game/model/remote/remote_config_fetcher.h"
#include "game/model/wallet/currency.h"
#include "game/progression/prestige/prestige_system_manager.h"
#include "game/progression/towns/town_controller.h"
#include "game/progression/towns/town_lock_controller.h"
#include "game/progression/towns/town_parcel_controller.h"
#include "game/progression/towns/town_upgrade_buttons.h"
#include "services/adverts/ads.h"

namespace game {

REGISTER_TYPE(TownHandManager);

namespace {

bool HasKeys() {
    return Currency::Instance()->HasEnoughCurrency(CurrencyID::TownKeys, 1);
}

bool IsOpenedTownLocked() {
    return TownController::IsTownLocked(TownController::CurrentlyOpenedTownID());
}

const TownWorldStateSaveData& SavedWorld() {
    return *GlobalData::TownState()->GetTownWorld();
}

std::optional<int> FirstTownWithUpgradableBuilding() {
    // A building whose upgrade button is hidden does not count, since the player has nothing to
    // tap for it.
    const auto isUpgradable = [](const auto& parcel) { return !parcel->IsMaxedOut && !parcel->HasUpgBtnHidden; };
    for (const auto& town : SavedWorld().GetAllTownsSaveData()) {
        if (TownController::IsTownLocked(town->ID)) continue;
        if (std::ranges::any_of(town->GetAllEntries(), isUpgradable)) return town->ID;
    }
    return std::nullopt;
}

std::optional<int> FirstLockedTown() {
    for (const auto& town : SavedWorld().GetAllTownsSaveData()) {
        if (TownController::IsTownLocked(town->ID)) return town->ID;
    }
    return std::nullopt;
}

// The one whose upgrade is the dearest that the player can pay.
std::optional<int> AffordableCompletionTown() {
    std::optional<int> best;
    int bestCost = 0;
    for (const auto& town : TownController::World().Towns) {
        const int cost = town->AfterCompletationUpgradeCost;
        // Starting from 0 also drops towns without a positive cost. With costs 50, 80 and 120 and
        // 100 tools held, 50 is taken, then 80 replaces it, and 120 is refused. On equal costs the
        // earlier town stays.
        if (cost <= bestCost || cost > HeldTownTools()) continue;
        best = town->ID;
        bestCost = cost;
    }
    return best;
}

// The one that is nearest to its next level.
Ref<TownParcelController> UpgradableParcel(const TownController& town) {
    Ref<TownParcelController> best;
    int leastNeed = std::numeric_limits<int>::max();
    for (const auto& parcel : town.TownParcelControllers()) {
        const auto entry = parcel->GetSavedEntry();
        const auto building = parcel->GetBuildingDefinition();
        if (!entry || !building || TownParcelController::IsBuildingOnMaxLevel(*entry, *building)) continue;
        if (!parcel->UpgradeButtonController().UpgradeButton().Object().IsActiveInHierarchy()) continue;
        // A pending upgrade wins at once over the best found so far, whatever the other parcels
        // need.
        if (entry->HasPendingUpgrade) return parcel;

        // A level that requires 10 tools with 7 spent needs 3. A later parcel must need strictly
        // less to replace the best, so ties keep the earlier one.
        const int need = parcel->GetBuildingLevelDefinition()->RequiredToolsAmount - entry->ToolsSpendOnCurrentLevel;
        if (need <= 0 || need >= leastNeed) continue;
        best = parcel;
        leastNeed = need;
    }
    return best;
}

}  // namespace

void TownHandConfig::Describe(Fields& f) {
    f("CanSuggestVideoAds", CanSuggestVideoAds)("CanSuggestPrestige", CanSuggestPrestige);
    f("CanSuggestExitCity", CanSuggestExitCity)("IdleTimeBeforeShowHint", IdleTimeBeforeShowHint);
}

void TownHandManager::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    _config.Describe(f);
    f.Required("HelpHand", _helpHand).Required("TownController", _townController);
    f.Required("NextTownArrow", _nextTownArrow).Required("PreviousTownArrow", _previousTownArrow);
    f.Required("KeysForVideoButton", _keysForVideoButton).Required("KeysForVideoTimer", _keysForVideoTimer);
    f.Required("ToolsForVideoButton", _toolsForVideoButton).Required("ToolsForVideoTimer", _toolsForVideoTimer);
    f.Required("PrestigeButton", _prestigeButton).Required("ExitCityButton", _exitCityButton);
    f.Required("AfterCompletionButton", _afterCompletionButton);
}

void TownHandManager::Awake() {
    AViewBehaviour::Awake();
    RemoteConfigFetcher::Override("town_hand_config", this, _config);
}

void TownHandManager::OnShow() {
    _helpHand->Object().SetActive(true);
    // The check time starts at the largest double, so no hint can come before this call sets the
    // first real one.
    Interrupt();
    if (const Ref<IAds> ads = AGame::Service<IAds>()) {
        ads->OnRewardedVideoResultSignal.Add(this, &TownHandManager::Interrupt);
    }
}

void TownHandManager::OnHide() {
    if (const Ref<IAds> ads = AGame::Service<IAds>()) ads->OnRewardedVideoResultSignal.RemoveAll(this);
    // The signal must be released before this return, or the subscription would outlive the hidden
    // view. Interrupt uses the hand without a test, so it has to come after.
    if (!_helpHand) return;
    Interrupt();
    _helpHand->Object().SetActive(false);
}

void TownHandManager::Interrupt() {
    _helpHand->CancelRunningSequence();
    _nextCheckTime = Time::Unscaled() + _config.IdleTimeBeforeShowHint;
}

void TownHandManager::Update() {
    if (!IsVisible()) return;
    const bool isSettled = _townController->Screen().HasFocus() && !_townController->IsChangingTown();
    // This runs on each frame of a touch or a transition, so the idle time counts from the last
    // such frame and not from the first.
    if (Input::IsPointerHeld() || !isSettled) return Interrupt();
    if (Time::Unscaled() < _nextCheckTime || _helpHand->IsRunning()) return;

    using Self = TownHandManager;
    for (const auto kind :
         {&Self::SuggestUpgrade, &Self::SuggestLock, &Self::SuggestTownToUpgrade, &Self::SuggestPrestige,
          &Self::SuggestLockedTown, &Self::SuggestVideo, &Self::SuggestAfterCompletionUpgrade, &Self::SuggestExit}) {
        if ((this->*kind)()) return;
    }
}

bool TownHandManager::SuggestUpgrade() {
    if (HeldTownTools() < 1 || IsOpenedTownLocked()) return false;
    const auto parcel = UpgradableParcel(*_townController);
    return parcel && PointAt(parcel->UpgradeButtonController().UpgradeButton());
}

bool TownHandManager::SuggestLock() {
    if (!HasKeys() || !IsOpenedTownLocked()) return false;
    const std::vector<bool>& open = TownController::OpenedTownState()->Locks;
    const auto& locks = _townController->LocksControllers();
    // The shorter list bounds the loop, since the saved flags and the controllers on the screen
    // are separate lists. The loop goes on past a closed lock whose object is inactive.
    for (std::size_t i = 0; i < std::min(open.size(), locks.size()); ++i) {
        if (!open[i] && PointAt(*locks[i])) break;
    }
    // With keys in hand and a locked town open, the later kinds are held back even when no lock
    // could be pointed at.
    return true;
}

bool TownHandManager::SuggestTownToUpgrade() {
    return HeldTownTools() >= 1 && PointTowards(FirstTownWithUpgradableBuilding());
}

bool TownHandManager::SuggestPrestige() {
    if (!_config.CanSuggestPrestige || !FirstTownWithUpgradableBuilding()) return false;
    const auto prestige = AGame::Service<PrestigeSystemManager>();
    if (!prestige || !prestige->IsReadyToPrestige() || prestige->IsCooldownRunning()) return false;
    // The prestige button is pointed at only from an unlocked town; from a locked one the hand
    // leads back a town first.
    return PointAt(IsOpenedTownLocked() ? *_previousTownArrow : *_prestigeButton);
}

bool TownHandManager::SuggestLockedTown() {
    return HasKeys() && PointTowards(FirstLockedTown());
}

bool TownHandManager::SuggestVideo() {
    if (!_config.CanSuggestVideoAds) return false;
    if (!VideoButton::IsRewardedVideoReady() || VideoButton::IsRewardedVideoTurnedOff()) return false;
    const bool keysFree = _keysForVideoTimer->State() != TimerState::Running;
    const bool toolsFree = _toolsForVideoTimer->State() != TimerState::Running;

    if (IsOpenedTownLocked()) {
        if (keysFree && PointAt(*_keysForVideoButton)) return true;
        return toolsFree && PointAt(*_previousTownArrow);
    }
    if (toolsFree && PointAt(*_toolsForVideoButton)) return true;
    // With no locked town the -1 is not above an opened id of 0 or more, so the arrow is not
    // suggested. With town 2 opened, a first locked town 4 passes and 1 does not.
    const bool isLockedTownAhead = FirstLockedTown().value_or(-1) > TownController::CurrentlyOpenedTownID();
    return keysFree && isLockedTownAhead && PointAt(*_nextTownArrow);
}

bool TownHandManager::SuggestAfterCompletionUpgrade() {
    const Button& button = _afterCompletionButton->UpgradeButton();
    if (!button.Object().IsActiveInHierarchy() || !SavedWorld().AllTownsHaveAllBuildingsMaxedOut()) return false;
    const std::optional<int> target = AffordableCompletionTown();
    // An empty target equals no id, so it goes to PointTowards, which answers false.
    return target == TownController::CurrentlyOpenedTownID() ? PointAt(button) : PointTowards(target);
}

bool TownHandManager::SuggestExit() {
    return _config.CanSuggestExitCity && PointAt(*_exitCityButton);
}

bool TownHandManager::PointAt(const Component& target) {
    if (!target.Object().IsActiveInHierarchy()) return false;
    return _helpHand->ShowTapGuide(target.GetTransform().Position(), Tween::Endless);
}

bool TownHandManager::PointTowards(std::optional<int> townID) {
    const int opened = TownController::CurrentlyOpenedTownID();
    if (!townID || *townID == opened) return false;
    // With town 2 opened and 5 wanted, the hand shows the next arrow; the player gets there one
    // town at a time.
    return PointAt(*townID > opened ? *_nextTownArrow : *_previousTownArrow);
}

}  // namespace game
