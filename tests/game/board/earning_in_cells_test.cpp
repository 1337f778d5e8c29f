/*
 * Tests units that earn in their own cells: gems, then tanks and animals, and the miner who works
 * along with the gems. EarningInCellsTest holds the shared helpers; its PutLapAt() sets a unit's
 * lap to a chosen point, and a further small Simulate() then carries it over the end, so that a
 * payment comes exactly when a test wants it. The tank and animal fixtures derive from it for
 * these helpers but start from BoardTest::SetUp() and use modes of their own. Where a lap's end
 * sets off a shot or a hop, the tests run time on in small steps to see what shows when.
 */
#include "engine/anim/animator.h"
#include "engine/audio/sound.h"
#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_geometry.h"
#include "game/board/cells/slot_interaction_manager.h"
#include "game/board/hints/auto_hand_manager.h"
#include "game/board/hints/hand_controller.h"
#include "game/board/hints/help_hand_manager.h"
#include "game/board/items/always_earning_units.h"
#include "game/board/items/slot_content_manager.h"
#include "game/board/items/unit_box_controller.h"
#include "game/board/items/unit_store.h"
#include "game/board/track/earning_area.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "game/world/drag/trash_bin.h"
#include "game/world/scenery/dwarf_miner.h"
#include "game/world/skins/current_skin.h"
#include "game/world/skins/game_mode_skin.h"
#include "game/world/views/figure_views.h"
#include "game/world/views/tank_view.h"
#include "support/board_test.h"
#include "support/pixels.h"

namespace test {
namespace {

using ::testing::ElementsAre;

// The gems mine, whose gems earn where they lie.
class EarningInCellsTest : public BoardTest {
protected:
    // Leaves the test in the gems mode, whose board has eight cells. A shorter text given to Lay()
    // leaves the others empty.
    void SetUp() override {
        BoardTest::SetUp();
        ChangeMode(Assets::Load<GameModeDefinition>("modes/gems/mode"));
    }

