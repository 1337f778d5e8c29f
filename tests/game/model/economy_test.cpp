/*
 * Checks the economy's rules on prices, levels, upgrades, boxes, offers and time away, mostly
 * against a small set of test tables. The fixture builds an economy with a fresh state over tables
 * that it shares with the asset store, so a test can change a table and see the economy follow.
 * Remote values take effect through a restart, after which the economy has to be built again. The
 * last tests turn to the tables themselves: how a remote patch is merged and which broken content
 * is refused.
 */
#include <fmt/format.h>

#include <cmath>

#include "engine/scene/content_reader.h"
#include "game/model/events/game_events.h"
#include "game/model/town/town_world_definition.h"
#include "support/model_test.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class EconomyTest : public ModelTest {
protected:
    EconomyTest() { Build(); }

    // Each call starts from an empty state, so purchases and levels are forgotten, while the
    // tables remain those of the asset store.
    void Build() {
        _economy = std::make_shared<Economy>(Tables(), std::make_shared<EconomyStateSO>(), CurrencyID::Coins,
                                             CurrencyID::Diamonds, CurrencyID::UpgCoins);
    }

    // The patch travels as a string inside the remote JSON. Building that JSON through Value
    // escapes the quotes, so even a patch that is no JSON itself arrives intact and can be tested.
    void BuildWithPatch(const std::string& patch) {
        RestartWithRemote(Value(Value::Map{{"economy_definition", patch}}).ToJson());
        Build();
    }

    // Gives the same instance that the economy uses, which is why a flag set through it changes
    // the economy's answers.
    static std::shared_ptr<EconomyDefinition> Tables() { return Assets::Load<EconomyDefinition>("test/model/economy"); }

    std::shared_ptr<Economy> _economy;
};

// The figures fit growth of 7 % a purchase: 100 * 1.07^3 is about 122.504 and gives 123, and one
// purchase more gives 131. Level 99 lies beyond the table and still gets a price, whereas level 0
// throws.
TEST_F(EconomyTest, CoinPricesGrowAndRoundHalvesToEvenBeforeTheDiscount) {
    int changes = 0;
    _economy->GetUnitDefinition(1).OnPriceChanged.Add(this, [&] { ++changes; });
    for (int i = 0; i < 3; ++i) _economy->IncrementNumUnitsBought(1);

    EXPECT_EQ(changes, 3);
    for (const auto& [level, price] : {std::pair{1, 123.0}, {4, 1500}, {5, 2}, {6, 4}, {99, 9}}) {
        EXPECT_EQ(_economy->GetUnitCoinPrice(level), (CurrencyAmount{CurrencyID::Coins, price})) << level;
    }
    EXPECT_EQ(_economy->GetNextUnitCoinPrice(1).Value, 131);
    EXPECT_THROW(_economy->GetUnitCoinPrice(0), std::invalid_argument);

    _economy->SetUpgradeLevel(UpgradeType::Discount, 1);
    // The discount applies to the rounded price and isn't rounded again, giving about 110.7. The
    // factor has to be the float 0.9f, because the comparison is exact and the double 0.9 is a
    // slightly different number.
    EXPECT_EQ(_economy->GetUnitCoinPrice(1).Value, 123.0 * 0.9f);
    _economy->ResetUnitsBoughtRecord();
    EXPECT_EQ(_economy->GetUnitCoinPrice(1).Value, 100.0 * 0.9f);
    // Three purchases gave three signals; the discount and the reset together add just one.
    EXPECT_EQ(changes, 4);
}

