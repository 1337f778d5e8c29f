/*
 * Checks how showing, hiding and events travel through a tree of linked views. The root is told to
 * show or hide and passes that down to its links, while events climb from a view to its parents.
 * The views note what reaches them in the shared trace, so the tests compare the exact order; two
 * further tests cover components and clips that follow a view.
 */
#include "engine/core/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "framework/view/views/delay_token.h"
#include "framework/view/views/parent_view_behaviour.h"
#include "support/engine_test.h"
#include "support/scripted.h"

namespace test {
namespace {

using namespace framework;

PerRun<Trace> trace;

// Notes its changes of state as "+Name" and "-Name", and stops the events that bear its name.
template <class Base>
class Noting : public Base {
public:
    // Runs once, at the next show, and lets a test change the tree in the middle of a pass.
    std::function<void()> WhenShown;

private:
    void OnShow() override {
        trace->Note("+" + this->Name());
        // The callback is taken out before it is called, so a further show cannot run it again.
        if (WhenShown) std::exchange(WhenShown, nullptr)();
    }
    void OnHide() override { trace->Note("-" + this->Name()); }
    bool HandleGameEvent(std::string_view eventId, const Payload&) override {
        trace->Note(this->Name());
        return eventId == this->Name();
    }
};
using NotingLeaf = Noting<AViewBehaviour>;
using NotingParent = Noting<ParentViewBehaviour>;
REGISTER_TYPE(NotingLeaf);
REGISTER_TYPE(NotingParent);

class ViewTreeTest : public EngineTest {
protected:
    Ref<NotingLeaf> Leaf(std::string_view path) const { return _tree->Find(path)->GetComponent<NotingLeaf>(); }

