/*
 * Keeps the saved town world in step with the towns' definition and counts what has been built. At
 * start a remote definition may replace the content's one. A parcel controller is linked by
 * finding or creating its saved entry. The counts run over the saved parcels held in GlobalData,
 * not over anything stored here.
 */
#include "game/progression/towns/town_manager.h"

#include <algorithm>

#include "engine/core/per_run.h"
#include "game/model/app/global_data.h"
#include "game/model/remote/remote_config_fetcher.h"
#include "game/model/wallet/currency.h"
#include "game/progression/towns/town_parcel_controller.h"

namespace game {

REGISTER_TYPE(TownManager);

namespace {

constexpr double AverageBuildingPrice = 20;

// Before the global data is loaded the list is empty, so the counts below come out as 0.
TownParcelList AllSavedParcels() {
    return GlobalData::IsLoaded() ? GlobalData::TownState()->GetAllEntriesInTheWorld() : TownParcelList();
}

}  // namespace

bool TownManager::IsTownEnabled() {
    // Only an answer that exists is kept for the run; until then each call asks again and the town
    // counts as off.
    static PerRun<std::optional<bool>> isEnabled;
    if (!*isEnabled) *isEnabled = RemoteConfigFetcher::GetValueNow<bool>("town_enabled");
    return isEnabled->value_or(false);
}

CurrencyAmount TownManager::GetSensibleTownToolsMysteryBoxReward(float modifier) {
    // A modifier of 1.5 gives 30 tools; 0.125 gives 2.5, which goes to the even 2.
    return {CurrencyID::TownTools, RoundToEven(modifier * AverageBuildingPrice)};
}

void TownManager::Describe(Fields& f) {
    AServiceManager::Describe(f);
    f("TownWorldDefinition", _townWorldDefinition);
}

void TownManager::Start() {
    RemoteConfigFetcher::Override("town_world_definition", this, _townWorldDefinition);
}

void TownManager::PrepareWorldSave() const {
    const auto state = GlobalData::TownState();
    if (state->GetTownWorld()) {
        state->RegenerateWithUpdatedDefinition(*_townWorldDefinition);
    } else {
        state->GenerateWorldSaveFiles(*_townWorldDefinition);
    }
}

std::shared_ptr<TownParcelStateSaveData> TownManager::GetOrCreateParcelSaveData(int parcelID) const {
    const auto state = GlobalData::TownState();
    // The opened town's ID is read from the world, so the world has to exist by the next line.
    if (!state->GetTownWorld()) PrepareWorldSave();
    const int townID = state->GetTownWorld()->CurrentlyOpenedTownID;
    if (auto saved = state->GetParcelStateSaveData(townID, parcelID)) return saved;

    const bool hideButton = _townWorldDefinition->IsUpgradeBtnHiddenOnStart(parcelID);
    auto parcel = std::make_shared<TownParcelStateSaveData>(parcelID, TownParcelState::EMPTY, hideButton);
    state->AddParcelSaveDataEntry(townID, parcel, true);
    return parcel;
}

void TownManager::LinkParcelControllerToSaveData(TownParcelController& parcel) const {
    parcel.LoadSavedState(*GetOrCreateParcelSaveData(parcel.ParcelID()));
}

int TownManager::GetAmountOfConstructedBuildings() const {
    // A building stays FINISHED while its next level is being paid, so it is counted once whatever
    // its level.
    return static_cast<int>(
        std::ranges::count(AllSavedParcels(), TownParcelState::FINISHED, &TownParcelStateSaveData::ParcelState));
}

int TownManager::GetNumTotalUpgradesDone() const {
    int levels = 0;
    for (const auto& parcel : AllSavedParcels()) levels += parcel->CurrentLevel;
    return levels;
}

bool TownManager::IsAnyActionNeededInTown() const {
    const Ref<Currency> wallet = Currency::Instance();
    return wallet->HasEnoughCurrency(CurrencyID::TownTools, 1) || wallet->HasEnoughCurrency(CurrencyID::TownKeys, 1);
}

}  // namespace game