TEST_F(EconomyTest, DiamondPricesGrowWithEveryDiamondPurchase) {
    _economy->SetCurrentLastUnitLevelDiscovered(5);
    std::vector<int> changed;
    for (int level = 1; level <= 5; ++level) {
        // AddOnce lets each level report a single time, so fifty purchases don't fill the list.
        // Only levels 2 and 3 turn up, the ones sold for diamonds when level 5 is discovered.
        _economy->GetUnitDefinition(level).OnPriceChanged.AddOnce(this, [&, level] { changed.push_back(level); });
    }

    for (int i = 0; i < 25; ++i) _economy->IncrementNumUnitsBoughtWithDiamonds();
    // The growth is linear: 10 * (1 + 0.01 * 25) is 12.5, and the half goes to the even 12. With
    // the remote rate of 0.5 below, a single purchase makes it 10 * 1.5 = 15.
    EXPECT_EQ(_economy->GetUnitShopPrice(2), (CurrencyAmount{CurrencyID::Diamonds, 12}));  // 12.5
    for (int i = 0; i < 25; ++i) _economy->IncrementNumUnitsBoughtWithDiamonds();
    EXPECT_EQ(_economy->GetUnitShopPrice(3).Value, 10);  // 10.5
    EXPECT_THAT(changed, ElementsAre(2, 3));

    RestartWithRemote(R"({"diamond_price_growth_rate": 0.5})");
    Build();
    _economy->IncrementNumUnitsBoughtWithDiamonds();
    EXPECT_EQ(_economy->GetUnitDiamondPrice(2).Value, 15);
}

TEST_F(EconomyTest, TheShopSellsForCoinsThenDiamondsThenNotAtAll) {
    const std::pair<int, std::string> cases[] = {{1, "c--------"}, {3, "cd-------"}, {4, "cdd------"},
                                                 {5, "cdd------"}, {6, "ccdd-----"}, {8, "ccccdd---"}};
    // The cases climb on purpose, since a level lower than the one reached is ignored, as the
    // check after the loop shows.
    for (const auto& [discovered, expected] : cases) {
        _economy->SetCurrentLastUnitLevelDiscovered(discovered);
        std::string bands;
        // The currency's number picks the letter, so this relies on Undefined, Coins and Diamonds
        // being 0, 1 and 2. For discovered level 8 it yields four coin levels, two diamond levels
        // and three not for sale.
        for (int level = 1; level <= 9; ++level) bands += "-cd"[static_cast<int>(_economy->GetUnitShopPrice(level).ID)];
        EXPECT_EQ(bands, expected) << discovered;
    }

    _economy->SetCurrentLastUnitLevelDiscovered(2);
    EXPECT_EQ(_economy->CurrentLastUnitLevelDiscovered(), 8);
    // Only a reset lets the current level fall; the lifetime level keeps its 8.
    _economy->ResetCurrentLastUnitLevelDiscovered();
    _economy->SetCurrentLastUnitLevelDiscovered(2);
    EXPECT_EQ(_economy->CurrentLastUnitLevelDiscovered(), 2);
    EXPECT_EQ(_economy->LifetimeLastUnitLevelDiscovered(), 8);
}

TEST_F(EconomyTest, InstantBuyTakesTheListedLevelOrTheBestAffordable) {
    // Levels 1 to 4 are sold for 100, 250, 600 and 1500 coins.
    _economy->SetCurrentLastUnitLevelDiscovered(8);
    // In this mode the coins don't count: even a billion gets the level listed for the discovered
    // one.
    EXPECT_EQ(_economy->GetInstantBuyUnitLevel(1e9), 2);

    Tables()->IsInstantButtonAutoLvl = true;
    // The best level that the coins cover wins, so 249 stays at level 1 and 250 reaches level 2.
    // With nothing affordable the cheapest level is named, and a billion stops at 4, the last one
    // sold for coins.
    for (const auto& [coins, level] : {std::pair{0.0, 1}, {249, 1}, {250, 2}, {1499, 3}, {1e9, 4}}) {
        EXPECT_EQ(_economy->GetInstantBuyUnitLevel(coins), level) << coins;
    }
    for (int i = 0; i < 20; ++i) _economy->IncrementNumUnitsBought(1);
    EXPECT_EQ(_economy->GetInstantBuyUnitLevel(0), 2) << "the cheapest, now that level 1 costs 387";

    Tables()->IsInstantButtonLimited = true;
    // The limit brings the answer for a billion coins back from 4 to the listed 2.
    EXPECT_EQ(_economy->GetInstantBuyUnitLevel(1e9), 2);
}

