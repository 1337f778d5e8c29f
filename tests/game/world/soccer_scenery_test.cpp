/*
 * Checks soccer scenery in three parts: the goal's geometry and random shot targets, the ball's
 * flight with its shadow and roll, and the puppet rig's dressing. Each fixture builds a small
 * scene from text, and the tests then set values or run the clock and read back transforms,
 * colours and callbacks. A shot target joins the first two parts: the goal hands out a ground
 * point, a height and a bounce point, and the ball flies to the first two and rolls to the third.
 * Time only passes in RunSeconds and RunFrames, so the order of those calls is part of each test.
 */
#include <cmath>

#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/scene/circle_collider.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "game/world/scenery/soccer_scenery.h"
#include "game/world/skins/figure_skin_definitions.h"
#include "game/world/views/figure_views.h"
#include "support/engine_test.h"

namespace test {
namespace {

using namespace game;

// A goal whose mouth is 100 wide and 50 high at z = 0, with its back net 40 further up the screen and 20 narrower.
class SoccerGoalTest : public EngineTest {
protected:
    Ref<SceneObject> _object = Make(R"(
        components:
          SoccerGoal:
            Extents:
              FrontBottomLeft: C/FBL
              FrontBottomRight: C/FBR
              FrontTopLeft: C/FTL
              FrontTopRight: C/FTR
              BackBottomLeft: C/BBL
              BackBottomRight: C/BBR
              BackTopLeft: C/BTL
              BackTopRight: C/BTR
        children:
          C:
            children:
              FBL: {at: [0, 0]}
              FBR: {at: [100, 0]}
              FTL: {at: [0, 50]}
              FTR: {at: [100, 50]}
              BBL: {at: [10, 40]}
              BBR: {at: [90, 40]}
              BTL: {at: [10, 90]}
              BTR: {at: [90, 90]}
    )");
    Ref<SoccerGoal> _goal = _object->GetComponent<SoccerGoal>();
};

TEST_F(SoccerGoalTest, PointsRunAcrossUpAndFromTheBackNetToTheMouth) {
    struct Case {
        Vec3 Shares;
        Vec3 Expected;
    };
    // The shares run across, up, and from the back (0) to the mouth (1). For three halves, the
    // middle of the mouth is (50, 25) and the middle of the back is (50, 65), which average to
    // (50, 45).
    for (const auto& [shares, expected] : {
             Case{{0, 0, 1}, {0, 0, 0}},
             Case{{1, 1, 1}, {100, 50, 0}},
             Case{{0, 0, 0}, {10, 40, 0}},
             Case{{1, 1, 0}, {90, 90, 0}},
             Case{{0.5f, 0.5f, 0.5f}, {50, 45, 0}},
             // Shares outside the box are clamped to its faces.
             Case{{2, -1, 3}, {100, 0, 0}},
         }) {
        const Vec3 point = _goal->Extents.GetPoint(shares);
        EXPECT_NEAR(point.x, expected.x, 1e-3) << shares.x << " " << shares.y << " " << shares.z;
        EXPECT_NEAR(point.y, expected.y, 1e-3) << shares.x << " " << shares.y << " " << shares.z;
    }
}

TEST_F(SoccerGoalTest, MostShotsFindTheNetSomeTheSideAndAFewTheBar) {
    // A fixed seed makes the tally below repeat from run to run, so the tolerances cannot fail by
    // chance on some later run.
    Random::Shared() = Random(5);
    int net = 0, side = 0, bar = 0;
    // A hundred times the 65 parts of the odds, so about 5000 shots are due in the net, 1000 on
    // the side and 500 on the bar.
    constexpr int Shots = 6500;
    for (int i = 0; i < Shots; ++i) {
        const ShotTarget target = _goal->GetRandomTarget();
        // The hit stands over its ground point, and the ball rolls away on the ground.
        const Vec3 hit = target.GroundCoordinates + Vec3(0, target.VerticalOffset, 0);
        EXPECT_GE(target.VerticalOffset, -1e-3);
        // The ball has to come to rest between the goal line at y = 0 and the foot of the back net
        // at y = 40.
        EXPECT_GE(target.BounceCoordinates.y, -1e-3);
        EXPECT_LE(target.BounceCoordinates.y, 40 + 1e-3);
        // The bar is tested first because its flag is explicit; the other two kinds are told apart
        // only by where the ground point lies.
        if (target.IsBarHit) {
            ++bar;
            EXPECT_NEAR(hit.y, 50, 1e-3) << "the crossbar is at the top of the mouth";
        } else if (std::abs(target.GroundCoordinates.x - Lerp(0.0f, 10.0f, target.GroundCoordinates.y / 40)) < 1e-3) {
            // The foot of the left side net runs from (0, 0) to (10, 40), so a hit at y = 20 must
            // have x = 5. A hit on the right side would fall through to the back net's check and
            // fail there unless its y were 40.
            ++side;
        } else {
            ++net;
            EXPECT_NEAR(target.GroundCoordinates.y, 40, 1e-3) << "on the back net";
        }
    }
    // A tolerance of 0.02 is 130 shots out of 6500, nearly four standard deviations for the net,
    // yet narrow enough to notice a changed weight.
    EXPECT_NEAR(net / double(Shots), 50 / 65.0, 0.02);
    EXPECT_NEAR(side / double(Shots), 10 / 65.0, 0.02);
    EXPECT_NEAR(bar / double(Shots), 5 / 65.0, 0.015);
}

class BallTest : public EngineTest {
protected:
    // Root travels over the ground, Offset lifts the ball above it and Ball only turns. The shadow
    // is a sibling of Offset, so it stays on the ground and has to read the height from there.
    Ref<SceneObject> _object = Make(R"(
            components:
              ShotOnGoal: {BallCanvasGroup: ., BallRootTransform: Root, BallOffsetTransform: Root/Offset}
              CanvasGroup: {}
            children:
              Root:
                children:
                  Shadow: {components: {BallShadowController: {Ball: ../Offset}}}
                  Offset:
                    children:
                      Ball: {components: {CircleCollider2D: {Radius: 5}, BallRotator: {Collider2D: .}}}
        )");
    Ref<ShotOnGoal> _shot = _object->GetComponent<ShotOnGoal>();
    Transform& _root = _object->Find("Root")->GetTransform();
    Transform& _offset = _object->Find("Root/Offset")->GetTransform();
    Transform& _shadow = _object->Find("Root/Shadow")->GetTransform();
    Transform& _ball = _object->Find("Root/Offset/Ball")->GetTransform();
};

TEST_F(BallTest, FliesOntoTheHitRollsAwayWaitsAndFades) {
    std::vector<bool> hits;
    int finished = 0;
    // The hit is 30 along the ground and 40 up, and the bounce point lies 10 back from it, so
    // flight and roll can be told apart by x alone.
    _shot->Shoot(
        {0, 0, 0}, {.GroundCoordinates = {30, 0, 0}, .BounceCoordinates = {20, 0, 0}, .VerticalOffset = 40},
        [&](bool isBarHit) { hits.push_back(isBarHit); }, [&](ShotOnGoal&) { ++finished; });

    // Half of the three-second flight: 1.5 seconds at 10 a second gives x = 15.
    RunSeconds(1.5);
    EXPECT_NEAR(_root.Position().x, 15, 0.5) << "over the ground at an even pace";
    EXPECT_GT(_offset.AnchoredPosition().y, 20) << "and high in its arc";
    // The clock is now at 3.05, just past the hit. The ball has hardly begun to drop, so a height
    // within 0.5 of 40 still holds.
    RunSeconds(1.55);
    EXPECT_EQ(hits, std::vector<bool>{false}) << "30 units at 10 a second";
    EXPECT_NEAR(_offset.AnchoredPosition().y, 40, 0.5);

    RunSeconds(2);
    EXPECT_NEAR(_root.Position().x, 20, 0.1);
    EXPECT_NEAR(_offset.AnchoredPosition().y, 0, 0.1);
    // Held by reference, so each later check reads the alpha of that moment.
    const float& alpha = _object->GetComponent<CanvasGroup>()->Alpha;
    // The clock reaches 6.45 here, then 6.75 and 7.05. The fade must therefore start after the
    // first of these, be under way at the second and have reported its end by the third.
    RunSeconds(1.4);
    EXPECT_EQ(alpha, 1) << "it lies still for a moment";
    RunSeconds(0.3);
    EXPECT_GT(alpha, 0);
    EXPECT_LT(alpha, 1);
    EXPECT_EQ(finished, 0);
    RunSeconds(0.3);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(hits.size(), 1u);
}

// A speed of 0 would make the flight endless; the content check refuses it, and the code keeps to the least speed.
TEST_F(BallTest, NoSpeedRadiusOrHeightOfZeroDividesByZero) {
    _shot->ShotSpeed = 0;
    EXPECT_ANY_THROW(_shot->Check());
    int hits = 0;
    // The ground distance is tiny but not zero, so even at the least speed the hit must come
    // within half a second.
    _shot->Shoot({0, 0, 0}, {.GroundCoordinates = {0.001f, 0, 0}}, [&](bool) { ++hits; }, [](ShotOnGoal&) {});
    RunSeconds(0.5);
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(std::isfinite(_root.Position().x));

    const Ref<BallShadowController> shadow = _shadow.GetComponent<BallShadowController>();
    shadow->MaxBallHeight = 0;
    EXPECT_ANY_THROW(shadow->Check());
    // A height above zero with a maximum of zero would divide 10 by 0; the shadow has to vanish
    // instead, on all three axes.
    _offset.SetAnchoredPosition({0, 10});
    RunFrames();
    EXPECT_EQ(_shadow.LocalScale(), Vec3(0));

    const Ref<CircleCollider2D> collider = _ball.GetComponent<CircleCollider2D>();
    collider->Radius = 0;
    EXPECT_ANY_THROW(collider->Check());
    // The roll is distance over radius, so the ball has to move for the zero radius to matter. A
    // single bad angle would spoil the rotation for good, hence the look at both the angles and
    // the quaternion.
    _root.SetPosition({5, 0, 0});
    RunFrames();
    EXPECT_TRUE(std::isfinite(_ball.LocalEulerAngles().z));
    EXPECT_TRUE(std::isfinite(glm::eulerAngles(_ball.LocalRotation()).z));
}

TEST_F(BallTest, TheShadowShrinksAsTheBallRises) {
    // The scale is 1 - height / 267, so 133.5 gives a half. At 300 the formula would go below zero
    // and mirror the shadow, so it is held at 0.
    for (const auto& [height, scale] : {std::pair{0.0f, 1.0f}, {133.5f, 0.5f}, {267.0f, 0.0f}, {300.0f, 0.0f}}) {
        _offset.SetAnchoredPosition({0, height});
        RunFrames();
        EXPECT_NEAR(_shadow.LocalScale().x, scale, 1e-4) << height;
        EXPECT_EQ(_shadow.LocalScale().x, _shadow.LocalScale().y);
    }
}

TEST_F(BallTest, TheBallRollsAsFarAsItMovesAndStartsAfreshWhenShotAgain) {
    // One frame before the move settles the place from which the roll is measured.
    RunFrames();
    const auto roll = [&] { return glm::degrees(glm::eulerAngles(_ball.LocalRotation()).z); };

    // A quarter of its circumference to the right turns it a quarter clockwise.
    _root.SetPosition({2 * 3.14159265f * 5 / 4, 0, 0});
    // The circumference is 2 * pi * 5, about 31.4, so a quarter is about 7.85 to the right.
    // Clockwise is negative about z, hence -90.
    RunFrames();
    EXPECT_NEAR(roll(), -90, 0.1);

    // A ball taken from its pool far from where it last stopped does not spin on its first frame.
    _object->SetActive(false);
    // Neither this jump nor the one in Shoot may count as rolling. From the last stop to x = -400
    // is over 400 units, which at radius 5 would be thousands of degrees, so the angle must stay
    // at the -90 it had.
    _root.SetPosition({900, 300, 0});
    _object->SetActive(true);
    _shot->Shoot({-400, 50, 0}, {.GroundCoordinates = {-400, 50, 0}}, [](bool) {}, [](ShotOnGoal&) {});
    RunFrames();
    EXPECT_NEAR(roll(), -90, 0.1);
}

class PuppetViewTest : public EngineTest {
protected:
    // Gloves, details and the number hang under the part they belong to, so they move with it and
    // can be hidden without hiding it.
    Ref<SceneObject> _object = Make(R"(
        components:
          PuppetView:
            Head: Head
            Hands: [HandLeft, HandRight]
            Body: Body
            BodyDetail: Body/Detail
            LevelNumber: Body/Number
            Sleeves: [SleeveLeft, SleeveRight]
            SleeveDetails: [SleeveLeft/Detail, SleeveRight/Detail]
            Gloves: [HandLeft/Glove, HandRight/Glove]
        children:
          Head: {components: {Image: {}}}
          HandLeft: {components: {Image: {}}, children: {Glove: {components: {Image: {}}}}}
          HandRight: {components: {Image: {}}, children: {Glove: {components: {Image: {}}}}}
          Body: {components: {Image: {}}, children: {Detail: {components: {Image: {}}}, Number: {components: {Text: {}}}}}
          SleeveLeft: {components: {Image: {}}, children: {Detail: {components: {Image: {}}}}}
          SleeveRight: {components: {Image: {}}, children: {Detail: {components: {Image: {}}}}}
    )");
    Ref<PuppetView> _view = _object->GetComponent<PuppetView>();