    // The fixtures for tanks and animals use this as well, since their units that earn in cells
    // are controllers of the same kind.
    static Ref<SlotUnitControllerAlwaysEarning> Gem(int cell) {
        return Cell(cell)->ContentAs<SlotUnitControllerAlwaysEarning>();
    }
    static double Money() { return Wallet().GetCurrency(Mode().PrimaryCurrency()); }
    static ABaseEarningArea& Area() { return *Mode().EarningArea(); }
    // Moves the gem's lap to that point, and lets the cell show it. Time stands still meanwhile.
    void PutLapAt(int cell, float position) {
        // With time stopped, the frame run below refreshes the cell without moving the lap on from
        // the chosen point.
        Time::SetScale(0);
        const Ref<EarningUnit> lap = Gem(cell)->LinkedEarningUnit();
        // Turns a distance into seconds. A new unit's start boost doubles its pace, so half the
        // time is enough: from 0 to 0.75 of a 4 s loop takes 3 s, or 1.5 s under the boost. A
        // point behind the present one gives a negative step, which winds the lap back.
        lap->Simulate((position - lap->CurrentPosition()) * lap->SecPerLoop() / (lap->IsStartBoostActive() ? 2 : 1));
        RunFrames(1);
        // Sets time to its normal pace whatever it was before, so a caller that wants it stopped
        // has to stop it after this call.
        Time::SetScale(1);
    }
    static Ref<SceneObject> Part(int cell, std::string_view path) { return Gem(cell)->Object().Find(path); }
};

TEST_F(EarningInCellsTest, AGemEarnsFromTheMomentItLandsAndPaysEachLapAtItsCell) {
    EXPECT_EQ(Area().DropTarget(), nullptr);
    Lay("1 2 . .");
    // Both were laid as resting units and read back with the star, without having been sent.
    EXPECT_EQ(Board(), "1* 2* . . . . . .");
    EXPECT_EQ(Area().GetNumberOfUnitsOnRoad(), 2);
    const Ref<EarningUnit> lap = Gem(0)->LinkedEarningUnit();
    ASSERT_TRUE(lap);
    // The gem's lap is the very object that the area keeps for it, not a second one.
    EXPECT_EQ(lap, Area().GetEarningUnit(*Gem(0)));
    EXPECT_TRUE(lap->IsStartBoostActive()) << "a new gem is announced as resting first, then as earning";
    EXPECT_TRUE(Part(0, "Body/Picture")->IsActiveSelf()) << "no ghost";

    const double before = Money();
    // Earnings are per second, so a lap is worth them times its seconds: 5 a second over a 4 s
    // loop would pay 20.
    const double lapValue = CurrentEconomy().GetUnitEarnings(1) * lap->SecPerLoop();
    PutLapAt(0, 0.999f);
    // Covers the last thousandth of the lap. By the sum in PutLapAt(), 0.01 s is enough for loops
    // of up to about 10 s, or 20 s under the boost.
    lap->Simulate(0.01f);
    // The money is in the wallet as soon as the step returns, while the text gets two more frames
    // to come up.
    EXPECT_NEAR(Money() - before, lapValue, 1e-6);
    RunFrames(2);
    EXPECT_TRUE(Shows(fmt::format("+{:.0f}", lapValue)));

    // The lap taken above belongs to the game before the restart, so the gem is looked up anew
    // once its mode is entered again.
    Restart();
    ChangeMode(Assets::Load<GameModeDefinition>("modes/gems/mode"));
    EXPECT_EQ(Board(), "1* 2* . . . . . .");
    EXPECT_FALSE(Gem(0)->LinkedEarningUnit()->IsStartBoostActive()) << "restored, not sent";
}

TEST_F(EarningInCellsTest, TheFillFollowsTheLapAndTurnsGreenFromThreeQuarters) {
    Lay("1 . . .");
    const Ref<Image> fill = Part(0, "Progress/Fill")->GetComponent<Image>();
    const Ref<SceneObject> glow = Part(0, "Progress/Glow");
    // The change comes at 0.75 itself, not after it: 0.7499 is still yellow and without glow.
    const struct {
        float Lap;
        bool Highlighted;
    } cases[] = {{0.1f, false}, {0.7499f, false}, {0.75f, true}, {0.95f, true}};
    for (const auto& [position, highlighted] : cases) {
        PutLapAt(0, position);
        EXPECT_NEAR(fill->FillAmount(), position, 1e-3);
        EXPECT_EQ(glow->IsActiveSelf(), highlighted) << position;
        EXPECT_EQ(fill->GetColor(), highlighted ? *Color::Parse("#5cf07a") : *Color::Parse("#ffd84a")) << position;
    }
}

TEST_F(EarningInCellsTest, AFillMayBeNarrowedAndGoWithoutAGlow) {
    // The fill now runs from 0.1 to 0.9, so a lap at 0.01 shows 0.1 + 0.8 * 0.01 = 0.108, while
    // the middle, 0.5, stays where it was.
    Define("narrow_gem", R"({base: modes/gems/board/unit, components: {GemSlotUnitController: {
        EarningFillMin: 0.1, EarningFillMax: 0.9, EarningFillHighlightGlow: null}}})");
    // The new unit reaches the board through a skin that names it and a mode that names the skin.
    // The same chain is built for the fixed gem and the still animal further down.
    Define("narrow_skin", "{base: modes/gems/skin, UnitTemplate: /narrow_gem}");
    Define("narrow_mode", "{base: modes/gems/mode, GameModeSkin: narrow_skin}");
    ChangeMode(Assets::Load<GameModeDefinition>("narrow_mode"));
    Lay("1 . . .");
    const Ref<Image> fill = Part(0, "Progress/Fill")->GetComponent<Image>();
    PutLapAt(0, 0.5f);
    EXPECT_NEAR(fill->FillAmount(), 0.5, 1e-3);
    PutLapAt(0, 0.01f);
    EXPECT_NEAR(fill->FillAmount(), 0.1 + 0.8 * 0.01, 1e-3);
    PutLapAt(0, 0.9f);
    // Turning green has to work with the glow set to null as well.
    EXPECT_EQ(fill->GetColor(), *Color::Parse("#5cf07a"));

    // Without its lap, a gem shows an empty bar.
    const Ref<SlotUnitControllerAlwaysEarning> gem = Gem(0);
    gem->SetIsEarning(false);
    EXPECT_FALSE(gem->LinkedEarningUnit());
    // Empty means 0 here, and not the 0.1 that a lap at its start would show.
    EXPECT_EQ(fill->FillAmount(), 0);
}

TEST_F(EarningInCellsTest, GemsGlitterWhileTheSpeedUpRuns) {
    Lay("1 2 . .");
    const auto glitters = [](int cell) { return Gem(cell)->GetComponent<Animator>()->GetBool("DoubleSpeedActive"); };
    EXPECT_FALSE(glitters(0));
    Area().ActivateDoubleSpeed(100);
    RunFrames(2);
    EXPECT_TRUE(glitters(0) && glitters(1));
    // This gem was not there when the speed-up began, so it has to take up the running state on
    // landing instead of waiting for a change.
    Lay("3 . . .");
    EXPECT_TRUE(glitters(0)) << "a gem that lands during the speed-up";
    Area().DoubleSpeed->ExpireTimer();
    RunFrames(3);
    EXPECT_FALSE(glitters(0));
}

