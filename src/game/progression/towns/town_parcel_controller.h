#pragma once

#include <memory>
#include <optional>

#include "engine/locale/term.h"
#include "framework/view/views/view_behaviour.h"
#include "game/model/town/town_state_so.h"
#include "game/model/town/town_world_definition.h"

namespace engine {
class Animator;
class Button;
class Image;
}  // namespace engine

namespace game {

class TownController;
class TownParcelUpgBtnController;
struct EventOnNextUpgBtnShowingAllowed;

// One building plot of the opened town. Taps put tools into the building's next level, and a paid level is built.
class TownParcelController : public AViewBehaviour {
public:
    void Describe(Fields& f) override;

    int ParcelID() const { return _parcelID; }
    TownParcelUpgBtnController& UpgradeButtonController() const { return *_upgradeButtonController; }

    void SetTownController(TownController& controller);
    void LoadSavedState(TownParcelStateSaveData& entry);

    static bool IsBuildingOnMaxLevel(const TownParcelStateSaveData& entry, const TownBuildingDefinition& building) {
        return entry.CurrentLevel >= building.GetMaxLevel();
    }
    // Of the opened town; each is empty if there is none.
    std::shared_ptr<TownParcelStateSaveData> GetSavedEntry() const;
    std::shared_ptr<TownBuildingDefinition> GetBuildingDefinition() const;
    std::optional<TownBuildingLevelDefinition> GetBuildingLevelDefinition() const;

private:
    void Awake() override;
    void OnUpgradeClick();
    // A tap on the ground builds as the hammer does, or says that the lot opens later.
    void OnLotClick();
    void OnButtonAllowed(const EventOnNextUpgBtnShowingAllowed& event);

    void UpgradeBuilding(TownParcelStateSaveData& entry, const TownBuildingDefinition& building);
    void ShowBuilding(const TownParcelStateSaveData& entry, const TownBuildingDefinition& building);
    void UpdateMultiplier();

    int _parcelID = -1;
    Ref<Image> _buildingImage;
    Ref<Animator> _parcelAnimator;
    Ref<TownParcelUpgBtnController> _upgradeButtonController;
    Ref<TownController> _townController;
    Ref<Button> _lotButton;
    Term _emptyLotTerm;
};

}  // namespace game
