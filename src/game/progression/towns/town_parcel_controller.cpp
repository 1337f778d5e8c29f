/*
 * Runs one building plot: taps become spent tools, tools become levels, and levels bring rewards.
 * The progress lives in the saved entry of the opened town, which is looked up anew for each tap,
 * while the price comes from the definition at the entry's current level. SetTownController has to
 * be called before the first tap, and LoadSavedState draws the plot from its entry. Spending tools
 * comes back as a wallet signal that recomputes how many tools the next tap takes, so the entry
 * has to be changed before the wallet.
 */
#include "game/progression/towns/town_parcel_controller.h"

#include "engine/anim/animator.h"
#include "engine/audio/sound.h"
#include "engine/core/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "framework/view/helpers/ui_helpers.h"
#include "game/hud/hints/hint_messages_manager.h"
#include "game/hud/screens/town_screen_controller.h"
#include "game/model/app/global_data.h"
#include "game/model/economy/economy.h"
#include "game/model/events/game_events.h"
#include "game/model/modes/game_mode.h"
#include "game/model/root/tavrin_game.h"
#include "game/model/wallet/currency.h"
#include "game/progression/towns/town_controller.h"
#include "game/progression/towns/town_upgrade_buttons.h"
#include "game/world/skins/current_skin.h"

namespace game {

REGISTER_TYPE(TownParcelController);

namespace {

// Buildings are numbered in the order in which they are offered, which is from the last parcel down.
constexpr int ParcelsInATown = 5;

const char* TriggerFor(const TownParcelStateSaveData& entry) {
    // A level outranks tools: a building at level 1 with 3 tools towards level 2 still shows as
    // finished.
    if (entry.CurrentLevel > 0) return "GoToFinished";
    return entry.ToolsSpendOnCurrentLevel > 0 ? "GoToUnderConstruction" : "GoToEmpty";
}

}  // namespace

void TownParcelController::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f("ParcelID", _parcelID).Required("BuildingImage", _buildingImage).Required("ParcelAnimator", _parcelAnimator);
    f.Required("UpgradeButtonController", _upgradeButtonController);
    f("LotButton", _lotButton)("EmptyLotTerm", _emptyLotTerm);
}

void TownParcelController::Awake() {
    AViewBehaviour::Awake();
    _upgradeButtonController->UpgradeButton().OnClick.Add(this, &TownParcelController::OnUpgradeClick);
    if (_lotButton) _lotButton->OnClick.Add(this, &TownParcelController::OnLotClick);
    TavrinGame::EventAggregator()->Register<EventOnNextUpgBtnShowingAllowed>(this,
                                                                             &TownParcelController::OnButtonAllowed);
    // The tool count can also change outside this plot, for instance through a tap on another one,
    // and the size of the next tap depends on it.
    Currency::Instance()->SignalOnTownToolsChange.Add(this, &TownParcelController::UpdateMultiplier);
}

void TownParcelController::SetTownController(TownController& controller) {
    _townController = controller;
}

std::shared_ptr<TownParcelStateSaveData> TownParcelController::GetSavedEntry() const {
    const auto town = TownController::OpenedTownState();
    return town ? town->GetParcelStateSaveData(_parcelID) : nullptr;
}

std::shared_ptr<TownBuildingDefinition> TownParcelController::GetBuildingDefinition() const {
    return TownController::World().GetBuildingDefinition(TownController::CurrentlyOpenedTownID(), _parcelID);
}

std::optional<TownBuildingLevelDefinition> TownParcelController::GetBuildingLevelDefinition() const {
    const auto entry = GetSavedEntry();
    const auto building = GetBuildingDefinition();
    // UpdateMultiplier relies on this check: it reads the saved entry without a test of its own
    // once a level has been returned.
    if (!entry || !building) return std::nullopt;
    return building->GetLevelDefinition(entry->CurrentLevel);
}

void TownParcelController::LoadSavedState(TownParcelStateSaveData& entry) {
    const auto building = GetBuildingDefinition();
    // A parcel for which the definition has no building is shown as empty ground without a button.
    if (!building) {
        _parcelAnimator->SetTrigger("GoToEmpty");
        return _upgradeButtonController->SetOffered(false);
    }

    ShowBuilding(entry, *building);
    if (entry.ToolsSpendOnCurrentLevel >= building->GetLevelDefinition(entry.CurrentLevel).RequiredToolsAmount) {
        entry.HasPendingUpgrade = true;
        GlobalData::TownState()->SaveAll();
    }
    UpdateMultiplier();

    const bool isMaxed = IsBuildingOnMaxLevel(entry, *building);
    // Set before SetOffered, which fires the trigger, so the animator has the flag when its state
    // changes.
    _upgradeButtonController->SetAnimBoolMaxLevel(isMaxed);
    _upgradeButtonController->SetOffered(!isMaxed && !entry.HasUpgBtnHidden);
}

void TownParcelController::OnLotClick() {
    const auto entry = GetSavedEntry();
    const auto building = GetBuildingDefinition();
    if (!entry || !building || IsBuildingOnMaxLevel(*entry, *building) || _townController->IsChangingTown()) return;
    if (_upgradeButtonController->UpgradeButton().IsReachable()) {
        OnUpgradeClick();
    } else {
        HintMessagesManager::SpawnRefusal(_emptyLotTerm, *this);
    }
}

