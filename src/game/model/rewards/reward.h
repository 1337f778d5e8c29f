#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "game/model/wallet/currency_amount.h"

namespace engine {
class Sprite;
}

namespace game {

// Describes one reward: an amount of a currency, or a card.
struct Reward {
    // Not the kinds that mystery boxes and offers pay; those are game::RewardType.
    struct Type {
        enum class ID { Undefined, Currency, Card };

        // Undefined for an unknown text.
        static ID SaveIDtoID(std::string_view saveID);
        // Nothing for Undefined.
        static std::optional<std::string_view> IDToSaveID(ID id);
    };

    Type::ID RewardType = Type::ID::Undefined;
    std::shared_ptr<Sprite> RewardSprite;
    Color BackgroundColor;
    game::CurrencyAmount CurrencyAmount;

    static Reward GetCurrencyReward(const game::CurrencyAmount& amount);

    void SetCurrencyReward(const game::CurrencyAmount& amount);
    // Nothing unless this is a currency reward.
    std::optional<game::CurrencyAmount> GetCurrencyAmount() const;

    bool IsCurrencyReward() const { return RewardType == Type::ID::Currency; }
    bool IsCardReward() const { return RewardType == Type::ID::Card; }
    bool IsUndefined() const { return RewardType == Type::ID::Undefined; }
};

}  // namespace game
