#pragma once

#include <vector>

#include "engine/scene/pool.h"
#include "game/windows/shop/shop_entry.h"

namespace engine {
class Button;
}

namespace game {

class SlotController;
struct WorkshopUpgradeData;

// A box does not count, whatever is in it.
bool HoldsUnitOfLevel(const Ref<SlotController>& cell, int level);

// Buys the next level of a workshop upgrade with units from the board.
class WorkshopPurchaseButton : public Component, public IPoolable {
public:
    void Describe(Fields& f) override;

    // `level` is the present one, and `cells` hold the units that would be handed in.
    void Initialize(const Ref<GameMode>& gameMode, int level, WorkshopUpgradeType type,
                    std::vector<Ref<SlotController>> cells, UpgradeBoughtSignal signalUpgradeBought);
    void UpdateState(int ownedUnits);

    void OnSpawned() override;
    void OnDespawned() override;

    Ref<engine::Button> Button;

private:
    // Null at the highest level.
    const WorkshopUpgradeData* NextLevel() const;
    bool CanPay() const;
    void OnClick();

    Ref<GameMode> _gameMode;
    int _itemLevel = 0;
    WorkshopUpgradeType _type{};
    std::vector<Ref<SlotController>> _cells;
    UpgradeBoughtSignal _signalUpgradeBought;
};

}  // namespace game
