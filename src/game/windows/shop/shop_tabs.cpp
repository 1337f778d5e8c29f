/*
 * Works out the rows of each tab from the game mode. SetGameMode caches the count, template and
 * height for the list, while GetData builds a fresh entry at each call. Row indices start at 0,
 * and the unit levels and upgrade types made from them at 1.
 */
#include "game/windows/shop/shop_tabs.h"

#include <algorithm>

#include "game/model/economy/economy.h"
#include "game/model/modes/game_mode.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {

void AShopTab::SetGameMode(const Ref<game::GameMode>& gameMode, UpgradeBoughtSignal signal) {
    GameMode = gameMode;
    SignalUpgradeBought = std::move(signal);
    // Both getters read GameMode, so it has to be set by now; the height in turn needs the
    // template.
    EntryCount = GetEntryCount();
    Template = GetTemplate();
    EntryHeight = Template->GetTransform().Size().y;
}

template <class TType>
std::unique_ptr<AShopEntryData> AShopTab::GetUpgradeData(int index) const {
    auto data = std::make_unique<UpgradeEntryData<TType>>();
    data->GameMode = GameMode;
    data->SignalUpgradeBought = SignalUpgradeBought;
    // Row 0 stands for the type with value 1, so renumbering the enum changes which upgrades are
    // listed.
    data->UpgType = static_cast<TType>(index + 1);
    return data;
}

std::unique_ptr<AShopEntryData> ShopTabUnits::GetData(int index) const {
    auto data = std::make_unique<ShopUnitEntryData>();
    data->GameMode = GameMode;
    data->Level = index + 1;
    return data;
}

int ShopTabUnits::GetEntryCount() const {
    // A row needs both a skin and a level: 40 skins and 50 levels make 40 rows.
    return std::min(GameMode->GameModeSkin()->GetUnitSkinCount(), GameMode->Economy()->GetMaxUnitLevel());
}

Ref<SceneObject> ShopTabUnits::GetTemplate() const {
    return GameMode->GameModeSkin()->ShopUnitEntryTemplate;
}

std::unique_ptr<AShopEntryData> ShopTabUpgrades::GetData(int index) const {
    return GetUpgradeData<UpgradeType>(index);
}

std::unique_ptr<AShopEntryData> ShopTabWorkshop::GetData(int index) const {
    return GetUpgradeData<WorkshopUpgradeType>(index);
}

Ref<SceneObject> ShopTabWorkshop::GetTemplate() const {
    return GameMode->GameModeSkin()->WorkshopEntryTemplate;
}

}  // namespace game
