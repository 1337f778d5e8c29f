/*
 * Converts reward kinds to and from their save texts through one table, and builds and reads
 * currency rewards. A kind's number is its position in the table, so the enum and the table must
 * keep the same order.
 */
#include "game/model/rewards/reward.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

// Indexed by Reward::Type::ID.
constexpr std::array<std::string_view, 3> SaveIDs{"Undef", "Currency", "Card"};

}  // namespace

Reward::Type::ID Reward::Type::SaveIDtoID(std::string_view saveID) {
    const auto found = std::ranges::find(SaveIDs, saveID);
    // "Undef" sits at position 0 and so gives the same result as an unknown text.
    return found != SaveIDs.end() ? static_cast<ID>(found - SaveIDs.begin()) : ID::Undefined;
}

std::optional<std::string_view> Reward::Type::IDToSaveID(ID id) {
    if (id == ID::Undefined) return std::nullopt;
    return SaveIDs.at(static_cast<std::size_t>(id));
}

Reward Reward::GetCurrencyReward(const game::CurrencyAmount& amount) {
    Reward reward;
    reward.SetCurrencyReward(amount);
    return reward;
}

void Reward::SetCurrencyReward(const game::CurrencyAmount& amount) {
    RewardType = Type::ID::Currency;
    // RewardSprite and BackgroundColor keep what they had.
    CurrencyAmount = amount;
}

std::optional<CurrencyAmount> Reward::GetCurrencyAmount() const {
    return IsCurrencyReward() ? std::optional(CurrencyAmount) : std::nullopt;
}

}  // namespace game
