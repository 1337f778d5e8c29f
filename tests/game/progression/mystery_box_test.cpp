/*
 * Checks the mystery box tables by themselves, then the manager that draws and pays from them. The
 * table tests build their data with Pays and SoundTables. The fixture hands tables over as remote
 * settings and restarts the game to load them. One chain leads from a drawn sub-box reward,
 * recorded in the app data, through its claim to a key after the fifth; the keys then open the
 * chest.
 */
#include "game/progression/mystery_box/mystery_box_manager.h"

#include "engine/core/value.h"
#include "game/board/items/unit_box_manager.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "support/board_test.h"

namespace test {
namespace {

using Entry = MysteryBoxRewardProbabilityPair;

// Minimum and maximum are the same, so the amount does not hang on chance. The default threshold
// of 1 takes whatever draw the entries before it let through.
Entry Pays(RewardType type, float amount, float threshold = 1) {
    return {.RewardType = type, .MinRewardValue = amount, .MaxRewardValue = amount, .RewardDecisionValue = threshold};
}

// Tables that CheckRemote accepts, from which each breach below departs by one change. In a
// sub-box, draws up to 0.5 take tools and the rest diamonds.
MysteryBoxSystemRewardsObject SoundTables() {
    MysteryBoxSystemRewardsObject tables;
    tables.SubBoxes.assign(5, {{Pays(RewardType::TownTools, 1, 0.5), Pays(RewardType::Diamonds, 1)}});
    tables.FinalBundle = {Pays(RewardType::Diamonds, 9), Pays(RewardType::Cars, 2)};
    tables.RequiredKeysAmount = 2;
    return tables;
}

TEST(MysteryBoxTableTest, ADrawTakesTheFirstEntryThatReachesItAndSkipsThoseAtZero) {
    const MysteryBoxRewardSubBox box{{Pays(RewardType::Cars, 1, 0), Pays(RewardType::Diamonds, 1, 0.5),
                                      Pays(RewardType::SpeedUp, 1, 0.8), Pays(RewardType::TimeSkip, 1, 1)}};
    // Cars at 0 come first and must not be taken even by a draw of exactly 0. A threshold belongs
    // to its own entry, so 0.5 still gives diamonds, while 0.81 is past the 0.8 of the speed-up
    // and goes on to the time skip.
    for (const auto& [r, taken] : {std::pair{0.0f, RewardType::Diamonds},
                                   {0.5f, RewardType::Diamonds},
                                   {0.81f, RewardType::TimeSkip},
                                   {1.0f, RewardType::TimeSkip}}) {
        SCOPED_TRACE(r);
        ASSERT_NE(box.PickEntry(r), nullptr);
        EXPECT_EQ(box.PickEntry(r)->RewardType, taken);
    }
    EXPECT_EQ(box.PickEntry(1.01f), nullptr);
}

TEST(MysteryBoxTableTest, TablesThatWouldDrawForEverOrPayWrongAreRefused) {
    EXPECT_NO_THROW(SoundTables().CheckRemote());
    // With the last threshold at 0.9, a draw of 0.95 would find no entry. Tools with a threshold
    // of 1 take each draw, and as tools are drawn again while there are no towns, that drawing
    // would not end.
    const std::vector<std::pair<std::string, std::function<void(MysteryBoxSystemRewardsObject&)>>> breaches{
        {"four sub-boxes", [](auto& t) { t.SubBoxes.pop_back(); }},
        {"a draw that takes nothing",
         [](auto& t) { t.SubBoxes[2].RewardProbabilityPairs[1].RewardDecisionValue = 0.9f; }},
        {"only tools", [](auto& t) { t.SubBoxes[4].RewardProbabilityPairs[0].RewardDecisionValue = 1; }},
        {"a unit", [](auto& t) { t.SubBoxes[0].RewardProbabilityPairs[1].RewardType = RewardType::Unit; }},
        {"less than nothing", [](auto& t) { t.SubBoxes[1].RewardProbabilityPairs[1].MinRewardValue = -5; }},
        {"an empty bundle", [](auto& t) { t.FinalBundle.clear(); }},
        {"a type twice", [](auto& t) { t.FinalBundle.push_back(Pays(RewardType::Cars, 1)); }},
        {"no keys", [](auto& t) { t.RequiredKeysAmount = 0; }},
    };
    for (const auto& [what, spoil] : breaches) {
        MysteryBoxSystemRewardsObject tables = SoundTables();
        spoil(tables);
        EXPECT_ANY_THROW(tables.CheckRemote()) << what;
    }
}

class MysteryBoxTest : public BoardTest {
protected:
    static MysteryBoxManager& Manager() { return *AGame::Service<MysteryBoxManager>(); }
    static AppDataSO& Data() { return *GlobalData::AppData(); }

