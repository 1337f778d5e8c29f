/*
 * Follows dishes from the chef over the belt to the payment at its end, in a mode whose area is
 * the test kitchen. A sent unit counts as on the road at once, but its dish appears only after a
 * second of preparation, and dishes that are ready together leave one after another. The tests
 * depend on these times, so the seconds they run are chosen to stop inside a given stage.
 */
#include "game/board/track/food/earning_area_food.h"

#include "engine/anim/animator.h"
#include "support/track_test.h"

namespace test {
namespace {

using ::testing::SizeIs;

class EarningAreaFoodTest : public TrackTest {
protected:
    // A second to prepare, and 88 % of the belt's eight.
    static constexpr double CycleSeconds = 8.04;

    void SetUp() override {
        TrackTest::SetUp();
        _mode = ModeWithArea("test/track/kitchen");
        ChangeMode(_mode);
        _laps = CollectLaps();
    }

    // Finds dishes that have been sent out; a unit whose dish is still being prepared adds nothing
    // here.
    static std::vector<Ref<EarningUnit>> Dishes() { return Area().GetComponentsInChildren<EarningUnit>(); }
    static bool IsChefCooking() {
        return Area().Object().Find("Chef")->GetComponent<Animator>()->GetBool("IsPreparing");
    }

    std::shared_ptr<GameModeDefinition> _mode;
    std::shared_ptr<std::vector<double>> _laps;
};

TEST_F(EarningAreaFoodTest, DishesArePreparedSentApartGrabbedAndPaid) {
    SendUnit(1);
    SendUnit(1);
    RunSeconds(0.9);
    EXPECT_EQ(Area().GetNumberOfUnitsOnRoad(), 2);
    EXPECT_TRUE(Dishes().empty() && IsChefCooking());

    RunSeconds(0.6);
    const auto dishes = Dishes();
    ASSERT_THAT(dishes, SizeIs(2));
    // Positions are fractions of the belt, so times 8 they become seconds: the second dish follows
    // a third of a second behind.
    EXPECT_NEAR((dishes[0]->CurrentPosition() - dishes[1]->CurrentPosition()) * 8, 1.0 / 3, 0.03);
    EXPECT_FALSE(IsChefCooking());

    ASSERT_TRUE(RunUntil([&] { return dishes[0]->GetComponent<Animator>()->GetBool("Grab"); }));
    EXPECT_NEAR(dishes[0]->CurrentPosition(), 1 - 0.5 / 8, 0.005);

    // The first dish pays half a second after the grab and the second a third later, both within
    // the extra second. One more cycle brings each round again, which makes four payments.
    RunSeconds(1 + CycleSeconds);
    EXPECT_EQ(*_laps, std::vector(4, CurrentEconomy().GetUnitEarnings(1) * 8));
}

TEST_F(EarningAreaFoodTest, OnlyADishThatIsOnTheBeltOutlivesARecallOrASale) {
    const auto preparing = SendUnit(1);
    const auto recalled = SendUnit(1);
    const auto sold = SendUnit(1);
    RunSeconds(0.5);
    // Half a second is inside the preparation, so this unit never gets a dish, while the chef goes
    // on for the other two.
    preparing->SetIsEarning(false);
    EXPECT_TRUE(IsChefCooking());
    RunSeconds(2);
    recalled->SetIsEarning(false);
    GameMode::Current()->SlotContentManager()->RemoveContentFromSlot(*sold);
    EXPECT_EQ(Area().GetRawEarningsPerSec(), 0);

    RunSeconds(3 * CycleSeconds);
    // Both dishes already on the belt still pay, though the rate is zero; three cycles leave time
    // for any further lap to show up.
    EXPECT_THAT(*_laps, SizeIs(2));
    EXPECT_TRUE(Dishes().empty());
}

TEST_F(EarningAreaFoodTest, AUnitRecalledWhileItsDishWaitsForTheBeltEarnsAgain) {
    const auto first = SendUnit(1);
    const auto queued = SendUnit(2);
    // The first dish left at 1 second and the next is due at about 1.33, so the second unit's dish
    // is ready but still waiting.
    RunSeconds(1.15);
    ASSERT_THAT(Dishes(), SizeIs(1));

    first->SetIsEarning(false);
    queued->SetIsEarning(false);
    queued->SetIsEarning(true);
    RunSeconds(CycleSeconds + 0.5);
    EXPECT_THAT(*_laps, ::testing::Contains(CurrentEconomy().GetUnitEarnings(2) * 8));
}

TEST_F(EarningAreaFoodTest, ASavedConveyorComesBackWithItsDishesOnTheirWay) {
    for (int i = 0; i < 4; ++i) SendUnit(1);
    ChangeMode(GameMode::Main());
    std::vector<double> paidAt;
    EarningUnit::OnFinishReachedByAnyUnit.Add(this, [&] { paidAt.push_back(Time::Scaled()); });
    // Starts as true, so the test also fails if the change of mode is never announced.
    bool isLastDishGrabbed = true;
    GameMode::OnGameModeChanged.Add(this, [&] {
        // The smallest position belongs to the dish furthest from the end. It is looked at inside
        // the signal, before more frames move it.
        const auto last = std::ranges::min(Dishes(), {}, &EarningUnit::CurrentPosition);
        isLastDishGrabbed = last->GetComponent<Animator>()->GetBool("Grab");
    });
    ChangeMode(_mode);
    EXPECT_FALSE(isLastDishGrabbed) << "it is put back at least two thirds of a second from the end";
    RunSeconds(2.5);

    ASSERT_THAT(paidAt, SizeIs(4));
    EXPECT_NEAR(paidAt[3] - paidAt[2], 0.5, 0.19);
    EXPECT_EQ(Area().GetNumberOfUnitsOnRoad(), 4);
}

TEST_F(EarningAreaFoodTest, TheBeltsArrowsMoveOneSpacingBetweenTwoDishes) {
    const auto arrowX = [](const char* name) { return Area().Object().Find(name)->GetTransform().LocalPosition().x; };
    const auto stepOfAFrame = [&] {
        const float before = arrowX("Arrow1");
        RunFrames();
        // Wrapping by the spacing keeps the step positive on a frame when the arrow jumps back to
        // its start.
        return Repeat(arrowX("Arrow1") - before, 600);
    };
    EXPECT_NEAR(stepOfAFrame(), 600 / 20.0, 0.1);
    EXPECT_NEAR(arrowX("Arrow2") - arrowX("Arrow1"), 600, 0.1);
    Area().ActivateDoubleSpeed(100);
    EXPECT_NEAR(stepOfAFrame(), 600 / 10.0, 0.1);
}

}  // namespace
}  // namespace test