// With the remote switches at their defaults, which keep units on a track from being dragged or merged.
TEST_F(EarningInCellsTest, GemsAreDraggedMergedSwappedAndSoldButATapDoesNothing) {
    // The last row lays two 30s, which stay as they are, so cell 1 holds a gem for the check after
    // the loop.
    const std::pair<std::string, std::string> cases[] = {{"1 1 . .", ". 2* . . . . . ."},
                                                         {"1 2 . .", "2* 1* . . . . . ."},
                                                         {"1 . . .", ". 1* . . . . . ."},
                                                         {"30 30 . .", "30* 30* . . . . . ."}};
    for (const auto& [before, after] : cases) {
        Lay(before);
        Drop(0, Cell(1));
        EXPECT_EQ(Board(), after) << "from " << before;
    }
    EXPECT_TRUE(Part(1, "Body/Picture")->IsActiveSelf()) << "solid again after the drag";

    Lay("3 . . .");
    const double coins = Money();
    Drop(0, Scenes::FindComponent<TrashBin>());
    EXPECT_EQ(Board(), ". . . . . . . .");
    EXPECT_GT(Money(), coins);
    // Selling has to take the lap out of the area too, or the sold gem would still be counted.
    EXPECT_EQ(Area().GetNumberOfUnitsOnRoad(), 0);

    Lay("2 . . .");
    Tap(Cell(0));
    RunSeconds(0.5);
    // The star stays: a tap that sent the gem to rest would leave a plain 2.
    EXPECT_EQ(Board(), "2* . . . . . . .");
    EXPECT_FALSE(Cell(0)->IsCurrentlyClickable());
}

TEST_F(EarningInCellsTest, AutomaticMergingMergesGemsAndClearsACloggedBoardWithoutATap) {
    GlobalData::AppData()->SetHasEverActivatedAutoMerge(true);
    Wallet().AddCurrency({Mode().PrimaryCurrency(), 1e12}, Vec3(), false);
    Lay("2 2 5 . . . . .");
    // Gives the hand time to work with. No finger touches the board here, so the 3 can only come
    // from the hand.
    Mode().AutoHandManager()->AddSeconds(100);
    ASSERT_TRUE(RunUntil([] { return Board().starts_with(". 3* 5*"); }, 10));

    // All eight cells are full and no two units are equal, so there is nothing to merge until a
    // cell is cleared. It is the lowest unit that goes, and the whole board is compared the moment
    // its cell is empty.
    Lay("2 5 6 7 8 9 10 11");
    ASSERT_TRUE(RunUntil([] { return !Cell(0)->IsOccupied(); }, 10)) << Board();
    EXPECT_EQ(Board(), ". 5* 6* 7* 8* 9* 10* 11*");
}

// Gems that may not even be dragged: the idle hint hand has nothing to show on them, and above all no tap.
TEST_F(EarningInCellsTest, TheHintHandOffersNoTapToAUnitThatIgnoresTaps) {
    // Only the Drag rule differs from a plain gem.
    Define("fixed_gem", "{base: modes/gems/board/unit, components: {GemSlotUnitController: {Rules: {Drag: Never}}}}");
    Define("fixed_skin", "{base: modes/gems/skin, UnitTemplate: /fixed_gem}");
    Define("fixed_mode", "{base: modes/gems/mode, GameModeSkin: fixed_skin}");
    ChangeMode(Assets::Load<GameModeDefinition>("fixed_mode"));
    Lay("2 2 . .");
    const auto hand = Mode().HelpHandManager()->HelpHand();
    for (int second = 0; second < 12; ++second) {
        RunSeconds(1);
        const auto gesture = hand->CurrentGesture();
        // A gesture with a To is a drag and one without it a tap, and only taps are measured.
        if (!gesture || gesture->To) continue;
        // The hand may tap elsewhere, so a tap counts against it only within a distance of 1 from
        // a gem.
        for (int cell : {0, 1}) {
            EXPECT_GT(glm::distance(gesture->From, Cell(cell)->GetTransform().Position()), 1) << "a tap on a gem";
        }
    }

    // With plain gems a hint does come within the same 12 s, which shows that the wait above was
    // long enough for one.
    ChangeMode(Assets::Load<GameModeDefinition>("modes/gems/mode"));
    Lay("2 2 . .");
    ASSERT_TRUE(RunUntil([&] { return Mode().HelpHandManager()->HelpHand()->CurrentGesture().has_value(); }, 12));
    EXPECT_TRUE(Mode().HelpHandManager()->HelpHand()->CurrentGesture()->To) << "the pair is shown as a drag";
}

// Runs in the gems mode of its parent. The pace lies between 0.5 at rest and 1 at the top; each
// action adds 0.12, and idle time takes it off again.
class DwarfTest : public EarningInCellsTest {
protected:
    static DwarfMiner& Dwarf() { return *Scenes::FindComponent<DwarfMiner>(); }
    static const Animator& Clips() { return *Dwarf().GetComponent<Animator>(); }
    // Lets the pace settle at rest.
    void Rest() { RunSeconds(6); }
};

TEST_F(DwarfTest, WorksWhileGemsEarnAndStopsWhenTheLastLeaves) {
    Lay(". . . .");
    RunFrames(2);
    EXPECT_FALSE(Clips().GetBool("IsWorking"));
    Lay("1 . . .");
    EXPECT_TRUE(Clips().GetBool("IsWorking"));
    Drop(0, Scenes::FindComponent<TrashBin>());
    EXPECT_FALSE(Clips().GetBool("IsWorking"));
}

