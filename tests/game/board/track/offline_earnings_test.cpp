#include "game/board/track/offline_earnings.h"

#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "support/track_test.h"

namespace test {
namespace {

class OfflineEarningsTest : public TrackTest {
protected:
    static constexpr double Hour = 3600;

    // Answers what was paid on the spot.
    double GoAway(double seconds) {
        const double before = Money();
        Application::SetPaused(true);
        _clock.Advance(seconds);
        Application::SetPaused(false);
        return Money() - before;
    }
};

TEST_F(OfflineEarningsTest, ShortAbsencesAndBeginnersArePaidThePlainRate) {
    SendUnit(1);
    const double rate = Area().GetEarningsPerSec(true);
    GoAway(0);
    EXPECT_NEAR(GoAway(3 * Hour), 3 * Hour * rate, 1e-3);

    CurrentEconomy().SetLifetimeLastUnitLevelDiscovered(2);
    EXPECT_NEAR(GoAway(179), 179 * rate, 1e-3);
    EXPECT_EQ(GoAway(180), 0);
    EXPECT_TRUE(RunUntil([] { return Shows("Welcome back!"); }));
}

TEST_F(OfflineEarningsTest, UpgradesAndRemoteValuesRaiseTheOffer) {
    SendUnit(1);
    const double plain = OfflineEarnings::Evaluate(*GameMode::Current(), Hour);
    EXPECT_EQ(plain, Area().GetRawEarningsPerSec() * CurrentEconomy().GetOfflineEarningsSimulatedSeconds(Hour));

    _options.Remote = SaveDirectory() / "remote.json";
    ReplaceFile(_options.Remote,
                R"({"offline_earnings_settings": {"VideoMultiplier": 4}, "speedup_sec_per_activation": 120})");
    Restart();
    EXPECT_EQ(OfflineEarnings::Settings().VideoMultiplier, 4);
    EXPECT_EQ(OfflineEarnings::Settings().DiamondCost, 15);
    EXPECT_EQ(SpeedMultiplier::MaxDuration(), 1440);

    CurrentEconomy().SetWorkshopUpgradeLevel(WorkshopUpgradeType::Earnings, 1);
    CurrentEconomy().SetPrestigeUpgrade(PrestigeUpgradeType::OfflineEarningsMaxHourlyBonus, 0.5f);
    Area().ActivateDoubleSpeed(100);
    const double factor = 1.5 + CurrentEconomy().GetUpgradeValue(WorkshopUpgradeType::Earnings);
    EXPECT_NEAR(OfflineEarnings::Evaluate(*GameMode::Current(), Hour), plain * 0.4 * factor, 0.01);
}

}  // namespace
}  // namespace test
