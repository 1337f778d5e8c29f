/*
 * Checks scenery that fills a moving rectangle with pieces, and the bumps that shake a tank as the
 * track moves. MakeScenery builds either kind of scenery from a skin written in YAML; tests then
 * let time run and look at the active pieces again and again, since the choice of pieces varies.
 * The content check is tested on skins built in code.
 */
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/board/cells/slot_manager.h"
#include "game/world/scenery/procedural_scenery.h"
#include "game/world/scenery/procedural_skins.h"
#include "support/track_test.h"

namespace test {
namespace {

class ProceduralSceneryTest : public EngineTest {
protected:
    // In a rectangle of 1000 x 400, at 600 a second.
    Ref<AProceduralScenery> MakeScenery(std::string_view type, std::string_view skin) {
        // A dot refers to the object itself, so the piece's image and the scenery's visible
        // rectangle are their own objects.
        Define("piece", "{components: {Image: {}, ProceduralStripSection: {Image: .}}}");
        const auto yaml = fmt::format(R"({{size: [1000, 400], components: {{{}: {{
            Template: /piece, VisibleRect: ., SpeedSource: {{type: ReferencedFloat, Value: 600}}, Skin: {}}}}}}})",
                                      type, skin);
        return Make(yaml)->GetComponent<AProceduralScenery>();
    }

    static bool Is(const ProceduralStripSection& piece, const std::string& picture) {
        return piece.GetComponent<Image>()->GetSprite() == Assets::Load<Sprite>("modes/cars/art/" + picture);
    }
};

TEST_F(ProceduralSceneryTest, AStripJoinsMatchingEdgesAndLeavesGapsAtFreeOnes) {
    // Only a rock fits to the left of a pond.
    const auto strip = MakeScenery("ProceduralStripController", R"({Sections: [
        {Texture: modes/cars/art/pond.svg, LeftEdgeCompatibilityGroup: 5},
        {Texture: modes/cars/art/rock.svg, RightEdgeCompatibilityGroup: 5},
        {Texture: modes/cars/art/bush.svg}]})");
    int joins = 0;
    for (int second = 0; second < 30; ++second) {
        RunSeconds(1);
        const auto& pieces = strip->ActivePieces();
        // Pieces are ordered from right to left. The front one has not yet left past 1000, and the
        // back one still waits wholly outside at 0 or less, so no hole appears where pieces enter.
        EXPECT_LE(pieces.front()->LeftEdgePosition(), 1000);
        EXPECT_LE(pieces.back()->RightEdgePosition(), 0);
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            const bool joined = Is(*pieces[i - 1], "pond.svg");
            joins += joined;
            // Compared both ways: a pond is followed by a rock, and a rock follows nothing but a
            // pond.
            EXPECT_EQ(Is(*pieces[i], "rock.svg"), joined);
            const float gap = pieces[i - 1]->LeftEdgePosition() - pieces[i]->RightEdgePosition();
            // Joined edges touch; free ones lie 100 to 500 apart, written as 300 give or take 200,
            // with 0.01 for rounding.
            EXPECT_NEAR(gap, joined ? 0 : 300, joined ? 0.01 : 200.01);
        }
    }
    // Without a single join the checks above would never have tried matching edges.
    EXPECT_GT(joins, 0);
    EXPECT_LT(strip->Object().ChildCount(), 10) << "pieces are used again";
}

