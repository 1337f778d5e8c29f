/*
 * Checks that a reward made by the factory is granted once, and that one which cannot be granted
 * keeps its claim for later. The result is read from the wallet, the crate queue, the boost or the
 * units on the board.
 */
#include "game/progression/rewards/rewards.h"

#include "game/board/items/unit_box_manager.h"
#include "game/board/track/earning_area.h"
#include "support/board_test.h"

namespace test {
namespace {

class RewardClaimTest : public BoardTest {
protected:
    static std::unique_ptr<IReward> Build(RewardType type, double amount) {
        return RewardFactory::BuildReward(type, amount, SpriteSize::Normal);
    }
};

TEST_F(RewardClaimTest, EachKindIsGrantedOnce) {
    Wallet().SetCoins(0);
    Wallet().SetDiamonds(0);
    for (const RewardType type : {RewardType::TimeSkip, RewardType::Diamonds, RewardType::Cars, RewardType::SpeedUp}) {
        // 30.75 is paid in full as coins, cut to 30 for the crates, and gives the boost 30 seconds
        // before the grace.
        const auto reward = Build(type, type == RewardType::Diamonds ? 7 : 30.75);
        EXPECT_TRUE(reward->TryClaim(true));
        EXPECT_FALSE(reward->TryClaim(true));
    }
    EXPECT_EQ(Wallet().Coins(), 30.75);
    EXPECT_EQ(Wallet().Diamonds(), 7);
    EXPECT_EQ(Mode().UnitBoxManager()->NumQueuedGoldenCrates(), 30);
    // A boost adds two seconds of grace.
    EXPECT_NEAR(Mode().EarningArea()->DoubleSpeed->GetRemainingTimeInSeconds(), 32, 0.1);
    EXPECT_THROW(Build(RewardType::EarningsMultiplier, 1), std::out_of_range);
}

TEST_F(RewardClaimTest, WhatCannotBeGrantedStaysUnclaimed) {
    RestartWithRemote(R"({"town_enabled": false})");
    EXPECT_FALSE(Build(RewardType::TownTools, 5)->TryClaim(true));
    EXPECT_EQ(Wallet().GetCurrency(CurrencyID::TownTools), 0);

    Lay("4 4 4 4");
    const auto unit = Build(RewardType::Unit, -2);
    EXPECT_FALSE(unit->TryClaim(true));
    Lay("4 2 4 .");
    EXPECT_TRUE(Build(RewardType::Unit, -99)->TryClaim(true));
    EXPECT_EQ(Board(), "4 2 4 1");
    // The unit refused before is claimed again, and the board is full once more: a 3 found no
    // place among four 4s but takes that of the 1.
    EXPECT_TRUE(unit->TryClaim(true));
    EXPECT_EQ(Board(), "4 2 4 3");
}

}  // namespace
}  // namespace test
