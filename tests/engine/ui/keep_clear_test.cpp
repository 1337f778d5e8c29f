/*
 * Tests the search for room first as a plain function on rectangles, then through scene objects
 * that give way to obstacles and take others along. The scene tests change an obstacle, run frames
 * and read the resulting position and scale. The last one counts allocations to show that an
 * unchanged scene costs no new search.
 */
#include "engine/ui/layout/keep_clear.h"

#include "bench/allocations.h"
#include "engine/ui/canvas_group.h"
#include "support/engine_test.h"

namespace test {
namespace {

// A square of 200 about the origin, y up, kept clear of the obstacles and above the floor.
Room RoomFor(std::vector<Rect> obstacles, float floor = -300) {
    // The lower edge must not pass the floor: from -100, a floor of -300 leaves 200 to move. The
    // last argument is the smallest scale, which comes back with no move when nothing fits.
    return FindRoom(Vec2(0), Rect(-100, -100, 200, 200), obstacles, floor, 0.6f);
}

TEST(FindRoomTest, MovesDownBeforeItShrinksAndShrinksNoMoreThanItMust) {
    // With the floor at -111, full size would need a move of 20, down to -120. At 0.95 the top is
    // at 95 and needs 15, which ends at -110. A scale of 0.951 would fit as well, so sizes are
    // tried in steps. The obstacle in the side needs a move of 150, down to -250; with the floor
    // at -150 the square shrinks to 0.9 instead, where its side just touches.
    const struct {
        const char* Case;
        std::vector<Rect> Obstacles;
        float Floor;
        Room Expected;
    } cases[] = {
        {"nothing in the way", {}, -300, {1, 0}},
        {"beside it, or touching its edge", {Rect(100, -50, 40, 100), Rect(-20, 100, 40, 20)}, -300, {1, 0}},
        {"over its top edge", {Rect(-20, 80, 40, 50)}, -300, {1, 20}},
        {"over its top edge, and the floor too near to move so far", {Rect(-20, 80, 40, 50)}, -111, {0.95f, 15}},
        {"in its side, with no room below", {Rect(90, -50, 40, 100)}, -150, {0.9f, 0}},
        {"in its side, with room below", {Rect(90, -50, 40, 100)}, -300, {1, 150}},
        // The move that clears the first lands on the second; the next gap is below both.
        {"two, one above the other", {Rect(-20, 80, 40, 50), Rect(-20, -130, 40, 20)}, -400, {1, 230}},
        {"all over it", {Rect(-500, -500, 1000, 1000)}, -300, {0.6f, 0}},
    };
    for (const auto& [name, obstacles, floor, expected] : cases) {
        const Room room = RoomFor(obstacles, floor);
        EXPECT_NEAR(room.Scale, expected.Scale, 1e-4) << name;
        EXPECT_NEAR(room.Down, expected.Down, 1e-3) << name;
    }
}

using KeepClearTest = EngineTest;

TEST_F(KeepClearTest, TheObjectGivesWayOnlyToWhatIsShownAndComesBackWhenItGoes) {
    // The Row lies across the Field's top edge as well, but its children count as the obstacles
    // and not the Row itself, so a faded button leaves the way free.
    const auto root = Make(R"(
        size: [1000, 1000]
        children:
          Field: {size: [220, 220], components: {KeepClear: {Inset: 10, Margin: 0, Speed: 0}}}
          Scenery: {at: [300, 0], components: {FollowsKeptClear: {}}}
          Row:
            at: [0, 110]
            size: [100, 40]
            components: {Obstacle: {Children: true}}
            children:
              Button: {size: [40, 40], components: {CanvasGroup: {Alpha: 0}}})");
    const Transform& field = root->Find("Field")->GetTransform();
    const Ref<SceneObject> button = root->Find("Row/Button");
    RunFrames();
    EXPECT_EQ(field.AnchoredPosition(), Vec2(0)) << "a button that is not shown is not in the way";

    button->GetComponent<CanvasGroup>()->Alpha = 1;
    RunFrames();
    EXPECT_EQ(field.AnchoredPosition(), Vec2(0, -10)) << "its inset top at 100 moves below the button at 90";
    EXPECT_EQ(field.LocalScale(), Vec3(1));
    EXPECT_TRUE(KeepClear::AnyHasMadeRoom());
    EXPECT_EQ(root->Find("Scenery")->GetTransform().AnchoredPosition(), Vec2(300, -10))
        << "what stands beside goes too";

    // A column beside it as well, too long to move past: it shrinks about its centre until its inset side clears it.
    Make(R"(
        at: [80, 0]
        size: [40, 1000]
        components: {Obstacle: {}})",
         root);
    RunFrames();
    // The column spans 60 to 100, and the inset half of 100 comes down to 60 at this scale. The
    // top is then at 60 too, clear of the button at 90, so no move is needed.
    EXPECT_FLOAT_EQ(field.LocalScale().x, 0.6f);
    EXPECT_EQ(field.AnchoredPosition(), Vec2(0));
    // Scenery scales about the field's centre: 300 x 0.6 = 180.
    EXPECT_EQ(root->Find("Scenery")->GetTransform().AnchoredPosition(), Vec2(180, 0));
    EXPECT_FLOAT_EQ(root->Find("Scenery")->GetTransform().LocalScale().x, 0.6f);
    root->Children().back()->Destroy();

    button->SetActive(false);
    RunFrames(2);
    EXPECT_EQ(field.AnchoredPosition(), Vec2(0));
    EXPECT_FALSE(KeepClear::AnyHasMadeRoom());
}

TEST_F(KeepClearTest, WhileNothingRoundItChangesItWorksNothingOutAgain) {
    if (!bench::AllocationsOfThisThread()) GTEST_SKIP() << "allocations are not counted in this build";
    const auto root = Make(R"(
        size: [1000, 1000]
        children:
          Field: {size: [220, 220], components: {KeepClear: {Inset: 10, Margin: 0}}}
          Scenery: {at: [300, 0], components: {FollowsKeptClear: {}}}
          Column: {at: [80, 0], size: [40, 1000], components: {Obstacle: {}}}
          Row: {at: [0, 110], size: [100, 40], components: {Obstacle: {}}})");
    // No Speed of 0 is given here, so the field gets time to come to rest before allocations are
    // counted.
    RunSeconds(2);
    const Transform& field = root->Find("Field")->GetTransform();
    // Had the field not given way, the count below would say nothing about a field that holds its
    // place.
    ASSERT_LT(field.LocalScale().x, 1) << "it has made room";

    // Finding room again would allocate for the obstacles and the moves that it tries.
    const std::size_t before = *bench::AllocationsOfThisThread();
    RunFrames(3);
    EXPECT_EQ(bench::AllocationsOfThisThread(), before);

    // And once something moves, it does find room again.
    root->Find("Column")->GetTransform().SetAnchoredPosition({400, 0});
    // The column now spans 380 to 420, clear of the field. The Row still reaches 10 into it, but a
    // move settles that, so the scale returns to exactly 1.
    RunSeconds(2);
    EXPECT_EQ(field.LocalScale().x, 1);
}

}  // namespace
}  // namespace test