    // Manual is not linked by itself and so never appears in a trace. A relinks when it is moved,
    // which the event test relies on.
    Ref<SceneObject> _tree = Make(R"(
        name: Root
        components: {NotingParent: {}}
        children:
          A: {components: {NotingLeaf: {RelinkOnParentChange: true}}}
          Group:
            components: {NotingParent: {}}
            children: {B: {components: {NotingLeaf: {}}}, C: {components: {NotingLeaf: {}}}}
          Manual: {components: {NotingLeaf: {LinkType: Manual}}})");
    Ref<NotingParent> _root = _tree->GetComponent<NotingParent>();
};

TEST_F(ViewTreeTest, AViewShowsOnlyWhileItsParentItsObjectAndItsOwnFlagAllAgree) {
    EXPECT_EQ(trace->Take(), "");
    _root->OnShowView(nullptr);
    // A repeated show changes nothing and leaves no second set of notes.
    _root->OnShowView(nullptr);
    // Children come before their parent, in the order of the tree.
    EXPECT_EQ(trace->Take(), "+A +B +C +Group +Root");

    Leaf("A")->SetForceHidden(true);
    _tree->Find("Group/B")->SetActive(false);
    _root->OnHideView(nullptr);
    EXPECT_EQ(trace->Take(), "-A -B -C -Group -Root");
    Leaf("A")->SetForceHidden(false);
    // The flag is lifted while the parent is hidden, so A waits for the next show.
    EXPECT_EQ(trace->Take(), "");

    _root->OnShowView(nullptr);
    _tree->Find("Group/B")->SetActive(true);
    // B was inactive during the pass and is shown later, when its object returns, hence its place
    // after Root.
    EXPECT_EQ(trace->Take(), "+A +C +Group +Root +B");
}

TEST_F(ViewTreeTest, LinksMayComeAndGoInTheMiddleOfAPass) {
    Leaf("Group/B")->WhenShown = [this] {
        // B leaves the list of links that the pass is walking, and D joins it. The pass still
        // reaches C, and D in the same run.
        Leaf("Group/B")->UnlinkFromParentBehaviour();
        Make("{name: D, components: {NotingLeaf: {}}}", _tree->Find("Group"));
    };
    _root->OnShowView(nullptr);
    EXPECT_EQ(trace->Take(), "+A +B +C +D +Group +Root");

    _tree->Find("Group/C")->DestroyNow();
    _root->OnHideView(nullptr);
    // C notes its hiding at once when it is destroyed. B is missing, as it is no longer linked,
    // and therefore stays visible.
    EXPECT_EQ(trace->Take(), "-C -A -D -Group -Root");
    EXPECT_TRUE(Leaf("Group/B")->IsVisible());
}

TEST_F(ViewTreeTest, EventsClimbUntilStoppedAndFollowAViewToItsNewParent) {
    Leaf("Group/B")->SendGameEvent("Unknown");
    EXPECT_EQ(trace->Take(), "B Group Root");
    // The last argument skips the sender, so B notes nothing, and Group stops the event because it
    // bears its name.
    Leaf("Group/B")->SendGameEvent("Group", {}, true);
    EXPECT_EQ(trace->Take(), "Group");

    _tree->Find("A")->SetParent(_tree->Find("Group"));
    Leaf("Group/A")->SendGameEvent("Unknown");
    EXPECT_EQ(trace->Take(), "A Group Root");
    // This event is handled by the base class, which rejects a payload of the wrong type.
    EXPECT_THROW(_root->SendGameEvent(EventBehaviour::UnlinkRequestEvent, 7), PayloadTypeError);
}

TEST_F(ViewTreeTest, ASlicedPassResumesWithTheSameTokenOnly) {
    // Two forced steps and no time: A and B are shown, then the budget is spent, and the second
    // call gets no further.
    DelayToken token(2, 0);
    EXPECT_FALSE(_root->ShowViewSliced(nullptr, token));
    EXPECT_FALSE(_root->ShowViewSliced(nullptr, token));
    EXPECT_EQ(trace->Take(), "+A +B");
    // One more step is enough for C, and the pass reports that it is complete. The parents leave
    // no note in a sliced pass.
    token.RemainingForcedExecutions = 1;
    EXPECT_TRUE(_root->ShowViewSliced(nullptr, token));
    EXPECT_EQ(trace->Take(), "+C");

    // A default token sets no limit, so the pass ends in one call.
    DelayToken unlimited;
    EXPECT_TRUE(_root->HideViewSliced(nullptr, unlimited));
    EXPECT_EQ(trace->Take(), "-A -B -C");
}

TEST_F(ViewTreeTest, EnablersFollowTheParentAlone) {
    const auto part = Make(
        "components: {RectMask: {}, ViewRectMask2DBehaviour: {}, CanvasGroup: {}, "
        "ViewCanvasGroupBehaviour: {Interactable: false}}",
        _tree);
    const auto group = part->GetComponent<CanvasGroup>();
    _root->OnHideView(nullptr);
    EXPECT_FALSE(part->GetComponent<RectMask>()->IsEnabled());
    EXPECT_EQ(std::tuple(group->Alpha, group->BlocksRaycasts), std::tuple(0.0f, false));

    // The flag that held back A above has no effect here: the mask is enabled as soon as the
    // parent is shown.
    part->GetComponent<AViewBehaviour>()->SetForceHidden(true);
    _root->OnShowView(nullptr);
    EXPECT_TRUE(part->GetComponent<RectMask>()->IsEnabled());
    // Showing restores alpha and raycasts, while Interactable keeps the false that was configured.
    EXPECT_EQ(std::tuple(group->Alpha, group->BlocksRaycasts, group->Interactable), std::tuple(1.0f, true, false));
}

TEST_F(ViewTreeTest, AClipPlaysOnlyWhileItsViewIsShown) {
    const auto root = Make(R"(
        components:
          ParentViewBehaviour: {}
          ClipAnimation: {Clip: {Loop: true, Tracks: {Dot:at.x: {0: 0, 1: 100}}}}
          ViewAnimationBehaviour: {}
        children: {Dot: {}})");
    const auto view = root->GetComponent<ParentViewBehaviour>();
    const auto x = [&] { return root->Find("Dot")->GetTransform().LocalPosition().x; };

    view->OnShowView(nullptr);
    RunSeconds(1.5);
    // The clip lasts one second and loops, so after 1.5 seconds it is halfway through its second
    // run.
    EXPECT_NEAR(x(), 50, 4);

    view->OnHideView(nullptr);
    RunSeconds(0.3);
    EXPECT_NEAR(x(), 50, 4);

    view->OnShowView(nullptr);
    RunSeconds(0.2);
    // Showing starts the clip anew: 0.2 seconds give 20, where resuming from 50 would give 70.
    EXPECT_NEAR(x(), 20, 4);
}

}  // namespace
}  // namespace test
