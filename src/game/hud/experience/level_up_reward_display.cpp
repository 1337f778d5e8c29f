/*
 * Looks up what a level pays of one reward type, and shows it if there is any and the mode offers
 * it. Currencies go to a currency display, by way of their role in the mode; other rewards are
 * written as a plain number. The role mapping is also used when the levels are paid, so what is
 * shown and what is paid agree on the currency.
 */
#include "game/hud/experience/level_up_reward_display.h"

#include "engine/core/fields.h"
#include "engine/locale/localize.h"
#include "engine/ui/text/text.h"
#include "game/board/track/lapping_areas.h"
#include "game/model/displays/currency_display.h"
#include "game/model/economy/economy.h"
#include "game/model/modes/game_mode.h"
#include "game/progression/prestige/prestige_system_manager.h"
#include "game/progression/towns/town_manager.h"

namespace game {

REGISTER_TYPE(LevelUpRewardDisplay);

GameModeCurrencyID CurrencyRoleOf(LevelUpRewardType type) {
    switch (type) {
        case LevelUpRewardType::Coins: return GameModeCurrencyID::Primary;
        case LevelUpRewardType::Diamonds: return GameModeCurrencyID::Rare;
        case LevelUpRewardType::TownTools: return GameModeCurrencyID::Prestige;
        // Covers rewards such as TrackSlot, which have no currency to pay in.
        default: return GameModeCurrencyID::Undefined;
    }
}

void LevelUpRewardDisplay::Describe(Fields& f) {
    f("Type", _type)("Display", _display)("Amount", _amount);
}

void LevelUpRewardDisplay::Check() const {
    // DisplayReward uses the text unchecked when there is no display, so one of them must be set.
    Require(_display || _amount, "A reward needs a Display or an Amount");
}

void LevelUpRewardDisplay::Initialize(int level, GameMode& mode) {
    const double amount = mode.Economy()->GetRewardByLevel(level, _type);
    const bool isVisible = amount != 0 && IsOffered(mode);
    Object().SetActive(isVisible);
    if (isVisible) DisplayReward(amount);
}

bool LevelUpRewardDisplay::IsOffered(GameMode& mode) const {
    // A mode whose earning area is the dummy one offers no track slots.
    if (_type == LevelUpRewardType::TrackSlot) return !mode.EarningArea().As<DummyEarningArea>();
    if (_type != LevelUpRewardType::TownTools) return true;
    const Ref<PrestigeSystemManager> prestige = AGame::Service<PrestigeSystemManager>();
    // Town tools need all three: towns enabled, a prestige service present, and the town unlocked.
    return TownManager::IsTownEnabled() && prestige && prestige->IsTownUnlocked();
}

void LevelUpRewardDisplay::DisplayReward(double amount) {
    // The display wins if both are set. The text gets no decimals: 2.0 reads "2".
    if (!_display) return ShowValue(*_amount, fmt::format("{:.0f}", amount));
    const GameModeCurrencyID role = CurrencyRoleOf(_type);
    if (role != GameModeCurrencyID::Undefined) _display->SetCurrency(GameMode::GetGameModeCurrency(role), amount);
}

}  // namespace game
