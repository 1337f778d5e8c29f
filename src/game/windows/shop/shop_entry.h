#pragma once

#include <memory>

#include "engine/core/signal.h"
#include "engine/ui/controls/recycling_list.h"
#include "game/model/economy/upgrade_types.h"
#include "game/prelude.h"

namespace game {

class Economy;
class GameMode;

// The shop's signal that an upgrade has been bought, which it shares with its rows.
using UpgradeBoughtSignal = std::shared_ptr<Signal<>>;

// What one row of the shop is about.
struct AShopEntryData {
    virtual ~AShopEntryData() = default;

    Ref<game::GameMode> GameMode;
};

struct ShopUnitEntryData : AShopEntryData {
    int Level = 0;
};

template <class TType>
struct UpgradeEntryData : AShopEntryData {
    UpgradeBoughtSignal SignalUpgradeBought;
    TType UpgType{};
};

using ShopUpgradeEntryData = UpgradeEntryData<UpgradeType>;
using ShopWorkshopEntryData = UpgradeEntryData<WorkshopUpgradeType>;

class IShopEntryDisplay {
public:
    virtual ~IShopEntryDisplay() = default;
    virtual void LinkData(const AShopEntryData& data) = 0;
};

// A row of the shop's list. To the buttons in it, coming into sight and leaving it are spawning and despawning.
class ShopEntryCell : public RecyclingCell, public IShopEntryDisplay {
protected:
    void LinkGameMode(const Ref<game::GameMode>& gameMode);

    Ref<game::GameMode> GameMode;
    std::shared_ptr<game::Economy> Economy;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// A row that draws itself, in RefreshCellView, from data of one kind.
template <class TData>
class AShopEntryDisplay : public ShopEntryCell {
public:
    void LinkData(const AShopEntryData& data) final {
        LinkGameMode(data.GameMode);
        if (const auto* own = dynamic_cast<const TData*>(&data)) {
            Data = *own;
            OnDataLinked(Data);
        }
        RefreshCellView();
    }

protected:
    virtual void OnDataLinked(const TData&) {}

    TData Data;
};

}  // namespace game