TEST_F(ProceduralSceneryTest, TheContentCheckRefusesSceneryThatWouldNeverBeDoneFilling) {
    const auto rock = Assets::Load<Sprite>("modes/cars/art/rock.svg");
    // A copy, so that the loaded rock keeps its width.
    auto flat = std::make_shared<Sprite>(*rock);
    flat->Size.x = 0;
    const auto strip = [&](std::shared_ptr<Sprite> texture, MinMaxPair gap) {
        ProceduralTextureStripSkin skin;
        skin.Sections = {{.Texture = std::move(texture)}};
        skin.GapSize = gap;
        return skin;
    };
    EXPECT_NO_THROW(strip(rock, {0, 0}).Check());
    EXPECT_THROW(strip(flat, {100, 500}).Check(), CheckError) << "a section that takes no room";
    EXPECT_THROW(strip(rock, {-1, 5}).Check(), CheckError);

    // A gap of 0 passes for a strip, where the section's own width still moves the filling on, but
    // not inside a cluster. Between clusters the upper end is refused when it is negative.
    const struct {
        MinMaxPair Inside, Between;
        bool Sound;
    } scatters[] = {{{10, 30}, {20, 100}, true}, {{0, 10}, {20, 100}, false}, {{10, 30}, {5, -5}, false}};
    for (const auto& [inside, between, sound] : scatters) {
        ProceduralScatterSkin skin;
        skin.SpritesWithChances = {{.Sprite = rock}};
        skin.GapSizeInsideCluster = inside;
        skin.GapSizeBetweenClusters = between;
        if (sound) {
            EXPECT_NO_THROW(skin.Check());
        } else {
            EXPECT_THROW(skin.Check(), CheckError) << inside.Min << " " << between.Max;
        }
    }
}

TEST_F(ProceduralSceneryTest, AScatterKeepsToItsRectangleAndItsChances) {
    const auto scatter = MakeScenery("ProceduralScatterController", R"({SpritesWithChances: [
        {Sprite: modes/cars/art/leaf.svg}, {Sprite: modes/cars/art/petal.svg, Chance: 3},
        {Sprite: modes/cars/art/rock.svg, Chance: 0}]})");
    double seen = 0;
    double petals = 0;
    for (int look = 0; look < 20; ++look) {
        // Two seconds move the scenery by 1200, more than the width of 1000, so successive looks
        // count mostly new pieces.
        RunSeconds(2);
        for (const auto& piece : scatter->ActivePieces()) {
            // Positions are measured from the centre of a rectangle 400 high.
            EXPECT_LE(std::abs(piece->GetTransform().LocalPosition().y), 200);
            EXPECT_FALSE(Is(*piece, "rock.svg"));
            petals += Is(*piece, "petal.svg");
            ++seen;
        }
    }
    // A sprite without a chance weighs 1, so petals make up 3 / (1 + 3) = 0.75 of the pieces. The
    // margin allows for random choice.
    EXPECT_NEAR(petals / seen, 0.75, 0.06);
    EXPECT_LT(scatter->Object().ChildCount(), 70);
}

using SceneryTest = TrackTest;

TEST_F(SceneryTest, BumpsFollowTheTracksSpeedAndLeaveOtherMovementAlone) {
    ASSERT_TRUE(RunUntil([] { return !GameMode::Current()->SlotManager()->IsTransitionInProgress(); }));
    Transform& tank = Make(R"(
        components:
          FakeTerrainBumpsAnimator:
            Root: .
            TargetTransform: .
            TerrainBumpsCurve: {0: 0, 2: 2}
            SpeedSource: {type: TanksSpeed, BaseSpeed: {type: ReferencedFloat, Value: 1}}
    )")
                          ->GetTransform();
    RunSeconds(1);
    EXPECT_NEAR(tank.AnchoredPosition().y, 5, 0.2);

    // Moves the tank from outside, as other code might. The animator has to add its change to the
    // position and not overwrite it.
    tank.SetAnchoredPosition(tank.AnchoredPosition() + Vec2(0, 100));
    Area().ActivateDoubleSpeed(100);
    RunSeconds(0.75);
    // At double speed 0.75 s counts as 1.5, which brings the curve to 2.5. It repeats after 2,
    // leaving 0.5, and at 5 units of height per unit of curve that is 2.5 on top of the 100.
    EXPECT_NEAR(tank.AnchoredPosition().y, 102.5, 0.2);
}

}  // namespace
}  // namespace test