TEST_F(DwarfTest, EachActionQuickensHisPaceUpToItsTopAndItFallsBackToRest) {
    Lay("free1 . . .");
    // Whatever laying the board did to his pace is gone after this, so the sums below start from a
    // settled 0.5.
    Rest();
    EXPECT_FLOAT_EQ(Dwarf().Pace(), 0.5f);
    // The signals are sent by hand, with no merge or purchase behind them, so that each can be
    // measured alone.
    const std::function<void()> actions[] = {
        [] { Mode().SlotInteractionManager()->SignalOnMergeUnits.Dispatch(2); },
        [] { Mode().UnitStore()->OnUnitPurchased.Dispatch(1, 0, {}); },
        [] { Mode().UnitStore()->OnFreeUnitGranted.Dispatch(1, 0); },
        [] {
            // This signal needs a box to pass along. The free1 laid above provides it, and it is
            // found even if its object is inactive.
            UnitBoxController::OpenSignal.Dispatch(*Scenes::FindComponent<UnitBoxController>(Inactive::Include), true);
        },
    };
    for (const auto& act : actions) {
        const float before = Dwarf().Pace();
        act();
        // No time is run between the actions, so nothing is lost on the way: 0.5, 0.62, 0.74,
        // 0.86, 0.98.
        EXPECT_NEAR(Dwarf().Pace(), before + 0.12f, 1e-4);
    }
    // From 0.98 five more would lead to 1.58, but the pace stops at 1.
    for (int i = 0; i < 5; ++i) actions[0]();
    EXPECT_FLOAT_EQ(Dwarf().Pace(), 1);

    RunSeconds(1);
    // The first second takes off as much as one action adds: 1 - 0.12 = 0.88.
    EXPECT_NEAR(Dwarf().Pace(), 0.88, 0.01);
    // About four seconds more, unless the free box drops meanwhile; and no lower.
    EXPECT_TRUE(RunUntil([] { return Dwarf().Pace() == 0.5f; }, 6));
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Dwarf().Pace(), 0.5f);
}

TEST_F(DwarfTest, TheSpeedUpMultipliesHisPace) {
    Lay("1 . . .");
    Rest();
    Area().ActivateDoubleSpeed(100);
    RunFrames(2);
    // The speed-up's factor and the pace reach the clips as one number, here 2 * 0.5 = 1.
    EXPECT_NEAR(Clips().GetFloat("SpeedMultiplier"), 2 * 0.5, 1e-4);
    Area().DoubleSpeed->ExpireTimer();
    RunFrames(3);
    EXPECT_NEAR(Clips().GetFloat("SpeedMultiplier"), 0.5, 1e-4);
}

