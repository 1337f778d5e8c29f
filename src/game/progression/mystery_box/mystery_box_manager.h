#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/core/root/service.h"
#include "game/model/definitions/mystery_box_rewards.h"
#include "game/model/wallet/currency_amount.h"

namespace game {

// The chain of five sub-boxes, each opened for a video, and the big box that enough keys open. It draws what each
// sub-box holds before the player opens it, pays it, and keeps the chain in the app data.
class RemoteConfigValue;

class MysteryBoxManager : public AServiceManager<MysteryBoxManager> {
public:
    // Every sub-box pays at least this many coins of earnings.
    static constexpr double LeastTimeSkipCoins = 900;

    MysteryBoxManager() { RegInGlobalManager = true; }

    void Describe(Fields& f) override;

    const MysteryBoxSystemRewardsObject& Rewards() const { return *_mysteryBoxSystemRewardsObject; }
    int GetRequiredAmountOfKeys() const { return _mysteryBoxSystemRewardsObject->RequiredKeysAmount; }

    // Draws and records what the next sub-box holds.
    void GenerateNextReward();
    // After its video: pays the next sub-box, moves the chain on and draws the one after. Returns what it paid.
    MysteryBoxRecordsEntry ClaimVideoBoxReward();
    // Pays the whole bundle of the big box and uses up every key. Returns the currencies that it added.
    std::vector<CurrencyAmount> ClaimMysteryBox();

    // What `entry` is worth with the current board; tools need the towns. Null for what a sub-box cannot pay.
    static std::optional<MysteryBoxRecordsEntry> ComputeReward(const MysteryBoxRewardProbabilityPair& entry);
    // The coins of that many minutes of the best earnings, kept to two leading digits, and at least the floor.
    static double ComputeTimeSkipCoins(int minutes);
    // Draws from one table; tools are drawn again while the towns are locked.
    static std::optional<MysteryBoxRecordsEntry> DrawReward(const MysteryBoxRewardSubBox& table);
    static bool AreTownsAvailable();

private:
    void Start() override;
    void OnRemoteTables(const RemoteConfigValue& value);

    std::shared_ptr<MysteryBoxSystemRewardsObject> _mysteryBoxSystemRewardsObject;
    bool _overrideDefaultWithRemoteConfig = true;
};

}  // namespace game