    // Sub-box k always pays k + 1 diamonds; the chest takes two keys.
    void RestartWithCountingTables() {
        Value boxes = Value::List{};
        for (int k = 0; k < 5; ++k) {
            // The minimum is k and the pay k + 1, because diamonds come out one above the whole
            // part of the amount: 0 gives 1, and the 9 in the bundle gives 10.
            boxes.AsList().push_back(Value::ParseJson(fmt::format(
                R"({{"reward_probability_pairs": [{{"reward_type": "diamonds", "min_reward_value": {},
                    "reward_decision_value": 1}}]}})",
                k)));
        }
        // Reward types are given as names in either case and as a number; the chest test sees type
        // 3 arrive as golden crates, 2 of them for 2.9.
        Value tables = Value::ParseJson(R"({"required_keys_amount": 2, "final_mystery_box_reward_bundle": [
            {"reward_type": "Diamonds", "min_reward_value": 9}, {"reward_type": 3, "min_reward_value": 2.9},
            {"reward_type": "TimeSkip", "min_reward_value": 3}]})");
        tables.Set("mystery_box_reward_sub_boxes", boxes);
        RestartWithTables(tables.ToJson());
    }
    void RestartWithTables(const std::string& json) {
        Value remote = Value::Map{};
        // The tables go in as text inside the outer JSON, so even an unreadable table leaves the
        // settings around it readable.
        remote.Set("townversion_mystery_box_rewards", json);
        RestartWithRemote(remote.ToJson());
    }
};

TEST_F(MysteryBoxTest, AmountsAreWholeAndTimeIsPaidAtTheBestRate) {
    // With nothing on the board, the recorded best earnings set the rate for time skips.
    Lay(". . . .");
    CurrentEconomy().SetHighestLifetimeSlotsEarnings(2);
    const auto amount = [](RewardType type, float m) {
        return MysteryBoxManager::ComputeReward(Pays(type, m))->Amount;
    };
    EXPECT_EQ(amount(RewardType::Diamonds, 4.7f), 5);
    EXPECT_EQ(amount(RewardType::Cars, 2.9f), 2);
    EXPECT_EQ(amount(RewardType::SpeedUp, 45.5f), 45);
    EXPECT_EQ(amount(RewardType::TimeSkip, 3), 900) << "2 x 3 x 60 = 360 is raised to the floor";

    CurrentEconomy().SetHighestLifetimeSlotsEarnings(123456);
    // 123456 x 10 x 60 = 74,073,600, of which two leading digits are kept.
    EXPECT_EQ(MysteryBoxManager::ComputeTimeSkipCoins(10), 74'000'000);
    EXPECT_FALSE(MysteryBoxManager::ComputeReward(Pays(RewardType::Unit, 1)));
}