void TownParcelController::OnUpgradeClick() {
    Sound::Play(CurrentSounds().ButtonClick);
    const auto entry = GetSavedEntry();
    const auto building = GetBuildingDefinition();
    if (!entry || !building || IsBuildingOnMaxLevel(*entry, *building) || _townController->IsChangingTown()) return;

    // A level that is already paid gives 0 here: the tap adds nothing, but the sum below still
    // meets the price and the level is built.
    const int tools = _upgradeButtonController->CurrentMultiplication();
    const CurrencyAmount cost{CurrencyID::TownTools, static_cast<double>(tools)};
    if (!_townController->CanAffordTownPurchase(cost, true)) return;

    // Checked before the tools are added, so the sound marks the first payment into a level.
    if (entry->ToolsSpendOnCurrentLevel == 0) Sound::Play(CurrentSounds().StartConstruction);
    // The multiplier is capped at what is left to pay. With 18 of 20 paid, 5 tools held and 5
    // allowed per tap, this adds 2 and lands on the price.
    entry->ToolsSpendOnCurrentLevel += tools;
    if (entry->ToolsSpendOnCurrentLevel >= building->GetLevelDefinition(entry->CurrentLevel).RequiredToolsAmount) {
        UpgradeBuilding(*entry, *building);
        _parcelAnimator->SetTrigger("TriggerFinishedConstruction");
    } else {
        if (entry->CurrentLevel == 0) entry->ParcelState = TownParcelState::UNDER_CONSTRUCTION;
        _townController->Screen().PerformWeakerCameraShake();
    }
    // This also brings the multiplier up to date.
    Currency::Instance()->SpendCurrency(cost, true);

    // Asked after the purchase, so both flags describe the new level and the tools that are left.
    _upgradeButtonController->PlayHammerAnim(IsBuildingOnMaxLevel(*entry, *building), HeldTownTools() > 0);
    ShowBuilding(*entry, *building);
    GlobalData::TownState()->SaveAll();
}

void TownParcelController::UpgradeBuilding(TownParcelStateSaveData& entry, const TownBuildingDefinition& building) {
    const auto town = TownController::OpenedTown();
    // Read before the level goes up, because the reward belongs to the level just paid. A building
    // going from level 2 to 3 pays the reward of definition 2.
    const int diamonds = building.GetLevelDefinition(entry.CurrentLevel).GetLevelUpDiaReward();
    entry.HasPendingUpgrade = false;
    entry.ParcelState = TownParcelState::FINISHED;
    ++entry.CurrentLevel;
    Currency::Instance()->AddCurrency(CurrencyID::Diamonds, diamonds, GetCanvasPosition(GetTransform()), true);
    GlobalData::TownState()->GetTownWorld()->AddStatusPoints(town->ID, 1);

    // A maxed building keeps its spent tools, whereas any other starts the next level from 0.
    if (IsBuildingOnMaxLevel(entry, building)) {
        entry.IsMaxedOut = true;
        TavrinGame::Trigger(BuildingReachedMaxLevel{});
    } else {
        TownController::OpenedTownState()->AllowNextUpgBtnShowing();
        entry.ToolsSpendOnCurrentLevel = 0;
    }

    Economy& economy = *GameMode::Current()->Economy();
    if (!economy.HasPrestigeUpgradeAlreadyReachedMaxAmount(*town)) economy.AddToPrestigeUpgradeValue(*town, false);

    _townController->Screen().PerformStrongerCameraShake();
    Sound::Play(CurrentSounds().SuccessCelebration);
    // The event counts from 1: town 0 is reported as 1, parcel 4 as building 1 and parcel 0 as
    // building 5.
    TavrinGame::Trigger(EventTownUpdate{.TownNumber = town->ID + 1,
                                        .BuildingNumber = ParcelsInATown - _parcelID,
                                        .UpgradeNumber = entry.CurrentLevel,
                                        .GemsGained = diamonds});
}

void TownParcelController::ShowBuilding(const TownParcelStateSaveData& entry, const TownBuildingDefinition& building) {
    _parcelAnimator->SetTrigger(TriggerFor(entry));
    const TownBuildingID picture = building.GetBuildingSpriteAtLevel(entry.CurrentLevel);
    SetSpriteOrHide(*_buildingImage, GameMode::Main()->GameModeSkin->GetTownBuildingSprite(picture).Sprite);
    // Right after a level is built the entry already stands at the next one, so the bar shows 0 of
    // the new price unless the building is maxed.
    _upgradeButtonController->UpdateUI(entry.ToolsSpendOnCurrentLevel,
                                       building.GetLevelDefinition(entry.CurrentLevel).RequiredToolsAmount);
}

void TownParcelController::UpdateMultiplier() {
    const auto level = GetBuildingLevelDefinition();
    if (!level) return;
    _upgradeButtonController->SetMultiplicationBasedOnCurrentState(level->RequiredToolsAmount, HeldTownTools(),
                                                                   GetSavedEntry()->ToolsSpendOnCurrentLevel);
    _upgradeButtonController->SetAnimBoolHasTools(HeldTownTools() > 0);
}

void TownParcelController::OnButtonAllowed(const EventOnNextUpgBtnShowingAllowed& event) {
    // The event names one parcel, so a plot with another index leaves its button as it is.
    if (event.NewlyAllowedIndex == _parcelID) _upgradeButtonController->SetOffered(true);
}

}  // namespace game
