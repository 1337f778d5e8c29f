/*
 * Checks what the main screen reveals as new unit levels are found: gates that hide a feature
 * until its level, badges that mark a feature as new or recommended, and the bar that leads to the
 * next unit. Discover drives most of this by storing the level and then sending the event.
 * Features made by a test do not outlive a restart and are made again, while the visits paid to
 * them have to come back from the save. The last test calls the bar's formula directly, without a
 * game.
 */
#include "engine/anim/animator.h"
#include "engine/ui/controls/button.h"
#include "game/board/items/box_controller.h"
#include "game/board/items/unit_store.h"
#include "game/hud/next_unit/next_unit_level_progress_bar.h"
#include "game/model/events/game_events.h"
#include "support/game_test.h"
#include "support/pixels.h"

namespace test {
namespace {

class DiscoveryTest : public GameTest {
protected:
    void Discover(int level) {
        // Both levels are stored before the event goes out, so that a listener that reads the
        // economy finds the new one.
        CurrentEconomy().SetCurrentLastUnitLevelDiscovered(level);
        CurrentEconomy().SetLifetimeLastUnitLevelDiscovered(level);
        TavrinGame::Trigger(
            EventNewUnitLevelDiscovered{.UnitLevel = level, .GameMode = GameMode::Current()->Definition()});
        RunFrames(2);
    }

    Ref<SceneObject> MakeGate(std::string_view mode) {
        // Doubled braces come out of fmt as single ones; the mode goes into the one pair that is
        // left.
        return Make(fmt::format("{{base: hud/gated, components: {{HideUntilUnitDiscovered: {{RequiredLvl: 5, "
                                "UnlockMode: {}}}}}}}",
                                mode),
                    At("Screen/Hud"));
    }

    void MakeFeatures() {
        // Late is listed first but needs the higher level, so the order in which the badges come
        // cannot be that of the children.
        _features = Make(R"(
            components: {AlertHintGroup: {}}
            children:
              Late:
                base: hud/feature_button
                at: [100, 0]
                components: {HideUntilUnitDiscovered: {RequiredLvl: 4}, SimpleAlertHint: {UniqueID: late}}
              Early:
                base: hud/feature_button
                at: [-100, 0]
                components: {HideUntilUnitDiscovered: {RequiredLvl: 2}, SimpleAlertHint: {UniqueID: early}}
                children: {Label: {components: {Text: {Text: Auto}}}})",
                         At("Screen/Hud"));
        RunFrames(2);
    }

    // The names of the features whose badge of that kind shows.
    std::string Marked(std::string_view badge) const {
        // Names are joined with nothing between them, so two marked features would read LateEarly
        // and fail a check for a single name.
        std::string names;
        for (const Ref<SceneObject>& feature : _features->Children()) {
            if (feature->Find(badge)->IsActiveInHierarchy()) names += feature->Name();
        }
        return names;
    }

    void Visit(std::string_view feature) const { _features->Find(feature)->GetComponent<Button>()->Click(); }

    Ref<SceneObject> _features;
};

TEST_F(DiscoveryTest, AGateGoesByTheProgressOfTheModeThatItNames) {
    const std::array gates{MakeGate("ExclusiveToMainGameMode"), MakeGate("UnlockByMainGameMode"),
                           MakeGate("EachGameModeSeparately")};
    const auto shown = [&] {
        std::string marks;
        for (const Ref<SceneObject>& gate : gates) marks += gate->IsActiveSelf() ? '+' : '-';
        return marks;
    };
    Discover(4);
    EXPECT_EQ(shown(), "---");
    Discover(5);
    EXPECT_EQ(shown(), "+++");
    EXPECT_EQ(gates[0]->GetComponent<Animator>()->CurrentStateName(), "Appear");

    ChangeMode(OtherMode());
    // The first gate belongs to the main mode and hides here. The second goes by the main mode's
    // level 5 and stays. The third waits for this mode's own progress.
    EXPECT_EQ(shown(), "-+-");
    Discover(5);
    EXPECT_EQ(shown(), "-++");
    ChangeMode(GameMode::Main());
    EXPECT_EQ(shown(), "+++");
    // This gate was unlocked before, so it returns at rest instead of playing its appearance
    // again.
    EXPECT_EQ(gates[0]->GetComponent<Animator>()->CurrentStateName(), "Rest");
}

TEST_F(DiscoveryTest, FeaturesAreNewOneAtATimeAndRecommendedAfterHalfADayUnvisited) {
    MakeFeatures();
    Discover(4);
    RunSeconds(1);
    Screenshot();
    EXPECT_EQ(Marked("New"), "Early");
    Visit("Early");
    EXPECT_EQ(Marked("New"), "Late");
    // An hour between the two visits makes the features fall due at different times.
    _clock.Advance(3600);
    Visit("Late");
    EXPECT_EQ(Marked("New") + Marked("Highlight"), "");

    // The hours since the visits to Early and Late are 11 and 10, then 12.5 and 11.5, then 13.5
    // and 12.5. Half a day has passed for neither, then for Early, then for both; Early has had
    // its turn by then, so Late alone is marked.
    for (const auto& [hours, recommended] : {std::pair{10.0, ""}, {1.5, "Early"}, {1.0, "Late"}}) {
        _clock.Advance(hours * 3600);
        Restart();
        MakeFeatures();
        EXPECT_EQ(Marked("New"), "");
        EXPECT_EQ(Marked("Highlight"), recommended);
    }
}

TEST_F(DiscoveryTest, TheNextUnitBarFollowsTheBoardAndGoesWithTheLastUnit) {
    const auto grant = [this](int level) {
        GameMode::Current()->UnitStore()->GrantFreeUnit(level, BoxQuality::NoBox, Vec3(0));
        RunSeconds(1.5);
    };
    Discover(3);
    grant(3);
    // The table in the test below gives a lone best unit a progress of 0, so the label is not the
    // bare progress.
    EXPECT_TRUE(Shows("15%"));
    grant(2);
    EXPECT_TRUE(Shows("51%"));
    grant(3);
    Screenshot();
    EXPECT_TRUE(Shows("Merge!"));

    Discover(CurrentEconomy().GetMaxUnitLevel());
    // The highest unit has no next one to lead to, so after the restart there is no bar at all.
    Restart();
    EXPECT_FALSE(Scenes::FindComponent<NextUnitLevelProgressBar>());
}

TEST(NextUnitProgressTest, RunsFromOneOfTheBestUnitToTwo) {
    // A lone best unit stands at 0 and a pair at 1, and a third one adds nothing beyond that.
    // Lower units fill the way between: a 2 and a 1 beside the 3 give 4/7, about 0.57.
    const struct {
        std::vector<int> Board;
        int Best;
        float Progress;
    } cases[] = {
        {{}, 3, 0},
        {{3}, 3, 0},
        {{3, 3}, 3, 1},
        {{3, 3, 3}, 3, 1},
        {{3, 2, 1}, 3, 4.0f / 7},
        // From level 13 on, the lowest units count for a third.
        {{14, 2}, 14, 4.0f / 3 / 16380},
        {{14, 3}, 14, 4.0f / 16380},
    };
    for (const auto& c : cases) {
        // The last two cases expect about 0.00008 and 0.00024, so the tolerance must be far
        // smaller to tell them from each other and from 0.
        EXPECT_NEAR(NextUnitProgress(c.Board, c.Best), c.Progress, 1e-6) << testing::PrintToString(c.Board);
    }
}

}  // namespace
}  // namespace test
