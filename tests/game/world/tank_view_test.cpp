/*
 * Checks that a tank view builds itself from a skin definition and then plays firing, recoil,
 * rolling belts and explosion glows. The fixture defines small templates for the tower, weapons,
 * tracks and chassis, and fills one skin with them that the tests change as they need. ApplySkin
 * has to come first in each view test, as it fits the tower and the weapons and sets the firing
 * state that guns and belts follow. Shots go through PlayShootAnim instead, which sets triggers
 * and starts a delayed recoil, so those tests step the clock to see it.
 */
#include "game/world/views/tank_view.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/audio/sound.h"
#include "engine/audio/sound_clip.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "game/model/definitions/referenced_float.h"
#include "game/world/skins/mode_skins.h"
#include "support/engine_test.h"

namespace test {
namespace {

using namespace game;

// Two unlike paints, so a layer's colour tells whether it came from the chassis or from the part's
// own material.
constexpr Color Olive{0.4f, 0.5f, 0.2f};
constexpr Color Sand{0.9f, 0.8f, 0.5f};

// Makes a new sprite on each call. The tests compare sprites by pointer, so two pictures with the
// same pixels still count as different.
std::shared_ptr<Sprite> Picture() {
    return std::make_shared<Sprite>(std::make_shared<Texture>(Bitmap(2, 2, Color32{128, 128, 128, 255})),
                                    Rect(0, 0, 2, 2));
}

// A chassis with front and rear track places on both sides and none in the middle, a tower that winds up to shoot,
// and a weapon of each kind.
class TankViewTest : public EngineTest {
protected:
    TankViewTest() {
        Make("base: world/paint_materials");
        // The animators have one state and no transitions, so nothing uses up a trigger once it is
        // set, and a test can still read it afterwards.
        Define("tower", R"(
            components:
              TankTowerView: {ColorableParts: [{Targets: [Barrel]}]}
              Animator: {Parameters: {Shoot: trigger}, States: {Rest: {}}}
            children: {Barrel: {components: {Image: {}}}})");
        Define("gun", R"(
            components:
              FullAutoWeaponView: {WeaponAnimator: .}
              Animator: {Parameters: {IsFiring: false}, States: {Rest: {}}})");
        Define("cannon", R"(
            components:
              SingleShotWeaponView: {WeaponAnimator: .}
              Animator: {Parameters: {Shoot: trigger}, States: {Rest: {}}})");
        // Defined before the tank, which names it as the base of its four track places. The speed
        // of 50 sets the pace of the belt in the rolling test.
        Define("tracks", R"(
            components: {TankTracksView: {BeltOrWheels: Belt, Fender: Fender, FenderPaint: Fender/Paint,
                         AttachmentParent: Carried, TanksSpeed: {type: ReferencedFloat, Value: 50}}}
            children:
              Belt: {components: {Image: {}}}
              Fender: {components: {Image: {}}, children: {Paint: {components: {Image: {}}}}}
              Carried: {})");
        // Only the right-hand places set IsRightSide; everything else about the four tracks is
        // shared, so a difference between the sides must come from that flag.
        Define("tank", R"(
            components:
              TankView:
                Chassis: Chassis
                ChassisPaint: Paint
                ChassisPaintAnim: Paint
                FrontBumper: Bumper
                FrontBumperPaint: Bumper/Paint
                Exhaust: Exhaust
                ExhaustPaint: Exhaust/Paint
                TowerParent: Turret
                TracksFrontLeft: FL
                TracksFrontRight: FR
                TracksBackLeft: RL
                TracksBackRight: RR
            children:
              Chassis: {components: {Image: {}}}
              Paint: {components: {Image: {}, PaintAnim: {}}}
              Bumper: {components: {Image: {}}, children: {Paint: {components: {Image: {}}}}}
              Exhaust: {components: {Image: {}}, children: {Paint: {components: {Image: {}}}}}
              Turret: {}
              FL: {base: tracks}
              FR: {base: tracks, components: {TankTracksView: {IsRightSide: true}}}
              RL: {base: tracks}
              RR: {base: tracks, components: {TankTracksView: {IsRightSide: true}}})");
        // The skin refers to components inside the templates, so this has to follow the
        // definitions above.
        _tank.ChassisTemplate = Assets::FindTemplate("tank")->GetComponent<TankView>();
        _tank.ChassisMaterial.Color = Olive;
        _tank.Bumper = std::make_shared<TankBumperDefinition>();
        _tank.Bumper->MainSprite = Picture();
        _tank.BumperMaterial.Color = Sand;
        _tank.Exhaust = std::make_shared<TankExhaustDefinition>();
        _tank.Exhaust->MainSprite = Picture();
        // With its own material switched off, the exhaust has to borrow the chassis's olive.
        _tank.UseExhaustMaterial = false;
        _tank.TowerTemplate = Assets::FindTemplate("tower")->GetComponent<TankTowerView>();
        _tank.TowerSkin.ColorList = {{"", true, {Sand}}};
        // Four separate pictures, for two sides and two frames, so that a mix-up of side or frame
        // shows as the wrong pointer.
        _tracks->MainSprite = Picture();
        _tracks->OtherSideSprite = Picture();
        _tracks->AnimRollingSprite = Picture();
        _tracks->AnimRollingSpriteOtherSide = Picture();
        // The middle tracks are filled in too, although the chassis has no place for them, to show
        // that the definition alone does not give a tank a part.
        for (TankTracksSkin* skin : {&_tank.TracksFront, &_tank.TracksMiddle, &_tank.TracksRear})
            skin->Tracks = _tracks;
        _tank.TracksFront.AttachmentTemplate = Assets::FindTemplate("gun")->GetComponent<TankAttachmentView>();
        _tank.TracksRear.AttachmentTemplate = Assets::FindTemplate("cannon")->GetComponent<TankAttachmentView>();
        // The front skin keeps the default side setting, which arms both sides; this one leaves
        // the right rear place empty.
        _tank.TracksRear.AttachmentSide = TankAttachmentSides::LeftSideOnly;
    }

