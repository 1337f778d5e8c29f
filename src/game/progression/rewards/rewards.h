#pragma once

#include <memory>

#include "game/model/definitions/mystery_box_rewards.h"
#include "game/model/wallet/currency_amount.h"
#include "game/model/wallet/currency_definition.h"

namespace game {

// One grant to the player, which can be claimed once.
class IReward {
public:
    virtual ~IReward() = default;

    virtual game::RewardType RewardType() const = 0;
    virtual SpriteSize RewardSize() const = 0;
    virtual double Amount() const = 0;
    virtual bool IsClaimed() const = 0;
    // True if this call granted it. One that could not be granted stays unclaimed.
    virtual bool TryClaim(bool showNotification) = 0;
};

// What all rewards keep; a kind of reward only says how it is granted.
class AReward : public IReward {
public:
    game::RewardType RewardType() const final { return _type; }
    SpriteSize RewardSize() const final { return _size; }
    double Amount() const final { return _amount; }
    bool IsClaimed() const final { return _isClaimed; }
    bool TryClaim(bool showNotification) final;

protected:
    AReward(game::RewardType type, double amount, SpriteSize size) : _type(type), _amount(amount), _size(size) {}

    virtual bool TryGrant(bool showNotification) const = 0;

private:
    game::RewardType _type;
    double _amount;
    SpriteSize _size;
    bool _isClaimed = false;
};

class ACurrencyReward : public AReward {
protected:
    ACurrencyReward(game::RewardType type, const CurrencyAmount& amount, SpriteSize size)
        : AReward(type, amount.Value, size), _currency(amount.ID) {}

    bool TryGrant(bool showNotification) const override;

private:
    CurrencyID _currency;
};

// The main mode's coins, whichever mode is played. Whoever builds it has turned the time into coins.
class RewardTimeSkip : public ACurrencyReward {
public:
    RewardTimeSkip(double coins, SpriteSize size)
        : ACurrencyReward(game::RewardType::TimeSkip, {CurrencyID::Coins, coins}, size) {}
};

class RewardDiamonds : public ACurrencyReward {
public:
    RewardDiamonds(double diamonds, SpriteSize size)
        : ACurrencyReward(game::RewardType::Diamonds, {CurrencyID::Diamonds, diamonds}, size) {}
};

// Cannot be claimed in a game without towns.
class RewardTools : public ACurrencyReward {
public:
    RewardTools(double tools, SpriteSize size)
        : ACurrencyReward(game::RewardType::TownTools, {CurrencyID::TownTools, tools}, size) {}

private:
    bool TryGrant(bool showNotification) const override;
};

class RewardGoldenBoxes : public AReward {
public:
    RewardGoldenBoxes(int boxes, SpriteSize size) : AReward(game::RewardType::Cars, boxes, size) {}

private:
    bool TryGrant(bool showNotification) const override;
};

class RewardSpeedUp : public AReward {
public:
    RewardSpeedUp(int seconds, SpriteSize size) : AReward(game::RewardType::SpeedUp, seconds, size) {}

private:
    bool TryGrant(bool showNotification) const override;
};

// A unit so many levels above the best of this run. On a full board it takes the place of something worse.
class RewardUnit : public AReward {
public:
    RewardUnit(int levelOffset, SpriteSize size) : AReward(game::RewardType::Unit, levelOffset, size) {}

private:
    bool TryGrant(bool showNotification) const override;
};

struct RewardFactory {
    // Boxes, seconds and levels are cut to whole numbers. Throws for a type that has no reward.
    static std::unique_ptr<IReward> BuildReward(RewardType rewardType, double amount, SpriteSize rewardSize);
};

}  // namespace game
