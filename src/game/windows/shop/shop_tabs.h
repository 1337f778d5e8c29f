/*
 * Puts the tabs of the shop behind one interface, so that the list's owner can treat them alike.
 * SetGameMode is the way in: it stores the mode and the signal, then asks the subclass for its
 * count and template. GetData and the cached fields are of use only after that call.
 */
#pragma once

#include <memory>

#include "game/hud/windows/window_contexts.h"
#include "game/windows/shop/shop_entry.h"

namespace game {

// Says which rows one tab of the shop has in a game mode.
class AShopTab {
public:
    virtual ~AShopTab() = default;

    void SetGameMode(const Ref<game::GameMode>& gameMode, UpgradeBoughtSignal signal);

    virtual ShopItemType Type() const = 0;
    // The index runs from 0 to EntryCount - 1, and the caller owns the result.
    virtual std::unique_ptr<AShopEntryData> GetData(int index) const = 0;

    // Set by SetGameMode.
    Ref<SceneObject> Template;
    int EntryCount = 0;
    float EntryHeight = 0;

protected:
    virtual int GetEntryCount() const = 0;
    virtual Ref<SceneObject> GetTemplate() const = 0;

    // Defined in the .cpp, so a tab whose GetData lives elsewhere would need the definition moved
    // here.
    template <class TType>
    std::unique_ptr<AShopEntryData> GetUpgradeData(int index) const;

    Ref<game::GameMode> GameMode;
    UpgradeBoughtSignal SignalUpgradeBought;
};

class ShopTabUnits : public AShopTab {
public:
    ShopItemType Type() const override { return ShopItemType::Units; }
    std::unique_ptr<AShopEntryData> GetData(int index) const override;

private:
    int GetEntryCount() const override;
    Ref<SceneObject> GetTemplate() const override;
};

class ShopTabUpgrades : public AShopTab {
public:
    ShopItemType Type() const override { return ShopItemType::Upgrades; }
    std::unique_ptr<AShopEntryData> GetData(int index) const override;

    // Filled in through ShopController::Describe, and needed before SetGameMode, which measures
    // it.
    Ref<SceneObject> UpgradesEntryTemplate;

private:
    int GetEntryCount() const override { return Enumerators<UpgradeType>.size(); }
    Ref<SceneObject> GetTemplate() const override { return UpgradesEntryTemplate; }
};

class ShopTabWorkshop : public AShopTab {
public:
    ShopItemType Type() const override { return ShopItemType::Workshop; }
    std::unique_ptr<AShopEntryData> GetData(int index) const override;

private:
    int GetEntryCount() const override { return Enumerators<WorkshopUpgradeType>.size(); }
    Ref<SceneObject> GetTemplate() const override;
};

}  // namespace game