TEST_F(MysteryBoxTest, EachSubBoxPaysWhatItShowedAndTheFifthBringsAKeyAndANewChain) {
    RestartWithCountingTables();
    Wallet().SetDiamonds(0);
    Manager().GenerateNextReward();
    double expected = 0;
    for (int box = 0; box < 5; ++box) {
        SCOPED_TRACE(box);
        ASSERT_EQ(Data().SubMysteryBoxIndexToOpenNext(), box);
        // A copy, since the fifth claim clears the records and draws a new first one.
        const MysteryBoxRecordsEntry shown = Data().LatestRecordedMysteryRewards()[box].value();
        EXPECT_EQ(shown, (MysteryBoxRecordsEntry{RewardType::Diamonds, box + 1.0}));
        EXPECT_EQ(Manager().ClaimVideoBoxReward(), shown);
        expected += shown.Amount;
        EXPECT_EQ(Wallet().Diamonds(), expected);
    }
    EXPECT_EQ(Data().CurrentAmountOfMysteryBoxKeys(), 1);
    EXPECT_EQ(Data().SubMysteryBoxIndexToOpenNext(), 0);
    EXPECT_EQ(Data().TotalMysteryBoxAdsWatched(), 5);
    const auto& rewards = Data().LatestRecordedMysteryRewards();
    EXPECT_TRUE(rewards[0]) << "the new chain's first sub-box is drawn at once";
    EXPECT_TRUE(std::all_of(rewards.begin() + 1, rewards.end(), [](const auto& reward) { return !reward; }));
}

TEST_F(MysteryBoxTest, TheChestPaysItsWholeBundleAndUsesUpEveryKey) {
    RestartWithCountingTables();
    Lay(". . . .");
    CurrentEconomy().SetHighestLifetimeSlotsEarnings(100);
    Wallet().SetDiamonds(0);
    Wallet().SetCoins(0);
    // One key more than the chest takes, and an index in mid-chain: opening the chest uses up the
    // extra key too and leaves the chain where it was.
    Data().SetCurrentAmountOfMysteryBoxKeys(3);
    Data().SetSubMysteryBoxIndexToOpenNext(2);

    const std::vector<CurrencyAmount> added = Manager().ClaimMysteryBox();
    // Diamonds and coins only: the cars go to the queue of golden crates, not to the wallet.
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(Wallet().Diamonds(), 10);
    EXPECT_EQ(Wallet().Coins(), 24'000) << "a minute more than the entry: 100 x 4 x 60";
    EXPECT_EQ(Mode().UnitBoxManager()->NumQueuedGoldenCrates(), 2);
    EXPECT_EQ(Data().CurrentAmountOfMysteryBoxKeys(), 0) << "the third key is not kept";
    EXPECT_EQ(Data().SubMysteryBoxIndexToOpenNext(), 2);
}

TEST_F(MysteryBoxTest, ToolsAreDrawnAgainWhileThereAreNoTowns) {
    RestartWithRemote(R"({"town_enabled": "false"})");
    const MysteryBoxRewardSubBox box{{Pays(RewardType::TownTools, 1, 0.9f), Pays(RewardType::Diamonds, 1)}};
    // Nine draws in ten would be tools, so fifty without one cannot be luck.
    for (int draw = 0; draw < 50; ++draw) {
        EXPECT_EQ(MysteryBoxManager::DrawReward(box)->RewardType, RewardType::Diamonds);
    }
}

TEST_F(MysteryBoxTest, SpoiledRemoteTablesLeaveTheBuiltInOnes) {
    const int builtIn = Manager().GetRequiredAmountOfKeys();
    // No keys, text that breaks off, empty lists, and a single sub-box whose draws above 0.5 take
    // nothing. Each is refused as a whole, so the key count stays the built-in one as well.
    for (const std::string spoiled : {R"({"required_keys_amount": 0})", "[1, 2",
                                      R"({"mystery_box_reward_sub_boxes": [], "final_mystery_box_reward_bundle": []})",
                                      R"({"required_keys_amount": 1, "mystery_box_reward_sub_boxes": [
                                          {"reward_probability_pairs": [{"reward_type": "Cars",
                                           "min_reward_value": 1, "reward_decision_value": 0.5}]}]})"}) {
        SCOPED_TRACE(spoiled);
        RestartWithTables(spoiled);
        EXPECT_EQ(Manager().GetRequiredAmountOfKeys(), builtIn);
        EXPECT_EQ(Manager().Rewards().SubBoxes.size(), 5u);
        EXPECT_TRUE(HasWarning("townversion_mystery_box_rewards"));
    }
}

}  // namespace
}  // namespace test
