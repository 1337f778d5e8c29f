/*
 * Checks a timer display and a button view that work only between OnShowView and OnHideView. The
 * fixture puts them on one object and sends both calls to each view on it, so there is no parent
 * view or window involved.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "framework/view/timers/timers_in_window.h"
#include "framework/view/widgets/single_button_view.h"
#include "support/framework_test.h"

namespace test {
namespace {

class ShownWidgetsTest : public FrameworkTest {
protected:
    void SetShown(bool shown) {
        for (const Ref<ABaseViewBehaviour>& view : _object->GetComponents<ABaseViewBehaviour>()) {
            shown ? view->OnShowView(nullptr) : view->OnHideView(nullptr);
        }
    }

    const std::string& Label() const { return _object->GetComponent<Text>()->GetText(); }

    // Must stay declared before _timer, whose initializer reads it.
    Ref<SceneObject> _object = Make(R"(
        components:
          Text: {}
          Button: {}
          SingleButtonViewBehaviour: {}
          TimerControllerInWindow: {TimerID: gift}
          TimerDisplayInWindow: {TimerController: ., TimeText: ., DisplayFormat: Digital})");
    Ref<TimerControllerInWindow> _timer = _object->GetComponent<TimerControllerInWindow>();
};

TEST_F(ShownWidgetsTest, ATimerIsFollowedOnlyWhileShownAndIsReadAnewAtEachShow) {
    Timers().CreateTimer("gift", 100.5f);
    RunSeconds(10);
    EXPECT_EQ(_timer->State(), TimerState::Undefined);
    SetShown(true);
    // 100.5 - 10 leaves 90.5 seconds. The half second keeps the reading away from the edge between
    // two whole seconds.
    EXPECT_EQ(Label(), "01:30");

    // The timer ignores the time scale: five seconds later it reads 01:25.
    Time::SetScale(0);
    RunSeconds(5);
    EXPECT_EQ(Label(), "01:25");

    SetShown(false);
    // Longer than the 85.5 seconds left, so the timer runs out while hidden. The label keeps its
    // old text until the next show.
    GoAway(200);
    RunSeconds(1);
    EXPECT_EQ(_timer->State(), TimerState::Undefined);
    EXPECT_EQ(Label(), "01:25");
    SetShown(true);
    EXPECT_EQ(_timer->State(), TimerState::Expired);
    EXPECT_EQ(Label(), "00:00");
}

TEST_F(ShownWidgetsTest, ACountdownGoesOnAfterItsObjectWasInactive) {
    SetShown(true);
    _timer->StartTimer(60.5);
    _object->SetActive(false);
    RunSeconds(1);
    _object->SetActive(true);
    RunSeconds(4);
    // The second spent inactive counts too: 60.5 - 1 - 4 = 55.5.
    EXPECT_EQ(Label(), "00:55");
}

TEST_F(ShownWidgetsTest, AButtonViewPassesOnEachClickOnceAndOnlyWhileShown) {
    int clicks = 0;
    _object->GetComponent<SingleButtonViewBehaviour>()->ClickEvent.Add(this, [&] { ++clicks; });
    for (const bool shown : {true, false, true}) {
        SetShown(shown);
        _object->GetComponent<Button>()->Click();
    }
    // The click while hidden is dropped. If hiding did not unsubscribe, the last click would be
    // counted twice.
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace test