    Ref<TankView> View() { return Make("base: tank")->GetComponent<TankView>(); }
    // Takes a place's short name, such as FL, which must exist on the chassis, as the found object
    // is used unchecked.
    static Ref<TankTracksView> Tracks(const Ref<TankView>& view, const char* place) {
        return view->Object().Find(place)->GetComponent<TankTracksView>();
    }
    static const Image& Layer(const Ref<TankView>& view, const char* path) {
        return *view->Object().Find(path)->GetComponent<Image>();
    }
    // Needs a place that carries a weapon with an IsFiring parameter; an empty place has no
    // attachment to ask.
    static bool Fires(const Ref<TankView>& view, const char* place) {
        return Tracks(view, place)->Attachment()->GetComponent<Animator>()->GetBool("IsFiring");
    }
    // Reading also clears the trigger, so a second call answers only for shots made since the
    // first.
    static bool Shot(const Ref<Component>& part) {
        const Ref<Animator> animator = part->GetComponent<Animator>();
        const bool shot = animator->GetBool("Shoot");
        animator->ResetTrigger("Shoot");
        return shot;
    }

    // Both members are initialised before the constructor's body runs, so it can fill them in. The
    // tracks are shared by pointer, so all three track skins see the same pictures.
    std::shared_ptr<TankTracksDefinition> _tracks = std::make_shared<TankTracksDefinition>();
    TankSkinDefinition _tank;
};

TEST_F(TankViewTest, ATankIsPaintedAndArmedFromItsDefinition) {
    const Ref<TankView> view = View();
    // The flag is the firing state the tank starts with; false leaves it at rest.
    view->ApplySkin(_tank, false);
    EXPECT_EQ(Layer(view, "Paint").GetColor(), Olive);
    EXPECT_EQ(Layer(view, "Bumper").GetSprite(), _tank.Bumper->MainSprite);
    EXPECT_EQ(Layer(view, "Bumper").GetColor(), Color::White()) << "the base layer keeps the art's colours";
    EXPECT_EQ(Layer(view, "Bumper/Paint").GetColor(), Sand);
    EXPECT_EQ(Layer(view, "Exhaust/Paint").GetColor(), Olive) << "without a paint of its own, the chassis's";
    EXPECT_EQ(Layer(view, "FL/Fender/Paint").GetSprite(), nullptr) << "no fender, none shown";
    EXPECT_EQ(Layer(view, "FL/Belt").GetSprite(), _tracks->MainSprite);
    EXPECT_EQ(Layer(view, "FR/Belt").GetSprite(), _tracks->OtherSideSprite);
    ASSERT_TRUE(view->TowerView());
    EXPECT_EQ(view->TowerView()->Object().Find("Barrel")->GetComponent<Image>()->GetColor(), Sand);

    // The front tracks carry a gun on each side, the rear ones a cannon on the left only.
    for (const char* place : {"FL", "FR", "RL"}) EXPECT_TRUE(Tracks(view, place)->Attachment()) << place;
    EXPECT_FALSE(Tracks(view, "RR")->Attachment());
    EXPECT_TRUE(Tracks(view, "RL")->Attachment().As<SingleShotWeaponView>());

    // A skin of another kind changes nothing; the plain override shows a tank at rest.
    view->ApplySkin(PlaneSkinDefinition(), nullptr);
    EXPECT_TRUE(view->TowerView());
    // The cast picks the overload that takes any unit skin and a sprite. That one has no firing
    // flag, so the tank must come out at rest.
    view->ApplySkin(static_cast<const AUnitSkinDefinition&>(_tank), nullptr);
    EXPECT_FALSE(view->State().IsFiring());
}

TEST_F(TankViewTest, AFullAutomaticGunFiresWhileTheTankDoesAndAReskinLeavesNoOldWeaponListening) {
    const Ref<TankView> view = View();
    view->ApplySkin(_tank, true);
    EXPECT_TRUE(Fires(view, "FL"));
    EXPECT_TRUE(Fires(view, "FR"));
    // Only the state changes here. The guns hear of it through its signal, with no new skin
    // applied.
    view->State().SetIsFiring(false);
    EXPECT_FALSE(Fires(view, "FL"));

    // Kept so that the old gun can be followed after its place is cleared; the handle turns false
    // once the object is gone.
    const Ref<TankAttachmentView> oldGun = Tracks(view, "FL")->Attachment();
    TankSkinDefinition unarmed = _tank;
    unarmed.TracksFront.AttachmentTemplate = nullptr;
    view->ApplySkin(unarmed, false);
    // Checked before any frame runs, because the old guns still exist until then and could
    // otherwise answer a change of state. The rear cannon is still fitted, so this also shows that
    // it does not listen.
    EXPECT_FALSE(view->State().SignalFiringStateChanged.HasListeners()) << "the old guns stopped listening at once";
    RunFrames();
    EXPECT_FALSE(oldGun) << "gone, and without a pool destroyed";
    EXPECT_FALSE(Tracks(view, "FL")->Attachment());
}

TEST_F(TankViewTest, AShotPlaysTheTowerAndTheCannonAndRecoilsOnceTheTowerHasWoundUp) {
    const Ref<TankView> view = View();
    view->ApplySkin(_tank, true);
    const Ref<Component> cannon = Tracks(view, "RL")->Attachment();
    view->PlayShootAnim();
    EXPECT_TRUE(Shot(view->TowerView()));
    EXPECT_TRUE(Shot(cannon));
    // The recoil waits for the tower: nothing has moved at 0.2 seconds, and at 0.35 the tank is
    // well on its way.
    RunSeconds(0.2);
    EXPECT_EQ(view->GetTransform().LocalPosition(), Vec3(0)) << "still winding up";
    RunSeconds(0.15);
    const Vec3 pushed = view->GetTransform().LocalPosition();
    EXPECT_GT(glm::length(pushed), 10);
    // The dot product of two unit vectors is 1 only when they point the same way, so this checks
    // the direction whatever the distance.
    EXPECT_NEAR(glm::dot(glm::normalize(pushed), TankView::PunchDirection()), 1, 1e-3) << "along its direction";
    RunSeconds(1);
    EXPECT_NEAR(glm::length(view->GetTransform().LocalPosition()), 0, 1e-3) << "and back";

    // Rapid laps do not pile up recoils beyond five.
    for (int i = 0; i < 6; ++i) view->PlayShootAnim();
    // Six calls leave six tweens on the transform, and the seventh below adds none.
    EXPECT_EQ(CountTweens(view->GetTransform()), 6);
    view->PlayShootAnim();
    EXPECT_EQ(CountTweens(view->GetTransform()), 6);
    EXPECT_TRUE(Shot(view->TowerView())) << "the tower still fires";
    // A view coming back from a pool must not finish the recoils of its last use, so spawning
    // drops the tweens and puts the tank back at its origin.
    view->OnSpawned();
    EXPECT_EQ(CountTweens(view->GetTransform()), 0);
    EXPECT_EQ(view->GetTransform().LocalPosition(), Vec3(0));

    // Without a tower the shot only reaches the weapons.
    _tank.TowerTemplate = nullptr;
    view->ApplySkin(_tank, true);
    EXPECT_FALSE(view->TowerView());
    // Looked up again, since applying a skin may put another weapon in the place.
    const Ref<Component> newCannon = Tracks(view, "RL")->Attachment();
    view->PlayShootAnim();
    EXPECT_TRUE(Shot(newCannon));
}

TEST_F(TankViewTest, TheBeltRollsOnlyWhileTheTankFiresAndAtASpeed) {
    const Ref<TankView> view = View();
    const Ref<TankTracksView> left = Tracks(view, "FL");
    const Ref<TankTracksView> right = Tracks(view, "FR");
    view->ApplySkin(_tank, false);
    // No frame means that the belt is not rolling, and the picture set by the skin stays.
    EXPECT_EQ(left->BeltFrameAt(0), nullptr) << "at rest";

    view->ApplySkin(_tank, true);
    // 100 / 50: a new picture every two seconds.
    EXPECT_EQ(left->BeltFrameAt(1), _tracks->MainSprite);
    // The frame is the time over two seconds, rounded down: 3 gives frame 1, which is odd and
    // shows the second picture, while 1 and 5 give the even frames 0 and 2.
    EXPECT_EQ(left->BeltFrameAt(3), _tracks->AnimRollingSprite);
    EXPECT_EQ(right->BeltFrameAt(3), _tracks->AnimRollingSpriteOtherSide);
    EXPECT_EQ(left->BeltFrameAt(5), _tracks->MainSprite);
    // Far beyond the frames that 32 bits count, the belt still alternates.
    EXPECT_EQ(left->BeltFrameAt(2.0 * (1LL << 33) + 1), _tracks->MainSprite);
    // Half of this time is 2^33 + 1.5, so the frame is 2^33 + 1, an odd one. A float could not
    // hold such a time exactly, but a double does.
    EXPECT_EQ(left->BeltFrameAt(2.0 * ((1LL << 33) + 1) + 1), _tracks->AnimRollingSprite);

    // Puts a first picture on the belt, so that there is something to compare with later.
    RunFrames();
    const std::shared_ptr<Sprite> shown = left->BeltOrWheels()->GetSprite();
    // Just over one picture's two seconds. A wait of about four would come round to the same
    // picture and prove nothing.
    RunSeconds(2.1);
    EXPECT_NE(left->BeltOrWheels()->GetSprite(), shown) << "the frame update shows it";

    // Tracks without a second picture roll the template's pair (here none), not those of the tank before.
    auto still = std::make_shared<TankTracksDefinition>();
    still->MainSprite = Picture();
    _tank.TracksFront.Tracks = still;
    view->ApplySkin(_tank, true);
    EXPECT_EQ(left->BeltFrameAt(3), nullptr);

    // The time for one picture is an interval over a speed, so a zero in either would divide by
    // zero or give pictures that last no time. Both variants must stand still instead.
    Define("no_speed",
           "{base: tank, children: {FL: {components: {TankTracksView: {TanksSpeed: {type: ReferencedFloat, Value: "
           "0}}}}}}");
    Define("no_interval", "{base: tank, children: {FL: {components: {TankTracksView: {SpinInterval: 0}}}}}");
    for (const char* kind : {"no_speed", "no_interval"}) {
        const Ref<TankView> other = Make(fmt::format("base: {}", kind))->GetComponent<TankView>();
        other->ApplySkin(_tank, true);
        EXPECT_EQ(Tracks(other, "FL")->BeltFrameAt(3), nullptr) << kind;
    }
}

TEST_F(TankViewTest, ATankHasTheSinglePartsItIsGivenAndTracksOnlyWhereItsChassisHasPlaces) {
    // No chassis, no parts: this shows which answers need nothing from the definition.
    const TankSkinDefinition bare;
    const std::vector<std::tuple<TankPartType, bool, bool>> cases = {
        // part, on the tank of the fixture, on a bare tank
        {TankPartType::Any, true, true},
        {TankPartType::Undefined, true, true},
        {TankPartType::Bumper, true, false},
        {TankPartType::Exhaust, true, false},
        {TankPartType::Tower, true, false},
        {TankPartType::TracksFL, true, false},
        {TankPartType::TracksFR, true, false},
        // The chassis has no middle places, though the definition fills the middle tracks in.
        {TankPartType::TracksML, false, false},
        {TankPartType::TracksMR, false, false},
        {TankPartType::TracksRL, true, false},
        {TankPartType::TracksRR, true, false},
        {static_cast<TankPartType>(3), false, false},
        {static_cast<TankPartType>(512), false, false},
    };
    for (const auto& [part, onTank, onBare] : cases) {
        EXPECT_EQ(_tank.HasPart(part), onTank) << static_cast<int>(part);
        EXPECT_EQ(bare.HasPart(part), onBare) << static_cast<int>(part);
    }
    // The chassis still has its rear places, so a part needs both a place and tracks to fill it.
    _tank.TracksRear.Tracks = nullptr;
    EXPECT_FALSE(_tank.HasPart(TankPartType::TracksRL));

    const TanksGameModeSkin skin;
    // The slot and the track use the same chassis template; a skin that is not a tank's gets none.
    EXPECT_EQ(skin.GetUnitTemplateInSlot(_tank), Assets::FindTemplate("tank"));
    EXPECT_EQ(skin.GetUnitTemplateOnTrack(_tank), Assets::FindTemplate("tank"));
    EXPECT_FALSE(skin.GetUnitTemplateInSlot(PlaneSkinDefinition()));
}

TEST_F(TankViewTest, TheTowersClipFlashesEveryGlowWithOneSound) {
    std::vector<const SoundClip*> played;
    // Counts the sounds as they are played, whichever object asks for them.
    Sound::OnPlayed.Add(this, [&](const SoundClip& clip) { played.push_back(&clip); });
    ExplosionGlow::TriggerAllExplosions();
    EXPECT_TRUE(played.empty()) << "no glow, no sound";

    const std::string glow = R"(
        components:
          ExplosionGlow: {Animator: ., ExplosionAudio: sounds/tank_explosion.sox}
          Animator: {Parameters: {TriggerExplosion: trigger}, States: {Rest: {}}})";
    // Both glows carry a clip of their own, so a sound for each glow would show as two.
    const Ref<SceneObject> first = Make(glow);
    const Ref<SceneObject> second = Make(glow);
    const Ref<TankView> view = View();
    view->ApplySkin(_tank, true);
    view->TowerView()->TriggerNuclearExplosion();
    for (const Ref<SceneObject>& each : {first, second}) {
        EXPECT_TRUE(each->GetComponent<Animator>()->GetBool("TriggerExplosion"));
    }
    EXPECT_EQ(played.size(), 1);

    // Destruction is finished in the next frame, hence the frame before the count. The glow that
    // is left must still be able to sound, which brings the total to two.
    first->Destroy();
    RunFrames();
    EXPECT_EQ(ExplosionGlow::LiveCount(), 1);
    ExplosionGlow::TriggerAllExplosions();
    EXPECT_EQ(played.size(), 2);
}

}  // namespace
}  // namespace test