TEST_F(DwarfTest, EachHitThrowsChipsAndPlaysThePickaxeOnlyInItsMode) {
    std::vector<const SoundClip*> played;
    Sound::OnPlayed.Add(this, [&](const SoundClip& clip) { played.push_back(&clip); });
    Dwarf().EmitRockParticles();
    // Clips are compared by address, so this has to be the very clip of the mode's sound model,
    // played once.
    EXPECT_THAT(played, ElementsAre(Mode().GameModeSkin()->SoundModel->PickaxeHit.get()));

    played.clear();
    // A hit that still comes after the miner has left his mode must make no sound.
    Dwarf().UnlinkFromGameMode();
    Dwarf().EmitRockParticles();
    EXPECT_TRUE(played.empty());
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// The two ways an animal may earn, on fixtures: resting on its pillow in the cell, or running laps on a track.
// Tanks, which fire in their cells each lap and show the amount once the shot is out.
class TankUnitsTest : public EarningInCellsTest {
protected:
    // Calls BoardTest's SetUp() and not the parent's, so the gems mode is never entered on the way
    // to the tanks.
    void SetUp() override {
        BoardTest::SetUp();
        Define("tanks", "{base: modes/gems/mode, GameModeSkin: test/tanks/skin}");
        ChangeMode(Assets::Load<GameModeDefinition>("tanks"));
        // The shot's clip is looked up at each sound, so it is that of the mode running at that
        // moment.
        Sound::OnPlayed.Add(this, [&](const SoundClip& clip) {
            if (&clip == CurrentSounds().TankShoot.get()) _shotAt.push_back(Time::Scaled());
        });
    }

    static Ref<TankView> ViewIn(int cell) { return Cell(cell)->ContentAs<TankSlotUnitController>()->CurrentView(); }
    static bool TowerShot(int cell) { return ViewIn(cell)->TowerView()->GetComponent<Animator>()->GetBool("Shoot"); }
    // Builds the text that the end of a lap puts up, in whole numbers. It reads the lap, so it has
    // to be asked while the lap still exists.
    static std::string LapAmount(int level, const Ref<EarningUnit>& lap) {
        return fmt::format("+{:.0f}", CurrentEconomy().GetUnitEarnings(level) * lap->SecPerLoop());
    }

    std::vector<double> _shotAt;
};

TEST_F(TankUnitsTest, ATankStandsFiringAndEachLapShootsBeforeTheAmountShows) {
    Lay("1 1 . .");
    ASSERT_TRUE(ViewIn(0));
    EXPECT_TRUE(ViewIn(0)->State().IsFiring()) << "tanks in cells fire all the while";
    EXPECT_FALSE(ViewIn(0)->GetComponent<Animator>()) << "and stand fully built";

    const Ref<EarningUnit> lap = Gem(0)->LinkedEarningUnit();
    PutLapAt(0, 0.999f);
    // Forgets any shots heard since SetUp(), so the count below belongs to this one lap.
    _shotAt.clear();
    lap->Simulate(0.01f);
    // Tower and sound go off within the step itself. The amount follows between 0.2 and 0.3 s
    // later.
    EXPECT_TRUE(TowerShot(0));
    ASSERT_EQ(_shotAt.size(), 1);
    RunSeconds(0.2);
    EXPECT_FALSE(Shows(LapAmount(1, lap))) << "the shot is still winding up";
    RunSeconds(0.1);
    EXPECT_TRUE(Shows(LapAmount(1, lap)));

    Drop(0, Cell(1));
    EXPECT_TRUE(Board().starts_with(". 2*"));
    // Three tanks have stood on the board by now, the two that merged and the new one, so a count
    // of 1 means that both old views were given back.
    EXPECT_EQ(Scenes::FindComponents<TankView>().size(), 1) << "the old tanks went back to their pool";
    EXPECT_FALSE(ViewIn(1)->TowerView()) << "the second level has no tower";
}

TEST_F(TankUnitsTest, AShotWhoseTankLeavesBeforeItIsOutShowsNothing) {
    // Merging and selling take the tank away in different ways, and neither may leave its amount
    // to come up over the empty cell.
    for (const bool merged : {true, false}) {
        Lay("1 1 . .");
        const Ref<EarningUnit> lap = Gem(0)->LinkedEarningUnit();
        // Written down now, because the lap goes with the tank.
        const std::string amount = LapAmount(1, lap);
        PutLapAt(0, 0.999f);
        // Time stands still while the tank is taken away, so that the shot is not out before.
        Time::SetScale(0);
        // The lap ends here and the shot begins, with the amount still due when the tank goes.
        lap->Simulate(0.01f);
        if (merged) {
            Drop(0, Cell(1));
        } else {
            Drop(0, Scenes::FindComponent<TrashBin>());
        }
        Time::SetScale(1);
        // Longer than the 0.3 s within which the amount shows if the tank stays, so its absence is
        // not a matter of waiting.
        RunSeconds(0.5);
        EXPECT_FALSE(Shows(amount)) << (merged ? "merged" : "sold");
    }
}

class AnimalUnitsTest : public EarningInCellsTest {
protected:
    // Defines the modes but enters none, so each test has to change to its own first. The resting
    // animals get an area in place and no road, the running ones a track.
    void SetUp() override {
        BoardTest::SetUp();
        Define("resting_skin", R"({base: test/animals/skin, UnitTemplate: /test/animals/in_cell,
            EarningAreaTemplate: /modes/shared/track/in_place, RoadSlotManagerTemplate: null})");
        Define("running_skin", R"({base: test/animals/skin, UnitTemplate: /test/animals/with_track,
            EarningAreaTemplate: /test/animals/track, EventGameModePrefix: fixture_runners})");
        Define("resting", "{base: modes/gems/mode, GameModeSkin: resting_skin}");
        Define("running", "{base: modes/gems/mode, GameModeSkin: running_skin}");
    }

    // Looked up afresh at each call, since a merge puts another view in the cell.
    static Ref<AnimalView> ViewIn(int cell) {
        return Cell(cell)->Content()->ItemObject().GetComponentInChildren<AnimalView>();
    }
    static Color PillowOf(int cell) { return ViewIn(cell)->Object().Find("Pillow")->GetComponent<Image>()->GetColor(); }
};

TEST_F(AnimalUnitsTest, AnAnimalRestsOnItsPillowAndHopsWhenItsLapPays) {
    ChangeMode(Assets::Load<GameModeDefinition>("resting"));
    Lay("1 1 . .");
    ASSERT_TRUE(ViewIn(0));
    // The pillow's colour tells the levels apart: this one belongs to level 1, the one after the
    // merge to level 2.
    EXPECT_EQ(PillowOf(0), *Color::Parse("#ff8a3a"));
    Drop(0, Cell(1));
    EXPECT_TRUE(Board().starts_with(". 2*"));
    EXPECT_EQ(PillowOf(1), *Color::Parse("#3d9bff")) << "the view of the new level";
    EXPECT_EQ(Scenes::FindComponents<AnimalView>().size(), 1) << "the old views went back to their pool";

    const Ref<SceneObject> body = ViewIn(1)->Object().Find("Body");
    const Ref<EarningUnit> lap = Gem(1)->LinkedEarningUnit();
    // A step of a whole loop passes the end wherever the lap stands, so PutLapAt() is not needed.
    lap->Simulate(lap->SecPerLoop());
    RunSeconds(0.15);
    // After 0.15 s the hop is under way and the body is up off its pillow.
    EXPECT_GT(body->GetTransform().LocalPosition().y, 10);
    EXPECT_TRUE(Shows(fmt::format("+{:.0f}", CurrentEconomy().GetUnitEarnings(2) * lap->SecPerLoop())));

    // A look of another kind changes nothing.
    ViewIn(1)->ApplySkin(*Assets::Load<AGameModeSkin>("modes/gems/skin")->GetUnitSkinByLevel(1), nullptr);
    EXPECT_EQ(PillowOf(1), *Color::Parse("#3d9bff"));
}

