#pragma once

#include <memory>

#include "framework/core/root/service.h"
#include "game/model/town/town_state_so.h"
#include "game/model/town/town_world_definition.h"

namespace game {

class TownController;
class TownParcelController;

// The service that owns the definition of the towns and their feature switch, and answers questions about the world.
class TownManager : public AServiceManager<TownManager> {
public:
    // Set by the town screen's controller.
    Ref<game::TownController> TownController;

    TownManager() { RegInGlobalManager = true; }

    // The remote switch; off until it has a value.
    static bool IsTownEnabled();
    // That many average buildings' worth of tools.
    static CurrencyAmount GetSensibleTownToolsMysteryBoxReward(float modifier);

    void Describe(Fields& f) override;

    // The content's, until the remote one replaces it.
    const std::shared_ptr<game::TownWorldDefinition>& TownWorldDefinition() const { return _townWorldDefinition; }

    // Creates the saved world, or opens in it the locks that the definition now has open. Needs the global data.
    void PrepareWorldSave() const;
    // The saved entry of a parcel of the opened town, which is created on the first visit.
    std::shared_ptr<TownParcelStateSaveData> GetOrCreateParcelSaveData(int parcelID) const;
    void LinkParcelControllerToSaveData(TownParcelController& parcel) const;

    // Over all towns.
    int GetAmountOfConstructedBuildings() const;
    int GetNumTotalUpgradesDone() const;
    // The player holds a tool or a key.
    bool IsAnyActionNeededInTown() const;

private:
    void Start() override;

    std::shared_ptr<game::TownWorldDefinition> _townWorldDefinition = std::make_shared<game::TownWorldDefinition>();
};

}  // namespace game