TEST_F(EconomyTest, ExperienceCarriesOverAcrossLevels) {
    // Added before the handlers are attached, so that the signals below come from the second gain
    // alone.
    _economy->AddPlayerXP(80);
    std::vector<std::string> signals;
    _economy->SignalOnPlayerLevelReached.Add(this,
                                             [&](int level) { signals.push_back(fmt::format("level {}", level)); });
    _economy->SignalOnPlayerXPChanged.Add(this, [&](int xp, int added, std::optional<Vec3>) {
        signals.push_back(fmt::format("{} after +{}", xp, added));
    });

    _economy->AddPlayerXP(300);
    // Each level reached is signalled by itself, before the one XP signal. That one carries what
    // is left within the new level, 70, and not the total.
    EXPECT_THAT(signals, ElementsAre("level 4", "level 5", "70 after +300"));
    EXPECT_EQ(_economy->MergeSlots(), 7);
    EXPECT_EQ(_economy->GetNextSlotUnlockLvl(7), 11);
    EXPECT_EQ(_economy->GetNextSlotUnlockLvl(8), -1);

    EXPECT_EQ(_economy->LastPlayerLevelRewardedFor(), 5) << "a record that never tracked rewards pays no old levels";
    // 130 fills up level 5, where 70 of 200 are already in. Five levels at 200 and two at 300
    // follow, which makes 5 + 1 + 5 + 2 = 13. The rewarded level doesn't move with it.
    _economy->AddPlayerXP(130 + 5 * 200 + 2 * 300);
    EXPECT_EQ(_economy->GetPlayerLevel(), 13) << "levels beyond the table need what the last one does";
    EXPECT_EQ(_economy->LastPlayerLevelRewardedFor(), 5);
}

TEST_F(EconomyTest, LevelRewardsAndTheirBar) {
    using enum LevelUpRewardType;
    const std::tuple<int, LevelUpRewardType, double> rewards[] = {
        {1, ParkingLot, 4}, {4, ParkingLot, 0}, {5, ParkingLot, 2}, {12, ParkingLot, 0},
        {3, TrackSlot, 1},  {3, Coins, 2500},   {4, Diamonds, 5},   {4, TownTools, 2}};
    for (const auto& [level, type, amount] : rewards) {
        EXPECT_EQ(_economy->GetRewardByLevel(level, type), amount) << level << " " << EnumName(type);
    }

    // Every even level pays diamonds.
    const std::tuple<int, int, int> bar[] = {{6, 0, 1}, {6, 3, 6}, {7, 0, 6}, {7, 2, 10}, {7, 3, 11}};
    for (const auto& [playerLevel, position, level] : bar) {
        EXPECT_EQ(_economy->GetPlayerLevelOnBar(position, playerLevel), level) << playerLevel << " " << position;
    }
}

TEST_F(EconomyTest, UpgradesCostTheirDiscountedPriceAndGoAtAReset) {
    const auto purchases = Collect<EventShopUpgradePurchased>();
    _economy->SetPrestigeUpgrade(PrestigeUpgradeType::UpgradesDiscount, 0.25f);
    _economy->SetPrestigeUpgrade(PrestigeUpgradeType::EarningsPercentage, 0.5f);

    // 749 is one short of the price, 1000 less the 25 % prestige discount. The next coin makes the
    // purchase possible and leaves exactly 0.
    Wallet().SetCurrency(CurrencyID::UpgCoins, 749);
    EXPECT_EQ(_economy->PurchaseUpgrade(UpgradeType::Track), PurchaseUpgradeResult::InsufficientFunds);
    EXPECT_EQ(_economy->GetUnitEarnings(1), 6);
    Wallet().AddCurrency(CurrencyID::UpgCoins, 1);
    EXPECT_EQ(_economy->PurchaseUpgrade(UpgradeType::Track), PurchaseUpgradeResult::Success);
    EXPECT_EQ(Wallet().GetCurrency(CurrencyID::UpgCoins), 0);
    // The bonuses fit a sum rather than a product: 1 + 0.5 from the prestige upgrade + 0.25 from
    // the track.
    EXPECT_EQ(_economy->GetUnitEarnings(9), 1.5e6 * 1.75);
    ASSERT_EQ(purchases->size(), 1u);
    EXPECT_EQ(purchases->front().Level, 1);
    // The wallet is empty by now, so the exception also shows that a missing level is noticed
    // before the lack of funds.
    EXPECT_THAT([&] { _economy->PurchaseUpgrade(UpgradeType::Track); },
                testing::ThrowsMessage<std::out_of_range>("Upgrade Track level 2 is not defined."));
    EXPECT_EQ(_economy->GetUpgradeMaxLevelByType(UpgradeType::Nitro), -1);

    _economy->SetUpgradeLevel(UpgradeType::Discount, 2);
    _economy->SetPrestigeUpgrade(PrestigeUpgradeType::UnitPriceDiscount, 0.625f);
    EXPECT_NEAR(_economy->GetUnitCoinPrice(1).Value, 10, 1e-4) << "no more than 90 % comes off";

    int speedUpdates = 0;
    _economy->SignalOnUpdateSpeed.Add(this, [&] { ++speedUpdates; });
    _economy->PurchaseWorkshopUpgrade(WorkshopUpgradeType::Speed);
    _economy->PurchaseWorkshopUpgrade(WorkshopUpgradeType::Exchange);
    EXPECT_EQ(speedUpdates, 1);
    EXPECT_EQ(_economy->CurrentScrapConversionRate(), 7500);

    // Shop and workshop upgrades go, prestige upgrades stay. Earnings keep the prestige half and
    // are 6 again, and the unit price is 100 * (1 - 0.625) = 37.5. The reset signals the speed
    // once more.
    _economy->ResetShortTermUpgrades();
    EXPECT_EQ(_economy->GetUnitEarnings(1), 6);
    EXPECT_EQ(_economy->GetUnitCoinPrice(1).Value, 37.5);
    EXPECT_EQ(_economy->CurrentScrapConversionRate(), 10000);
    EXPECT_EQ(speedUpdates, 2);
}

