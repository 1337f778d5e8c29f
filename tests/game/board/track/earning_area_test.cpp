/*
 * Checks the track from a unit's run and its pay per lap up to the rate on the HUD, the boosts,
 * the places and the pay for time away. Income arrives in lumps as units cross the line, so the
 * tests either move a unit by hand with Simulate or average over many seconds. The speed-up is
 * shared by the whole area and alters speed, music, flames and labels together. Later tests swap
 * in other areas and kinds of unit to see where their laps differ.
 */
#include "engine/anim/animator.h"
#include "engine/audio/sound.h"
#include "engine/ui/image.h"
#include "game/board/track/road_slot_manager.h"
#include "game/board/track/runners_on_track.h"
#include "game/model/definitions/attributed_song.h"
#include "game/world/skins/current_skin.h"
#include "support/track_test.h"

namespace test {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;

class EarningAreaTest : public TrackTest {
protected:
    static double Rate(int level) { return CurrentEconomy().GetUnitEarnings(level); }
    // GetUnitSpeed is used as the seconds of one lap, so a larger number means a slower unit.
    static float LapSeconds(int level) { return CurrentEconomy().GetUnitSpeed(level); }

    static bool IsPlayingOneOf(const std::vector<std::shared_ptr<AttributedSong>>& songs) {
        // Compares the clip itself, so the same song listed under both kinds of music would match
        // either; an empty list never matches.
        return std::ranges::any_of(songs, [](const auto& song) { return song->SongAudioClip == Music::CurrentSong(); });
    }
};

TEST_F(EarningAreaTest, TheFirstLapIsRunAtDoubleSpeedAndEachLapPaysItsSeconds) {
    const auto laps = CollectLaps();
    const double before = Money();
    const Ref<EarningUnit> car = Area().GetEarningUnit(*SendUnit(1));
    const double lapValue = Rate(1) * LapSeconds(1);

    car->Simulate(LapSeconds(1) / 4);
    EXPECT_EQ(car->CurrentPosition(), 1) << "standing on the line is not crossing it";
    EXPECT_TRUE(laps->empty());

    RunFrames();
    EXPECT_FALSE(car->IsStartBoostActive());
    EXPECT_EQ(car->Object().Find("Wake")->GetTransform().WorldScale(), car->GetTransform().WorldScale());
    EXPECT_TRUE(Shows(fmt::format("+{}", lapValue)));

    // At normal speed this crosses the line twice more and stops halfway round. With the first lap
    // that makes three payments, and the boosted lap pays as much as the others.
    car->Simulate(LapSeconds(1) * 2.5f);
    EXPECT_NEAR(car->CurrentPosition(), 0.5, 0.01);
    EXPECT_THAT(*laps, ElementsAre(lapValue, lapValue, lapValue));
    EXPECT_EQ(Money(), before + 3 * lapValue);
}

TEST_F(EarningAreaTest, TheRateShownIsTheRateEarnedUnderEveryFactor) {
    SendUnit(1);
    SendUnit(3);
    const double raw = Rate(1) + Rate(3);
    // Compares three figures for one factor: the computed rate, the text on the HUD and the money
    // really earned. A lap can fall just inside or outside the minute, hence the tolerance of 9
    // percent.
    const auto expectRate = [&](double factor) {
        RunSeconds(5);
        EXPECT_NEAR(Area().GetEarningsPerSec(true), raw * factor, 1e-3);
        EXPECT_EQ(TextAt("Screen/Hud/Top/MainCurrency/Counter/PerSecond"), fmt::format("{:.0f}/s", raw * factor));
        const double before = Money();
        RunSeconds(60);
        EXPECT_NEAR((Money() - before) / 60, raw * factor, raw * factor * 0.09);
    };

    expectRate(1);
    CurrentEconomy().SetPrestigeUpgrade(PrestigeUpgradeType::Speed, 1);
    CurrentEconomy().UpdateSpeed();
    expectRate(2);
    // Each expectRate runs 65 seconds, so this boost must last for two of them, 130 seconds, and
    // the multiplier below for one.
    Area().ActivateDoubleSpeed(200);
    expectRate(2 * 2);
    Area().ActivateEarningsMultiplier(100);
    expectRate(2 * 2 * 5);
    // The speed label combines the prestige upgrade with the boost, 2 * 2, while the earnings
    // multiplier has a label of its own.
    EXPECT_TRUE(Shows("x4.00") && Shows("x5.00"));
    EXPECT_EQ(Area().GetEarningsPerSec(false), raw);
}

TEST_F(EarningAreaTest, PlacesFollowTheUnitsAndThePlayersLevel) {
    ASSERT_EQ(CurrentEconomy().RoadSlots(), 2);
    SendUnit(1);
    EXPECT_FALSE(Area().IsFull());
    SendUnit(2);
    EXPECT_TRUE(Area().IsFull());

    Restart();
    EXPECT_TRUE(Shows("2/2"));
    EXPECT_EQ(GameMode::Current()->RoadSlotManager()->GetNumOfOccupiedSlots(), 2);

    // Exactly the XP for one more level, which opens a third place.
    CurrentEconomy().AddPlayerXP(CurrentEconomy().GetPlayerNextLevelXPRequirement());
    EXPECT_TRUE(RunUntil([] { return Shows("2/3"); }));
    EXPECT_EQ(GameMode::Current()->RoadSlotManager()->Slots().size(), 3u);
    EXPECT_FALSE(Area().IsFull());

    // Emptying the cells takes their units off the track as well and frees the places.
    GameMode::Current()->SlotContentManager()->ClearAllSlots();
    EXPECT_TRUE(Shows("0/3"));
    EXPECT_EQ(GameMode::Current()->RoadSlotManager()->GetNumOfOccupiedSlots(), 0);
    EXPECT_TRUE(Area().GetComponentsInChildren<EarningUnit>().empty());
}

TEST_F(EarningAreaTest, ATimeSkipPaysForTheWholeBoardOrTheBestEver) {
    AddUnit(1);
    SendUnit(2);
    // The argument is in minutes, so 2 gives 120 seconds. The unit that was only added counts as
    // much as the one that was sent.
    EXPECT_EQ(Area().ComputeEarningsAfterTimeSkip(2).Currency.Value, (Rate(1) + Rate(2)) * 120);

    CurrentEconomy().SetHighestLifetimeSlotsEarnings(500);
    const double before = Money();
    Area().ComputeEarningsAfterTimeSkip(1.5f).Apply();
    // The record of 500 a second replaces the board's own rate: 1.5 minutes is 90 seconds, and 90
    // * 500 = 45,000.
    EXPECT_EQ(Money(), before + 45'000);
    EXPECT_TRUE(RunUntil([] { return Shows("+1m30s") && Shows("+45,000"); }));
}

TEST_F(EarningAreaTest, SpeedUpTimeAddsUpToNitroAndStopsAtItsCap) {
    SpeedMultiplier& speedUp = *Area().DoubleSpeed;
    const Ref<EarningUnit> car = Area().GetEarningUnit(*SendUnit(1));
    const auto burns = [&](const char* flames) { return car->Object().Find(flames)->IsActiveSelf(); };
    EXPECT_TRUE(IsPlayingOneOf(CurrentSkin()->Music));

    speedUp.AddTimeOrStart();
    EXPECT_NEAR(speedUp.GetRemainingTimeInSeconds(), 152, 0.01);
    EXPECT_FALSE(car->IsStartBoostActive());
    EXPECT_TRUE(IsPlayingOneOf(CurrentSkin()->TurboMusic));

    // Six helpings bring the timer just above 900 seconds, the nitro threshold at level 0.
    // Thirteen seconds later it is below, so x3 falls back to x2 and the flames change with it.
    for (int i = 0; i < 5; ++i) speedUp.AddTimeOrStart();
    RunSeconds(1);
    EXPECT_TRUE(Shows("x3.00") && burns("Body/NitroFlames"));
    RunSeconds(12);
    EXPECT_TRUE(Shows("x2.00") && burns("Body/TurboFlames"));

    speedUp.AddTimeOrStart(5000);
    EXPECT_NEAR(speedUp.GetRemainingTimeInSeconds(), 1802, 0.01);

    // Overdue, but not yet noticed.
    _clock.Advance(1802.5);
    speedUp.AddTimeOrStart();
    // An expired timer starts afresh with the full 152 seconds; adding to one that is half a
    // second overdue would give less.
    EXPECT_NEAR(speedUp.GetRemainingTimeInSeconds(), 152, 0.01);

    RunSeconds(154);
    EXPECT_FALSE(speedUp.IsActive() || burns("Body/TurboFlames"));
    EXPECT_TRUE(IsPlayingOneOf(CurrentSkin()->Music));

    CurrentEconomy().SetPrestigeUpgrade(PrestigeUpgradeType::TurboTime, 30.5f);
    speedUp.AddTimeOrStart();
    // The upgrade of 30.5 adds 30 to the 152, so the half second is dropped.
    EXPECT_NEAR(speedUp.GetRemainingTimeInSeconds(), 182, 0.01);

    // The threshold falls by 300 for two levels and stops at 300, so level 5 gives the same as
    // level 4.
    for (const auto& [level, threshold] : {std::pair{0, 900}, {2, 600}, {4, 300}, {5, 300}}) {
        CurrentEconomy().SetUpgradeLevel(UpgradeType::Nitro, level);
        EXPECT_EQ(speedUp.GetNitroThreshold(), threshold) << level;
    }
}

TEST_F(EarningAreaTest, EachModeHasItsOwnUnitsAndBoostsAndIsPaidForTheTimeInAnother) {
    SendUnit(1);
    Area().ActivateDoubleSpeed(100);

    ChangeMode(OtherMode());
    EXPECT_FALSE(Area().DoubleSpeed->IsActive());
    EXPECT_EQ(Area().GetNumberOfUnitsOnRoad(), 0);
    const double coins = Wallet().Coins();
    RunSeconds(30);
    // The unit left behind pays nothing while the other mode is shown; its income comes on the
    // return.
    EXPECT_EQ(Wallet().Coins(), coins);

    ChangeMode(GameMode::Main());
    EXPECT_EQ(Area().GetNumberOfUnitsOnRoad(), 1);
    EXPECT_NEAR(Area().DoubleSpeed->GetRemainingTimeInSeconds(), 66, 4);
    // Thirty seconds were run and the changes of mode take a few more, so about 34 are paid for.
    // The speed-up was active throughout, which doubles the rate.
    EXPECT_NEAR(Wallet().Coins() - coins, 34 * 2 * Rate(1), 5 * 2 * Rate(1));
}

TEST_F(EarningAreaTest, TrucksAndAnimalsTakeTwiceAsLongAndUnitsInPlaceNeedNoTrack) {
    Define("truck", "{components: {TruckUnitOnTrack: {}}}");
    Define("animal", "{components: {AnimalUnitOnTrack: {TemplateParent: .}}}");
    for (const char* kind : {"truck", "animal"}) {
        const auto unit = Make(fmt::format("{{base: {}}}", kind))->GetComponent<UnitOnTrack>();
        unit->SetTrack(Area().GetComponentInChildren<Spline>());
        unit->Initialize(*GameMode::Current(), {.Level = 2});
        EXPECT_EQ(unit->SecPerLoop(), 2 * LapSeconds(2)) << kind;
    }

    Define("worker", "{components: {EarningUnit: {}}}");
    // Derives from the test area but swaps in a unit template without a track, so the lap is
    // purely a matter of time.
    Define("mine", R"({base: test/track/area, components: {
        DummyEarningArea: {DoubleSpeed: ., EarningsMultiplier: Earnings, UnitOnTrackTemplate: /worker}}})");
    ChangeMode(ModeWithArea("mine"));
    const auto laps = CollectLaps();
    SendUnit(1);
    RunSeconds(LapSeconds(1));
    EXPECT_THAT(*laps, ElementsAre(DoubleNear(Rate(1) * LapSeconds(1), 1e-6)));
}