    Image& ImageAt(std::string_view path) const { return *_object->Find(path)->GetComponent<Image>(); }
    // Reads the part's own switch and not its parents', so a hidden parent cannot pass for a
    // hidden part.
    bool IsShown(std::string_view path) const { return _object->Find(path)->IsActiveSelf(); }

    // One empty sprite serves every part, since the tests look only at colours and at which parts
    // are shown. Clearing a sprite in the result is how a test makes a plainer kit.
    static PuppetSkinDefinition FullKit() {
        const auto sprite = std::make_shared<Sprite>();
        PuppetSkinDefinition kit;
        kit.Number = 12;
        kit.HeadSprite = kit.HandSprite = kit.JerseySprite = kit.JerseyDetailSprite = sprite;
        kit.SleeveDetailSprite = kit.GloveSprite = sprite;
        kit.JerseyColor.Color = Color(1, 0, 0);
        kit.JerseyDetailColor.Color = Color(1, 1, 1);
        kit.SleeveDetailColor.Color = Color(0, 0, 1);
        kit.GloveColor.Color = Color(1, 0.8f, 0);
        kit.NumberColor = Color(1, 0.8f, 0);
        return kit;
    }
};

TEST_F(PuppetViewTest, DressesTheRigInTheKitAndWritesTheNumber) {
    _view->ApplySkin(FullKit(), nullptr);
    EXPECT_EQ(ImageAt("Body").GetColor(), Color(1, 0, 0));
    EXPECT_EQ(ImageAt("SleeveRight").GetColor(), Color(1, 0, 0)) << "sleeves take the jersey's paint";
    EXPECT_EQ(ImageAt("Body/Detail").GetColor(), Color(1, 1, 1));
    EXPECT_EQ(ImageAt("SleeveLeft/Detail").GetColor(), Color(0, 0, 1));
    EXPECT_EQ(ImageAt("HandLeft/Glove").GetColor(), Color(1, 0.8f, 0));
    EXPECT_EQ(ImageAt("HandRight").GetColor(), Color::White()) << "hands and head keep their own colours";
    const Text& number = *_object->Find("Body/Number")->GetComponent<Text>();
    EXPECT_EQ(number.GetText(), "12");
    EXPECT_EQ(number.GetColor(), Color(1, 0.8f, 0));

    // A plainer kit hides what it lacks; another kind of unit changes nothing.
    PuppetSkinDefinition plain = FullKit();
    // The same rig is dressed again, so the parts that the full kit showed must be switched off,
    // not merely left alone.
    plain.JerseyDetailSprite = plain.SleeveDetailSprite = plain.GloveSprite = nullptr;
    _view->ApplySkin(plain, nullptr);
    _view->ApplySkin(AnimalSkinDefinition{}, nullptr);
    for (const char* part :
         {"Body/Detail", "SleeveLeft/Detail", "SleeveRight/Detail", "HandLeft/Glove", "HandRight/Glove"}) {
        EXPECT_FALSE(IsShown(part)) << part;
    }
    // Parts whose sprites the plain kit still has stay shown, also after the animal skin.
    EXPECT_TRUE(IsShown("Body") && IsShown("HandLeft") && IsShown("Head"));
}

}  // namespace
}  // namespace test