// The main mode's shop upgrades that pay get dearer at a steady pace: each step up in price is within a third of the
// one before, so no level is a sudden wall (or a sudden bargain) after the one that the player has just bought.
TEST_F(EconomyTest, TheMainModesTrackAndDiscountRiseSmoothly) {
    // These are the tables of the real mode, not the test ones, so a change to its prices can fail
    // here.
    const auto tables = Assets::Load<EconomyDefinition>("modes/cars/economy");
    for (const UpgradeType type : {UpgradeType::Track, UpgradeType::Discount}) {
        std::vector<double> steps;
        const UpgradesData* before = tables->GetUpgradeDefinition(1, type);
        ASSERT_NE(before, nullptr);
        for (int level = 2; const UpgradesData* row = tables->GetUpgradeDefinition(level, type); ++level) {
            // A price that didn't rise would make the logarithm zero or negative, and the ratios
            // below would mean nothing.
            ASSERT_GT(row->Price(), before->Price()) << "level " << level;
            // The logarithm measures the relative rise, whatever the size of the price. After a
            // doubling (0.693), a rise to 2.5 times (0.916) is a ratio of 1.32 and passes, while
            // 2.6 times (0.956) gives 1.38 and fails.
            steps.push_back(std::log(row->Price() / before->Price()));
            before = row;
        }
        ASSERT_GE(steps.size(), 10u);
        for (size_t i = 1; i < steps.size(); ++i) {
            // Step i leads from level i + 1 to level i + 2, hence the level in the message.
            EXPECT_THAT(steps[i] / steps[i - 1], testing::AllOf(testing::Ge(0.75), testing::Le(1.33)))
                << static_cast<int>(type) << " at level " << i + 2;
        }
    }
}

TEST_F(EconomyTest, TownsGrantTheirBonusUpToItsLimit) {
    const auto changes = Collect<EventOnPrestigeUpgradeValueChanged>();
    TownDefinition town;
    town.UpgradeType = PrestigeUpgradeType::Speed;
    town.UpgradeValueToAdd = 0.2f;
    town.HasUpgradeLimit = true;
    town.UpgradeAmountLimit = 0.5f;
    // The third addition would reach 0.6 and is cut to the limit of 0.5. The fourth adds nothing:
    // it reports 0 with the limit flag set, while the stored value stays 0.5.
    for (int i = 0; i < 4; ++i) _economy->AddToPrestigeUpgradeValue(town, false);

    std::vector<std::pair<float, bool>> reported;
    for (const auto& change : *changes) reported.emplace_back(change.NewValue, change.UpgradeReachedMaxAmount);
    EXPECT_EQ(reported, (decltype(reported){{0.2f, false}, {0.4f, false}, {0.5f, true}, {0, true}}));
    EXPECT_EQ(_economy->PrestigeSpeedUpgrade(), 0.5f);

    town.UpgradeType = PrestigeUpgradeType::Autoplay;
    town.HasUpgradeLimit = false;
    town.UpgradeValueToAdd = 2.5f;
    town.AfterCompletationUpgradeValueToAdd = 3.5f;
    _economy->AddToPrestigeUpgradeValue(town, false);
    _economy->AddToPrestigeUpgradeValue(town, true);
    // Autoplay counts in whole numbers and rounds each addition by itself, halves to even: 2.5
    // gives 2 and 3.5 gives 4. Rounding the sum would give 6 as well. The second argument picks
    // the value for a completed town.
    EXPECT_EQ(_economy->PrestigeAutoplayUpgrade(), 2 + 4);

    town.UpgradeType = {};
    EXPECT_THROW(_economy->AddToPrestigeUpgradeValue(town, false), std::invalid_argument);
}