TEST_F(EarningAreaTest, APuppetCatchesAndKicksOnceALap) {
    ChangeMode(ModeWithArea("test/track/pitch"));
    std::vector<float> kicks;
    PuppetOnTrack::SignalShootAtGoal.Add(
        this, [&](PuppetOnTrack& puppet, Vec3) { kicks.push_back(puppet.CurrentPosition()); });
    const auto puppet = Area().GetEarningUnit(*SendUnit(1)).As<PuppetOnTrack>();
    const Animator& animator = *puppet->GetComponent<Animator>();
    EXPECT_TRUE(puppet->IsFlipped());

    ASSERT_TRUE(RunUntil([&] { return animator.GetBool("HasBall"); }));
    EXPECT_NEAR(puppet->CurrentPosition(), 0.35, 0.01);
    EXPECT_FALSE(puppet->IsFlipped());

    ASSERT_TRUE(RunUntil([&] { return !kicks.empty(); }));
    EXPECT_FALSE(puppet->IsStartBoostActive());
    // From the kick at 0.71, 1.2 laps lead to about 1.91, past the second kick at 1.71 and short
    // of a third.
    RunSeconds(puppet->SecPerLoop() * 1.2);
    EXPECT_THAT(kicks, ElementsAre(::testing::FloatNear(0.71f, 0.015f), ::testing::FloatNear(0.71f, 0.015f)));

    Area().ActivateDoubleSpeed(100);
    // The animation speeds up with the run, but divided by 1.25: double speed gives 1.6.
    EXPECT_FLOAT_EQ(animator.GetFloat("RunSpeed"), 2 / 1.25f);

    // Restored just before the end of a lap, it has no ball to play.
    puppet->Initialize(*GameMode::Current(), {.Position = -0.1f, .IsOnLoad = true});
    // A negative position wraps round, so -0.1 becomes 0.9, which lies beyond the kick at 0.71.
    EXPECT_FLOAT_EQ(puppet->CurrentPosition(), 0.9f);
    RunFrames(5);
    EXPECT_EQ(kicks.size(), 2u);
}

}  // namespace
}  // namespace test
