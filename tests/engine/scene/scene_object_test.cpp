/*
 * Exercises scene objects from waking to unloading: hook order, reparenting, anchored layout,
 * look-ups, cloning and whole scenes. Most trees are built from short texts by Make, and scripted
 * components write each hook they get into a shared trace. Take returns the trace and empties it,
 * so each comparison covers only what happened since the last one.
 */
#include "engine/core/fields.h"
#include "engine/platform/application.h"
#include "support/engine_test.h"
#include "support/scripted.h"

namespace test {
namespace {

using ::testing::ElementsAre;

// Has no tie to Component, so a look-up or a Ref by this type has to work through the interface
// alone.
class IPointing {
public:
    virtual ~IPointing() = default;
};

// Holds a reference by concrete type, a list by interface and a plain number, so that loading and
// cloning can be checked on each.
class Signpost : public Component, public IPointing {
public:
    // The names given here are the keys that the scene texts in these tests use.
    void Describe(Fields& f) override { f("Inside", Inside)("Others", Others)("Number", Number); }

    Ref<Transform> Inside;
    std::vector<Ref<IPointing>> Others;
    int Number = 1;
};
REGISTER_TYPE(Signpost);

class SceneObjectTest : public EngineTest {
protected:
    const std::shared_ptr<Trace> _trace = std::make_shared<Trace>();
};

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

// Names end in a dot because the trace puts the object's name right before the hook's.
TEST_F(SceneObjectTest, AnInactiveTreeWakesWhenActivatedAndADisabledComponentOnlyWakes) {
    const Ref<SceneObject> parent = Make("{name: P., active: false, children: {C.: {}}}");
    AddScripted(*parent, _trace);
    const Ref<Scripted> child = AddScripted(parent->Child(0), _trace);
    child->SetEnabled(false);
    RunFrames();
    // An inactive tree gets no hook at all, not even Awake.
    EXPECT_EQ(_trace->Take(), "");

    parent->SetActive(true);
    // The parent is woken and enabled before the child wakes. The child is active but its
    // component is disabled, so it gets Awake and nothing more.
    EXPECT_EQ(_trace->Take(), "P.Awake P.OnEnable C.Awake");
    child->SetEnabled(true);
    RunFrames();
    EXPECT_EQ(_trace->Take(), "C.OnEnable P.Start C.Start P.Update C.Update P.LateUpdate C.LateUpdate");

    parent->SetActive(false);
    // Switching the parent off leaves the child's own flags alone, which is how the child comes
    // back with the parent. Start is not repeated then.
    EXPECT_TRUE(child->IsEnabled() && child->Object().IsActiveSelf());
    parent->SetActive(true);
    RunFrames();
    EXPECT_EQ(_trace->Take(),
              "P.OnDisable C.OnDisable P.OnEnable C.OnEnable P.Update C.Update P.LateUpdate C.LateUpdate");
}

// Each OnEnable is matched by one OnDisable even when the switch comes from within a hook. In the
// last case Update turns the object off and OnDisable turns it on again, so LateUpdate still comes
// in the same frame, without a second Start.
TEST_F(SceneObjectTest, HooksStayPairedWhenAnObjectSwitchesItselfOffAndOn) {
    const auto off = [](Scripted& self) { self.Object().SetActive(false); };
    const auto on = [](Scripted& self) { self.Object().SetActive(true); };
    const std::pair<Scripted::Script, std::string> cases[] = {
        {{{"Awake", off}}, "Awake"},
        {{{"OnEnable", off}}, "Awake OnEnable OnDisable"},
        {{{"OnEnable", off}, {"OnDisable", on}}, "Awake OnEnable OnDisable OnEnable Start Update LateUpdate"},
        {{{"Update", off}, {"OnDisable", on}}, "Awake OnEnable Start Update OnDisable OnEnable LateUpdate"},
    };
    for (const auto& [script, expected] : cases) {
        const Ref<SceneObject> object = SceneObject::Create("");
        AddScripted(*object, _trace, script);
        RunFrames();
        EXPECT_EQ(_trace->Take(), expected);
        object->DestroyNow();
        // Destroying the object adds its last hooks to the trace, which must not leak into the
        // next case.
        _trace->Take();
    }
}

TEST_F(SceneObjectTest, AnExceptionInAHookIsLoggedWithThePathAndTheFrameGoesOn) {
    const Ref<SceneObject> root = Make("{name: Hud, children: {Coins: {}}}");
    // Reaching through an empty Ref throws, which stands in for any faulty hook.
    AddScripted(root->Child(0), _trace, {{"Update", [](Scripted&) { Ref<Signpost>()->Number++; }}});
    RunFrames();
    ExpectError("Hud/Coins:Scripted: Used an empty Ref<Signpost>");
    // The component that threw in Update still gets its LateUpdate in the same frame.
    EXPECT_THAT(_trace->Take(), testing::EndsWith("CoinsLateUpdate"));
}

TEST_F(SceneObjectTest, QuittingTakesTheFocusAndPausesFirst) {
    AddScripted(*SceneObject::Create(""), _trace);
    Application::AfterPauseChanged.Add(this, [&] { _trace->Note("(after)"); });
    _trace->Take();
    Application::SetPaused(true);
    Application::SetPaused(false);
    Application::Quit();
    // Pausing gives "Blur Pause (after)" and resuming "Resume (after) Focus", the mirror image.
    // Quitting goes through the whole pause before Quit itself.
    EXPECT_EQ(_trace->Take(), "Blur Pause (after) Resume (after) Focus Blur Pause (after) Quit");
}

TEST_F(SceneObjectTest, ReparentingKeepsTheWorldOrTheLocalPlacementAndTellsTheSubtree) {
    const Ref<SceneObject> target = Make("{at: [100, 0], scale: 2, rotation: 90, size: [50, 50], pivot: 0}");
    const Ref<SceneObject> moved = Make("{at: [100, 40], children: {Child.: {}}}");
    AddScripted(moved->Child(0), _trace);
    _trace->Take();

    moved->SetParent(target);
    EXPECT_THAT(moved->GetTransform().Position(), IsNear(Vec3(100, 40, 0)));
    // The object lies 40 above its new parent in the world. Undoing the parent's quarter turn
    // makes that (40, 0), and its scale of 2 halves it to (20, 0). The turn of -90 that keeps the
    // world rotation reads as 270.
    EXPECT_THAT(moved->GetTransform().LocalPosition(), IsNear(Vec3(20, 0, 0)));
    EXPECT_THAT(moved->GetTransform().WorldScale(), IsNear(Vec3(1)));
    EXPECT_NEAR(moved->GetTransform().LocalEulerAngles().z, 270, 1e-3);
    EXPECT_EQ(_trace->Take(), "Child.OnParentChanged");

    moved->SetParent(nullptr, Keep::LocalPlacement);
    // The local scale had become 0.5 to make up for the parent's 2. Kept as it is without a
    // parent, it is now the world scale.
    EXPECT_THAT(moved->GetTransform().WorldScale(), IsNear(Vec3(0.5f)));
    // An object under its own child would close a loop in the tree.
    EXPECT_THROW(moved->SetParent(moved->Child(0)), std::logic_error);
}

TEST_F(SceneObjectTest, AnchoredRectanglesFollowTheirParentsSize) {
    const Ref<SceneObject> panel = Make(R"(
        size: [400, 200]
        scale: [1, 1, 0]
        children:
          Fill: {anchor: stretch, inset: [10, 20, 30, 40], children: {Corner: {anchor: top-right, at: [-5, -5]}}}
    )");
    const Transform& corner = panel->Find("Fill/Corner")->GetTransform();
    // The panel reaches from its centre to 200 and 100. The insets of 30 on the right and 20 on
    // top bring Fill's corner to (170, 80), and the offset of -5 each way gives (165, 75).
    EXPECT_THAT(corner.Position(), IsNear(Vec3(165, 75, 0)));
    panel->GetTransform().SetSizeDelta({600, 400});
    // The insets take 10 + 30 from the width and 20 + 40 from the height.
    EXPECT_EQ(panel->Child(0).GetTransform().Size(), Vec2(560, 340));
    EXPECT_THAT(corner.Position(), IsNear(Vec3(265, 175, 0)));
    // The panel's z scale of 0 means that its matrix has no inverse, yet the point must still come
    // back as its offset from (265, 175).
    EXPECT_THAT(corner.InverseTransformPoint({266, 177, 0}), IsNear(Vec3(1, 2, 0))) << "a flat parent broke it";
}

TEST_F(SceneObjectTest, LookUpsFindInterfacesInSiblingOrderAndSkipInactiveBranchesUnlessAsked) {
    const Ref<SceneObject> root = Make(R"(
        children:
          Hidden: {active: false, components: {Signpost: {Number: 1}}}
          A: {components: {Signpost: {Number: 2}}, children: {Leaf: {}}}
          B: {components: {Signpost: {Number: 3}}}
    )");
    // Hidden comes first but is inactive, so the search passes on to A. Only the next line, which
    // includes inactive objects, finds it.
    EXPECT_EQ(root->GetComponentInChildren<IPointing>().As<Signpost>()->Number, 2);
    EXPECT_EQ(root->GetComponentInChildren<Signpost>(Inactive::Include)->Number, 1);
    // Leaf has no Signpost of its own, so the search climbs to A.
    EXPECT_EQ(root->Find("A/Leaf")->GetComponentInParent<Signpost>()->Number, 2);
    // Moves B ahead of A, so the scene-wide search now meets it first.
    root->Find("B")->SetAsFirstSibling();
    EXPECT_EQ(Scenes::FindComponent<Signpost>()->Number, 3);
    EXPECT_EQ(Scenes::FindComponents<IPointing>(Inactive::Include).size(), 3u);
}

TEST_F(SceneObjectTest, ACloneOfALiveTreeRemapsOnlyTheReferencesWithinIt) {
    const Ref<SceneObject> root = Make(R"(
        components: {Signpost: {}}
        children:
          Row:
            components: {Signpost: {Inside: Icon, Others: [.., Icon]}}
            children: {Icon: {components: {Signpost: {enabled: false}}}}
    )");
    const Ref<Signpost> row = root->Child(0).GetComponent<Signpost>();
    // Differs from the default of 1, so the clone shows that live values are copied.
    row->Number = 7;
    // Into itself, which must not copy for ever.
    const Ref<Signpost> clone = Instantiate(row, row->Object());
    const Ref<SceneObject> icon = clone->Object().Find("Icon");
    EXPECT_EQ(clone->Number, 7);
    // Icon alone: the clone was put under the row while the row was being copied, and must not
    // turn up inside itself.
    EXPECT_EQ(clone->Object().ChildCount(), 1);
    EXPECT_EQ(clone->Inside, &icon->GetTransform());
    // The root lies outside the cloned row, so that entry still points at the original. Icon lies
    // within it, so that entry points at the clone's own.
    EXPECT_THAT(clone->Others, ElementsAre(root->GetComponent<IPointing>(), icon->GetComponent<IPointing>()));
    EXPECT_FALSE(icon->GetComponent<Signpost>()->IsEnabled());
}

TEST_F(SceneObjectTest, ScenesLoadOnALaterFrameAndTakeAllButTheirSurvivorsWithThem) {
    // First refers to a root that comes after it, so the reference can be resolved only once both
    // are built.
    Define("scenes/two_roots", "roots: {First: {components: {Signpost: {Inside: Second}}}, Second: {}}");
    const Operation loading = Scenes::Load("TwoRoots");
    EXPECT_FALSE(loading.IsDone() || Scenes::Find("TwoRoots"));
    RunFrames();
    EXPECT_EQ(loading.Progress(), 1);

    // A copy of the list, since the scene cannot be asked for its roots after it is unloaded.
    const std::vector<Ref<SceneObject>> roots = Scenes::Find("TwoRoots")->Roots();
    EXPECT_EQ(roots.at(0)->GetComponent<Signpost>()->Inside, &roots.at(1)->GetTransform());
    roots[0]->KeepAcrossScenes();
    Scenes::Unload("TwoRoots");
    RunFrames();
    EXPECT_TRUE(roots[0]);
    EXPECT_FALSE(roots[1] || Scenes::Find("TwoRoots"));
    // An unknown name fails at the call itself, not later through the operation.
    EXPECT_THROW(Scenes::Load("Nowhere"), std::runtime_error);
}

}  // namespace
}  // namespace test