TEST_F(EconomyTest, BoxesFollowTheWeightsOfTheDiscoveredLevel) {
    EXPECT_EQ(_economy->GetFreeUnitBoxLevel(), 1);
    _economy->SetCurrentLastUnitLevelDiscovered(7);

    std::map<int, int> drawn;
    for (int i = 0; i < 4000; ++i) ++drawn[_economy->GetFreeUnitBoxLevel()];
    // Level 3 is expected in a quarter of the draws. The standard deviation is about 27, so a
    // margin of 100 seldom fails by chance.
    EXPECT_NEAR(drawn[3], 1000, 100);
    EXPECT_EQ(drawn[3] + drawn[4], 4000);
    EXPECT_EQ(_economy->GetGoldenBoxLevel(), 5) << "without any weight, the first entry";
}

TEST_F(EconomyTest, TimeAwayIsPaidByStagesUpToTheLast) {
    // Up to two hours count in full. Of the third hour only half does, so 10800 seconds pay 7200 +
    // 1800 = 9000. Very long absences stop at 18000, and a negative time pays nothing.
    for (const auto& [away, paid] : {std::pair{-60.0, 0.0}, {3600, 3600}, {7200, 7200}, {10800, 9000}, {1e5, 18000}}) {
        EXPECT_EQ(_economy->GetOfflineEarningsSimulatedSeconds(away), paid) << away;
    }
}

TEST_F(EconomyTest, Offers) {
    _economy->SetCurrentLastUnitLevelDiscovered(5);
    EXPECT_EQ(_economy->GetFreeUpgradeChance(3), -1) << "not offered below level 6";
    _economy->SetCurrentLastUnitLevelDiscovered(9);
    // With level 9 discovered, a level 7 unit has a chance of 10 to become 8, and a level 5 unit
    // one of 30 to become 7. Where there is no offer, chance and result are both -1.
    const std::tuple<int, int, int> upgrades[] = {{9, -1, -1}, {8, -1, -1}, {7, 10, 8}, {5, 30, 7}, {4, -1, -1}};
    for (const auto& [level, chance, result] : upgrades) {
        EXPECT_EQ(_economy->GetFreeUpgradeChance(level), chance) << level;
        EXPECT_EQ(_economy->GetFreeUpgradeLvl(level), result) << level;
    }

    EXPECT_EQ(_economy->GetTimeSkipDefinition(-1).MinutesToSkip, 10);
    EXPECT_EQ(_economy->GetTimeSkipDefinition(7).MinutesToSkip, 60);
    _economy->PostponeRateApp();
    EXPECT_EQ(_economy->RateAppUnitLevel(), 12);

    std::vector<int> bullets;
    _economy->SignalOnBulletCountChanged.Add(this, [&](int count) { bullets.push_back(count); });
    _economy->SetLuckyBulletCount(3);
    // The call does the work, so the body is empty. The last call finds no bullet, returns false
    // and sends no signal, which is why the list ends at 0.
    while (_economy->TryConsumeLuckyBullet()) {
    }
    EXPECT_THAT(bullets, ElementsAre(2, 1, 0));
}

