/*
 * Records pointer events as a string of names and compares whole sequences, so that a missing,
 * extra or misplaced event shows. Probes on A and B pass their events through a signal; the
 * fixture listens first, and a test may add a listener that alters the data, throws or destroys
 * the object. A is centred on pixel (170, 480) and B on (370, 480).
 */
#include "engine/ui/events/event_system.h"

#include "engine/render/camera.h"
#include "support/touch_test.h"

namespace test {
namespace {

class PointerProbe : public Component,
                     public IPointerPressHandler,
                     public IPointerClickHandler,
                     public IPointerHoverHandler,
                     public IDragHandler {
public:
    void OnPointerDown(PointerEventData& data) override { Note("down", data); }
    void OnPointerUp(PointerEventData& data) override { Note("up", data); }
    void OnPointerClick(PointerEventData& data) override { Note("click", data); }
    void OnPointerEnter(PointerEventData& data) override { Note("enter", data); }
    void OnPointerExit(PointerEventData& data) override { Note("exit", data); }
    void OnBeginDrag(PointerEventData& data) override { Note("begin", data); }
    void OnDrag(PointerEventData& data) override { Note("drag", data); }
    // The copy is taken after the listeners have run, so that a test can look at the drop once the
    // event is over.
    void OnEndDrag(PointerEventData& data) override {
        Note("end", data);
        Dropped = data;
    }

    Signal<const std::string&, PointerEventData&> Heard;
    PointerEventData Dropped;

private:
    void Note(const std::string& event, PointerEventData& data) { Heard.Dispatch(Name() + "." + event, data); }
};

class EventSystemTest : public TouchTest {
protected:
    EventSystemTest() {
        for (const Ref<PointerProbe>& probe : {_a, _b}) {
            probe->Heard.Add(this, [this](const std::string& event, PointerEventData&) { _events += event + " "; });
        }
    }
    // Taking the events also empties the record, which lets a test discard those of its setup.
    std::string TakeEvents() { return std::exchange(_events, ""); }

    Ref<SceneObject> _canvas = MakeCanvas(R"(
        A: {at: [-200, 0], size: 200, components: {Image: {}}, children: {Icon: {size: 50, components: {HitArea: {}}}}}
        B: {at: [200, 0], size: 200, components: {Image: {}}})");
    Ref<PointerProbe> _a = _canvas->Find("A")->AddComponent<PointerProbe>();
    Ref<PointerProbe> _b = _canvas->Find("B")->AddComponent<PointerProbe>();
    std::string _events;
};

TEST_F(EventSystemTest, ATremblingTapWithinOneFrameReachesTheHandlerAboveTheHit) {
    // Both touches are queued before the frame runs, and 4 pixels by 2 is too little for a drag.
    // The hit is on Icon, which has no handler, so the events go up to A.
    Input::Push({Touch::Phase::Down, 0, {170, 480}});
    Input::Push({Touch::Phase::Up, 0, {174, 482}});
    RunFrames();
    EXPECT_EQ(TakeEvents(), "A.enter A.down A.up A.click A.exit ");
}

TEST_F(EventSystemTest, ADragStaysWithItsOriginAndEndsWithWhatItIsOver) {
    // A handler that rewrites the record must not mislead the later events.
    _a->Heard.Add(this, [](const std::string& event, PointerEventData& data) {
        if (event != "A.drag") return;
        data.Position = {};
        data.Hovered.clear();
    });
    // The move takes a single frame, so the finger is over B by the time the drag begins, and the
    // exit and enter come before A.begin. There is no click, as the release is not over A.
    Drag(_a, _b, FrameSeconds);
    EXPECT_EQ(TakeEvents(), "A.enter A.down A.exit B.enter A.begin A.drag A.up A.end B.exit ");
    EXPECT_EQ(_a->Dropped.Hovered, (std::vector<Ref<SceneObject>>{_canvas, _b->Object()}));
    EXPECT_EQ(_a->Dropped.Position, ScreenSpot(_b).Point);
    EXPECT_EQ(_a->Dropped.PressPosition, ScreenSpot(_a).Point);
    EXPECT_EQ(_a->Dropped.PressCamera, Camera::Main());

    // A reaches to pixel 220, so this drag ends on the object where it began and gives a click
    // too, between up and end.
    Drag(_a, {200, 480}, FrameSeconds);
    EXPECT_EQ(TakeEvents(), "A.enter A.down A.begin A.drag A.up A.click A.end A.exit ");
}

TEST_F(EventSystemTest, FingersAreIndependent) {
    PointerDown(_a, 0);
    PointerDown(_b, 1);
    TakeEvents();
    PointerUp(_a, 0);
    // B spans 320 to 420, so the finger stays on it and causes no enter or exit.
    PointerMove({400, 480}, 1);
    EXPECT_EQ(TakeEvents(), "A.up A.click A.exit B.begin B.drag ");
}

TEST_F(EventSystemTest, AnInterruptedDragStillEndsButDropsOnNothing) {
    PointerDown(_a);
    PointerMove(_b);
    _a->Object().SetActive(false);
    TakeEvents();
    // Though inactive by now, A still gets the up and end that pair with its down and begin. The
    // empty Hovered tells a cancelled drag from a drop.
    Input::CancelTouches();
    RunFrames();
    EXPECT_EQ(TakeEvents(), "B.exit A.up A.end ");
    EXPECT_TRUE(_a->Dropped.Hovered.empty());
}

TEST_F(EventSystemTest, SurvivesHandlersThatThrowOrDestroyTheirObject) {
    _a->Heard.Add(this, [this](const std::string& event, PointerEventData&) {
        if (event == "A.down") throw std::runtime_error("jammed");
        if (event == "A.begin") _a->Object().DestroyNow();
    });
    Drag(_a, _b);
    // The exception is reported and the press still grows into a drag. Once destroyed, A hears
    // nothing more, not even an exit, while B is entered and left as usual.
    ExpectError("Canvas/A:PointerProbe: jammed");
    EXPECT_EQ(TakeEvents(), "A.enter A.down A.begin B.enter B.exit ");
}

TEST_F(EventSystemTest, ExecuteReachesOnlyEnabledHandlersOfThatVeryObject) {
    PointerEventData data;
    _b->SetEnabled(false);
    EXPECT_TRUE(EventSystem::Execute(_a->Object(), &IDragHandler::OnBeginDrag, data));
    // Execute does not climb from Icon to the probe on A, as a touch would.
    EXPECT_FALSE(EventSystem::Execute(_canvas->Find("A/Icon"), &IDragHandler::OnBeginDrag, data));
    EXPECT_FALSE(EventSystem::Execute(_b->Object(), &IDragHandler::OnBeginDrag, data));
    EXPECT_EQ(TakeEvents(), "A.begin ");
}

}  // namespace
}  // namespace test
