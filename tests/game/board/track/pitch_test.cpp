#include "engine/anim/animator.h"
#include "engine/audio/sound.h"
#include "engine/ui/image.h"
#include "game/board/items/always_earning_units.h"
#include "game/board/track/runners_on_track.h"
#include "game/world/scenery/soccer_scenery.h"
#include "game/world/skins/current_skin.h"
#include "game/world/skins/figure_skin_definitions.h"
#include "game/world/skins/game_mode_skin.h"
#include "game/world/views/figure_views.h"
#include "support/pixels.h"
#include "support/track_test.h"

namespace test {
namespace {

// The sports mode as it ships: players run the lane, kick at the goal in its corner, and each ball in the net pays.
class PitchTest : public TrackTest {
protected:
    void SetUp() override {
        TrackTest::SetUp();
        ChangeMode(Assets::Load<GameModeDefinition>("modes/sports/mode"));
        PuppetOnTrack::SignalShootAtGoal.Add(this, [this](PuppetOnTrack& puppet, Vec3) { _kicks.push_back(&puppet); });
        Sound::OnPlayed.Add(this, [this](const SoundClip& clip) {
            if (&clip == CurrentSounds().BallHitGoal.get() || &clip == CurrentSounds().BallHitBar.get()) ++_hitSounds;
        });
        _laps = CollectLaps();
    }

    static Ref<SceneObject> Goal() { return Area().Object().Find("Goal"); }
    static std::vector<Ref<ShotOnGoal>> BallsInFlight() { return Goal()->GetComponentsInChildren<ShotOnGoal>(); }

    // Until the next kick, and then until its ball is in the air.
    void AwaitKick() {
        const std::size_t before = _kicks.size();
        ASSERT_TRUE(RunUntil([&] { return _kicks.size() > before; }, 30));
        RunFrames(3);
        ASSERT_FALSE(BallsInFlight().empty());
    }
    void AwaitLanding() { RunSeconds(2.5); }

    std::vector<Ref<PuppetOnTrack>> _kicks;
    std::shared_ptr<std::vector<double>> _laps;
    int _hitSounds = 0;
};

TEST_F(PitchTest, EveryKickFliesAtTheGoalAndABallInTheNetPaysTheLapAgain) {
    const Ref<SlotUnitController> unit = SendUnit(3);
    const auto puppet = Area().GetEarningUnit(*unit).As<PuppetOnTrack>();
    const double lap = CurrentEconomy().GetUnitEarnings(3) * puppet->SecPerLoop();
    const Vec3 goalAtRest = Goal()->Find("Frame")->GetTransform().LocalPosition();

    AwaitKick();
    EXPECT_TRUE(_laps->empty());
    RunSeconds(0.5);
    EXPECT_TRUE(_laps->empty()) << "the ball is still in the air";
    ASSERT_TRUE(RunUntil([&] { return !_laps->empty(); }, 3)) << "the ball reaches the goal";
    RunFrames(2);
    EXPECT_EQ(_hitSounds, 1);
    EXPECT_NE(Goal()->Find("Frame")->GetTransform().LocalPosition(), goalAtRest) << "the goal shakes";
    RunSeconds(1);
    EXPECT_LT(glm::distance(Goal()->Find("Frame")->GetTransform().LocalPosition(), goalAtRest), 0.01) << "and settles";

    // Over three more laps, every lap pays twice: in the net and at the finish.
    _laps->clear();
    RunSeconds(puppet->SecPerLoop() * 3);
    EXPECT_GE(_laps->size(), 5u);
    EXPECT_LE(_laps->size(), 7u);
    for (const double paid : *_laps) EXPECT_NEAR(paid, lap, 1e-6);
    AwaitLanding();
    EXPECT_TRUE(BallsInFlight().empty()) << "every ball goes back to its pool";
}

// A pooled player is never destroyed, so a ball must remember whose run it came from.
TEST_F(PitchTest, ABallPaysNothingForAPlayerWhoWasRecalledOrMergedMidFlight) {
    const Ref<SlotUnitController> first = SendUnit(1);
    AwaitKick();
    const Ref<PuppetOnTrack> kicker = _kicks.back();
    first->SetIsEarning(false);
    // The same pooled player goes straight out again, for another unit, before the ball lands.
    const Ref<SlotUnitController> second = SendUnit(1);
    EXPECT_EQ(Area().GetEarningUnit(*second), kicker) << "the pool hands the player out again";
    AwaitLanding();
    EXPECT_TRUE(_laps->empty());
    EXPECT_EQ(_hitSounds, 0);

    // Merged away while its ball flies: the unit is off the board.
    AwaitKick();
    _laps->clear();
    const Ref<SlotUnitController> partner = AddUnit(1);
    GameMode::Current()->SlotContentManager()->RemoveContentFromSlot(*second);
    GameMode::Current()->SlotContentManager()->RemoveContentFromSlot(*partner);
    GameMode::Current()->SlotContentManager()->AddUnit(2);
    AwaitLanding();
    EXPECT_TRUE(_laps->empty());
}

TEST_F(PitchTest, ABallInFlightPaysNothingOnceTheModeHasChanged) {
    SendUnit(1);
    AwaitKick();
    ChangeMode(OtherMode());
    // The other mode keeps its coins in the same currency, and has nothing of its own out.
    const double otherCoins = Money();
    RunSeconds(3);
    EXPECT_EQ(Money(), otherCoins);
    EXPECT_EQ(_hitSounds, 0);
}

TEST_F(PitchTest, TheRefereeShowsExactlyWhileTheSpeedUpRuns) {
    const Ref<SceneObject> referee = Area().Object().Find("Referee");
    EXPECT_FALSE(referee->IsActiveSelf());
    SendUnit(4);
    SendUnit(9);
    Area().ActivateDoubleSpeed(10);
    RunSeconds(1.5);
    EXPECT_TRUE(referee->IsActiveSelf());
    Screenshot();
    RunSeconds(15);
    EXPECT_FALSE(referee->IsActiveSelf());

    // Already running when the mode comes back.
    Area().ActivateDoubleSpeed(100);
    ChangeMode(OtherMode());
    ChangeMode(Assets::Load<GameModeDefinition>("modes/sports/mode"));
    EXPECT_TRUE(Area().Object().Find("Referee")->IsActiveSelf());
}

TEST_F(PitchTest, APlayerInItsCellWearsItsLevelsKit) {
    const Ref<SlotUnitController> unit = AddUnit(5);
    ASSERT_TRUE(unit.As<PuppetSlotUnitController>());
    const Ref<PuppetView> view = unit->GetComponentInChildren<PuppetView>();
    ASSERT_TRUE(view);
    const auto kit = std::dynamic_pointer_cast<PuppetSkinDefinition>(CurrentSkin()->GetUnitSkinByLevel(5));
    EXPECT_EQ(view->Object().Find("Puppet/Head")->GetComponent<Image>()->GetSprite(), kit->HeadSprite);
    EXPECT_EQ(view->Object().Find("Puppet/Body")->GetComponent<Image>()->GetColor(), kit->JerseyColor.Color);
}

}  // namespace
}  // namespace test