TEST_F(AnimalUnitsTest, TheMeadowsAnimalsHopOnTheirPillowsAndAreCarriedByTheirPicture) {
    // These are the game's own animals, not the fixtures defined in SetUp().
    ChangeMode(Assets::Load<GameModeDefinition>("modes/animals/mode"));
    Lay("3 3 . .");
    Drop(0, Cell(1));
    ASSERT_TRUE(Board().starts_with(". 4*")) << Board();
    const Ref<Animator> clips = ViewIn(1)->GetComponent<Animator>();
    const Ref<EarningUnit> lap = Gem(1)->LinkedEarningUnit();
    lap->Simulate(lap->SecPerLoop());
    RunFrames(2);
    // The clip has to be playing within two frames of the payment.
    EXPECT_EQ(clips->CurrentStateName(), "Hop");
    // While dragged, the animal is shown by the front picture of its own level, which is 4 after
    // the merge.
    EXPECT_EQ(Gem(1)->GetDragSprite(), Mode().GameModeSkin()->GetUnitSkinByLevel(4)->SpriteFront());
}

TEST_F(AnimalUnitsTest, WithoutATriggerAnAnimalOnlyShowsTheAmount) {
    Define("still",
           "{base: test/animals/in_cell, components: {AnimalSlotUnitController: {AnimatorTriggerOnEarned: ''}}}");
    // Skin and mode build on those defined in SetUp(), so only the unit differs from the resting
    // animals.
    Define("still_skin", "{base: resting_skin, UnitTemplate: /still}");
    Define("still_mode", "{base: resting, GameModeSkin: still_skin}");
    ChangeMode(Assets::Load<GameModeDefinition>("still_mode"));
    Lay("1 . . .");
    const Ref<EarningUnit> lap = Gem(0)->LinkedEarningUnit();
    lap->Simulate(lap->SecPerLoop());
    RunSeconds(0.15);
    // At this same 0.15 s the hopping animal above is more than 10 up, so 0 means that this one
    // has not left the ground.
    EXPECT_EQ(ViewIn(0)->Object().Find("Body")->GetTransform().LocalPosition().y, 0);
    EXPECT_TRUE(Shows(fmt::format("+{:.0f}", CurrentEconomy().GetUnitEarnings(1) * lap->SecPerLoop())));
}

TEST_F(AnimalUnitsTest, AnAnimalWithATrackRunsThereAndComesBackAtATap) {
    ChangeMode(Assets::Load<GameModeDefinition>("running"));
    Lay("2 . . .");
    ASSERT_TRUE(ViewIn(0));
    EXPECT_EQ(Area().GetNumberOfUnitsOnRoad(), 0) << "a plain unit waits to be sent";
    const auto unit = Cell(0)->ContentAs<SlotUnitController>();
    // Sends the animal off without a tap, so the tap below can only be the one that calls it back.
    unit->SetIsEarning(true);
    const auto runner = Area().GetEarningUnit(*unit);
    ASSERT_TRUE(runner);
    // The first 2 is a factor on the lap time, the second the unit's level.
    EXPECT_EQ(runner->SecPerLoop(), 2 * CurrentEconomy().GetUnitSpeed(2));
    EXPECT_TRUE(runner->Object().GetComponentInChildren<Animator>()) << "the running animal";

    Tap(Cell(0));
    RunSeconds(0.5);
    // There is no star, so the 2 is at rest in its cell again.
    EXPECT_EQ(Board(), "2 . . . . . . .");
    EXPECT_EQ(Area().GetNumberOfUnitsOnRoad(), 0);
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// The tank camp's own tanks. They stand firing in their cells, belts rolling and guns popping, and each lap the tower
// shoots, the rockets fly, and the biggest guns light every firework over the hills with one bang.
class TankCampTest : public EarningInCellsTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        ChangeMode(Assets::Load<GameModeDefinition>("modes/tanks/mode"));
        const auto bang = Assets::Load<SoundClip>("sounds/tank_explosion.sox");
        // The clip is captured by value, because the local is gone when SetUp() returns while the
        // listener goes on comparing addresses with it.
        Sound::OnPlayed.Add(this, [this, bang](const SoundClip& clip) { _bangs += &clip == bang.get(); });
    }
    // The listener writes to _bangs, so it has to be removed before this fixture goes.
    void TearDown() override {
        Sound::OnPlayed.RemoveAll(this);
        EarningInCellsTest::TearDown();
    }

    static Ref<TankView> ViewIn(int cell) { return Cell(cell)->ContentAs<TankSlotUnitController>()->CurrentView(); }
    // The index picks one of the tank's tracks, and the weapon is the one mounted there. An entry
    // may be null, so use only places that the tank's level is known to fill.
    static Ref<TankAttachmentView> WeaponOn(int cell, std::size_t tracks) {
        return ViewIn(cell)->TracksViews().at(tracks)->Attachment();
    }
    // Counts by the state of the animators, so it holds for this moment only: a firework that has
    // burnt out is no longer in it.
    static int FireworksAlight() {
        int alight = 0;
        for (const Ref<ExplosionGlow>& glow : Scenes::FindComponents<ExplosionGlow>()) {
            alight += glow->GetComponent<Animator>()->CurrentStateName() == "Burst";
        }
        return alight;
    }
    // Ends this cell's lap now. The laps of the other cells get only the frame that PutLapAt()
    // runs with time stopped.
    void FireALap(int cell) {
        PutLapAt(cell, 0.999f);
        Gem(cell)->LinkedEarningUnit()->Simulate(0.01f);
    }

    int _bangs = 0;
};