TEST_F(EconomyTest, TheRemotePatchTakesOnlySoundArrays) {
    const auto patch = [](std::string_view instantBuy, std::string_view prices) {
        return fmt::format(R"({{"NumUnitsLockedForBuy": 3, "InstantBuyLvls": {}, "FreeUnitLvls": [9,9,9,9,9,9,9,9,9],
                                "BasePriceOverrides": {}}})",
                           instantBuy, prices);
    };
    struct Case {
        std::string Patch;
        int Locked;
        int InstantBuyLevel;
        double FirstPrice;
    };
    // A bad price list is dropped alone. An InstantBuyLvls of the wrong length, or with a level
    // out of range, takes the prices down with it but leaves the locked count of 3. A null inside
    // the array, or text that isn't JSON, voids the whole patch, so the tables' own count of 2
    // remains.
    const Case cases[] = {
        {patch("[4,4,4,4,4,4,4,4,4]", "[2500000]"), 3, 4, 2.5e6},
        {patch("[4,4,4,4,4,4,4,4,4]", R"(["Infinity", 999])"), 3, 4, 100},
        {patch("[4,4,4,4,4,4,4,4,4]", "null"), 3, 4, 100},
        {patch("[4,4,4]", "[5]"), 3, 1, 100},
        {patch("null", "[5]"), 3, 1, 100},
        {patch("[4,4,4,4,4,4,4,4,0]", "[5]"), 3, 1, 100},
        {patch("[2000000000,4,4,4,4,4,4,4,4]", "[5]"), 3, 1, 100},
        {patch("[null,4,4,4,4,4,4,4,4]", "[5]"), 2, 1, 100},
        {"not JSON", 2, 1, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Patch);
        BuildWithPatch(c.Patch);
        EXPECT_EQ(Tables()->GetNumberOfItemsLockedForBuy(), c.Locked);
        EXPECT_EQ(_economy->GetInstantBuyUnitLevel(0), c.InstantBuyLevel);
        EXPECT_EQ(_economy->GetUnitCoinPrice(1).Value, c.FirstPrice);
    }
}

TEST_F(EconomyTest, ThePatchArrivesAfterTheEconomyHasBeenDropped) {
    BuildWithPatch(R"({"RateAppLvl": 4})");
    RestartUnloaded();
    Build();
    // The economy goes before start-up ends, so the late patch must reach the tables without it.
    // The level is still 10 here and turns to 4 only once start-up is finished.
    _economy = nullptr;
    EXPECT_EQ(Tables()->GetRateAppUnitLevel(), 10);
    FinishStartUp();
    EXPECT_EQ(Tables()->GetRateAppUnitLevel(), 4);
}

TEST_F(EconomyTest, TheContentCheckRefusesBrokenTables) {
    const std::pair<std::string, std::string> cases[] = {
        {"UserDefinitions: []", "player levels"},
        {"UserDefinitions: [{level_up_exp: 0, max_plane: 4, max_plane_in_play: 1}]", "level_up_exp"},
        {"OfflineEarnings: [{FromHrs: 0, ToHrs: 1}, {FromHrs: 2, ToHrs: 3}]", "without gaps"},
        {"GoldenBoxLevels: [{List: [{lvl: 10, w: 1}]}]", "existing unit level"},
        {"FreeUnitBoxLevels: []", "at least one row"},
        {"UpgradesDefinitions: [{upgrade_type: Track, upgrade_level: 2, upgrade_price: 1}]", "count up from 1"},
        {"UnitDefinitions: [{BasePrice: 1, EarningsPerSec: 1, SecPerLoop: 1, FreeUnitLevel: 1}]",
         "InstantBuyUnitLevel"},
    };
    for (const auto& [table, reason] : cases) {
        const std::string path = "broken/" + reason;
        // Each case replaces one table on top of sound ones, so the failure can come only from
        // that table. The path differs for each case, which keeps an asset loaded earlier from
        // being found again.
        Define(path, "{base: test/model/economy, " + table + "}");
        const auto load = [&] {
            // The collector has to exist before the asset is loaded, as the result of the lookup
            // is dropped and the failures are read from here. The first one is thrown, so that its
            // text can be matched.
            ContentChecks checks;
            Assets::FindAny(path);
            for (const std::string& failure : checks.Run()) throw std::runtime_error(failure);
        };
        EXPECT_THAT(load, testing::ThrowsMessage<std::runtime_error>(HasSubstr(reason))) << table;
    }
}

}  // namespace
}  // namespace test