TEST_F(TankCampTest, EveryTankFiresInItsCellAndEachLapShootsItsWeapons) {
    // A pup, a scout with a popgun, a trooper with rockets and a titan whose mortar sets off the fireworks.
    Lay("1 7 14 22");
    for (int cell = 0; cell < 4; ++cell) {
        SCOPED_TRACE(cell);
        const Ref<TankView> view = ViewIn(cell);
        ASSERT_TRUE(view);
        EXPECT_TRUE(view->State().IsFiring());
        EXPECT_TRUE(view->TowerView());
        // A tank need not have tracks in every place, hence the null check, but two of them have
        // to be turning.
        int rolling = 0;
        for (const Ref<TankTracksView>& tracks : view->TracksViews()) rolling += tracks && tracks->IsSpinning();
        EXPECT_GE(rolling, 2) << "a near and a far side at least";
    }
    // The scout's popgun rides on its back fender, clear of its face.
    ASSERT_TRUE(WeaponOn(1, 4).As<FullAutoWeaponView>());
    EXPECT_TRUE(WeaponOn(1, 4).As<FullAutoWeaponView>()->IsFiring()) << "the popgun pops all the while";
    const Ref<Animator> rockets = WeaponOn(2, 0)->GetComponent<Animator>();
    ASSERT_TRUE(WeaponOn(2, 0).As<SingleShotWeaponView>());
    // These are the fireworks in the scene, and the titan's shot below has to light this same
    // number.
    ASSERT_EQ(ExplosionGlow::LiveCount(), 3);

    FireALap(2);
    EXPECT_TRUE(ViewIn(2)->TowerView()->GetComponent<Animator>()->GetBool("Shoot"));
    EXPECT_TRUE(rockets->GetBool("Shoot")) << "the rockets go with the tower";
    // Longer than the 0.4 s after which the titan's fireworks are seen burning, so a count of 0
    // does not just mean too early.
    RunSeconds(0.5);
    EXPECT_EQ(FireworksAlight(), 0) << "a long gun lights no fireworks";

    FireALap(3);
    RunSeconds(0.4);
    EXPECT_EQ(FireworksAlight(), 3);
    // Counted since SetUp(), so the rocket shot before it made no bang either.
    EXPECT_EQ(_bangs, 1) << "every firework goes up with one bang";
}

// Every tank stands within its cell's frame, from the muzzle of its longest gun to its exhausts and antennae: its
// pixels are those that go when it is hidden. The frame and what the cell holds are scaled as one, so what fits on one
// shape of phone fits on all.
TEST_F(TankCampTest, EveryTankStandsWithinItsCellsFrame) {
    // The inner edge of the frame's outline lies this share of its width in from each side.
    constexpr float Outline = 7.0f / 184;
    // Takes the levels of the skin in turn, each alone in cell 0, so a tank added to the skin is
    // measured without a change here.
    for (int level = 1; level <= CurrentSkin()->GetUnitSkinCount(); ++level) {
        Lay(std::to_string(level) + " . . .");
        RunSeconds(0.5);
        // Both pictures are taken with time stopped, so that the tank does not roll or fire
        // between them and only its hiding makes a difference.
        Time::SetScale(0);
        const Rect frame = ScreenBounds(Cell(0)->Object().Find("Content/Background")->GetTransform());
        const Bitmap shown = Screenshot();
        ViewIn(0)->Object().SetActive(false);
        const Bitmap hidden = Screenshot();
        ViewIn(0)->Object().SetActive(true);
        Time::SetScale(1);

        // Looked for around the cell only: what the HUD animates in unscaled time goes on moving elsewhere.
        const glm::ivec2 from = glm::max(glm::ivec2(frame.Min() - frame.Size() / 2.0f), glm::ivec2(0));
        // The search covers half a frame more on each side, cut off at the picture's edges. A
        // frame from x 100 to 284 is searched from 8 to 376, so a gun that sticks out is found and
        // not cut away.
        const glm::ivec2 to =
            glm::min(glm::ivec2(frame.Max() + frame.Size() / 2.0f), glm::ivec2(shown.Width(), shown.Height()));
        // The bounds start inside out, so the first changed pixel sets both corners.
        glm::ivec2 low(shown.Width(), shown.Height()), high(-1);
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) {
                const Color32 a = shown.At(x, y), b = hidden.At(x, y);
                // A pixel counts once one of its channels differs by 24 or more: 200 against 180
                // is passed over, 200 against 170 is not. Faint changes thus do not stretch the
                // bounds.
                if (std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)}) < 24) continue;
                low = glm::min(low, glm::ivec2(x, y));
                high = glm::max(high, glm::ivec2(x, y));
            }
        }
        // A frame 368 px wide has an outline of 14 px.
        const float outline = Outline * frame.Width;
        EXPECT_GE(low.x, frame.X + outline) << level;
        // high is the last changed pixel itself, so its far edge lies one further on.
        EXPECT_LE(high.x + 1, frame.Max().x - outline) << level;
        EXPECT_LE(high.y + 1, frame.Max().y - outline) << level;
    }
}

// The two-storey turret fires both its guns at once, a flash at each muzzle, and lights the fireworks.
TEST_F(TankCampTest, TheTwoStoreyTurretFlashesAtBothMuzzles) {
    Lay("23 . . .");
    const Ref<SceneObject> tower = ViewIn(0)->TowerView()->Object();
    // Both are looked up by name and have to exist before the shot, so a turret with a single
    // flash fails here.
    const Ref<SceneObject> flashes[] = {tower->Find("Flash"), tower->Find("Flash2")};
    for (const Ref<SceneObject>& flash : flashes) {
        ASSERT_TRUE(flash);
        EXPECT_FALSE(flash->IsActiveSelf()) << "not before the shot";
    }
    FireALap(0);
    // The flashes are short: on at 0.3 s after the lap's end and off again by 0.7 s.
    RunSeconds(0.3);
    Screenshot();
    for (const Ref<SceneObject>& flash : flashes) EXPECT_TRUE(flash->IsActiveSelf()) << flash->Name();
    EXPECT_EQ(FireworksAlight(), 3);
    RunSeconds(0.4);
    for (const Ref<SceneObject>& flash : flashes) EXPECT_FALSE(flash->IsActiveSelf()) << "over with the shot";
}

// A tank is played as a gem is: dragged, merged, swapped, sold, unboxed and merged by itself; wherever it lands it
// fires, and the speed-up rolls its belts twice as fast.
TEST_F(TankCampTest, TanksAreMovedSoldUnboxedAndMergedByThemselvesAndAlwaysFire) {
    // The rows are a merge, a swap and a move. Each leaves a tank in cell 1, which can then be
    // asked whether it fires.
    const std::pair<std::string, std::string> cases[] = {
        {"1 1 . .", ". 2* . . . . . ."}, {"7 14 . .", "14* 7* . . . . . ."}, {"22 . . .", ". 22* . . . . . ."}};
    for (const auto& [before, after] : cases) {
        Lay(before);
        Drop(0, Cell(1));
        EXPECT_EQ(Board(), after) << "from " << before;
        ASSERT_TRUE(ViewIn(1));
        EXPECT_TRUE(ViewIn(1)->State().IsFiring()) << "from " << before;
    }

    Lay("3 . . .");
    const double coins = Money();
    Drop(0, Scenes::FindComponent<TrashBin>());
    EXPECT_EQ(Board(), ". . . . . . . .");
    EXPECT_GT(Money(), coins);
    // The board held this one tank, so no view at all may be left.
    EXPECT_TRUE(Scenes::FindComponents<TankView>().empty()) << "the sold tank went back to its pool";

    Lay("free5 . . .");
    Tap(Cell(0));
    // The tank from the box gets its star without being sent, just as a laid one does.
    ASSERT_TRUE(RunUntil([] { return Board().starts_with("5*"); }, 5)) << Board();
    ASSERT_TRUE(ViewIn(0));
    EXPECT_TRUE(ViewIn(0)->State().IsFiring());

    const Ref<TankTracksView> tracks = ViewIn(0)->TracksViews().front();
    // Kept for comparison: asked with the same 0.06 under the speed-up, the belts have to show
    // another frame.
    const auto frameAtFirst = tracks->BeltFrameAt(0.06);
    Area().ActivateDoubleSpeed(100);
    RunFrames(2);
    EXPECT_NE(tracks->BeltFrameAt(0.06), frameAtFirst) << "the belts roll twice as fast";
    Area().DoubleSpeed->ExpireTimer();

    GlobalData::AppData()->SetHasEverActivatedAutoMerge(true);
    Wallet().AddCurrency({Mode().PrimaryCurrency(), 1e12}, Vec3(), false);
    // The pair merges into cell 1, so that is where the new tank has to stand and fire.
    Lay("2 2 5 . . . . .");
    Mode().AutoHandManager()->AddSeconds(100);
    ASSERT_TRUE(RunUntil([] { return Board().starts_with(". 3* 5*"); }, 10)) << Board();
    EXPECT_TRUE(ViewIn(1)->State().IsFiring());
}

}  // namespace
}  // namespace test
