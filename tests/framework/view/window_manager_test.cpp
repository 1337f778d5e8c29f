/*
 * Opens and closes windows through the WindowManager of a loaded stage and checks what the player,
 * the callers and the caches see of it. Open hands NoteResult over as the close callback, so
 * _results lists results in the order they come in, while GreetingWindow writes its lifecycle
 * calls to a trace. A plain close may play an animation, so tests call Settle to reach rest, or
 * leave it out to act in the middle. A window's record can be used again for a later opening,
 * which is why some tests compare pointers as well as states.
 */
#include "engine/render/sprite.h"
#include "engine/render/stored_texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "framework/view/stage_test.h"
#include "framework/view/toggles/toggleable.h"
#include "framework/view/windows/window_background_blur.h"
#include "support/pixels.h"
#include "support/scripted.h"

namespace test {
namespace {

using ::testing::ElementsAre;
using Window = WindowManager::Window;

struct Greeting {
    std::string Words;
};

class GreetingWindow : public BaseWindowController {
public:
    Trace Notes;

private:
    // As<Greeting> raises an error for a payload of another kind, which is how the failed-opening
    // test makes an opening break off halfway.
    void PrepareToOpenWindow(const Payload& context) override { Notes.Note(context.As<Greeting>().Words); }
    void OnWindowOpening() override { Notes.Note("opening"); }
    void OnWindowOpened() override { Notes.Note("opened"); }
    void OnWindowReady() override { Notes.Note("ready"); }
    void OnWindowClosing() override { Notes.Note("closing"); }
    void OnWindowClosed(bool) override { Notes.Note("closed"); }
};
REGISTER_TYPE(GreetingWindow);

class WindowTest : public StageTest {
protected:
    WindowTest() {
        Define("greeting", "{base: windows/frame, components: {GreetingWindow: {}}}");
        // This window has a definition object of its own, so tests pass _greeting itself as the
        // key where they pass an ID such as "Question" for the others.
        _greeting->ResourcePath = "greeting";
        _greeting->PreloadSetting = WindowPreloadSetting::LoadAndStore;
        LoadStage();
        GoTo(Home);
    }

    Window Open(const WindowKey& key, const Payload& context = {}) {
        return _windows->OpenWindowOnRoot(key, context, {this, &WindowTest::NoteResult});
    }
    void NoteResult(const WindowReturnData& data) {
        // Find yields null unless the result is a bool, so an int and an empty result both reach
        // the other branch, where HasValue has to be asked before As<int>.
        if (const bool* yes = data.Result.Find<bool>()) {
            _results.emplace_back(*yes ? "yes" : "no");
        } else {
            _results.push_back(data.Result.HasValue() ? std::to_string(data.Result.As<int>()) : "none");
        }
    }
    static Ref<Button> ButtonOf(const Window& window, const std::string& name) {
        return window->RootSceneObject()->Find("Panel/" + name)->GetComponent<Button>();
    }

    std::shared_ptr<WindowDefinition> _greeting = std::make_shared<WindowDefinition>();
    std::vector<std::string> _results;
};

TEST_F(WindowTest, StackedWindowsTakeInputOnlyAtRestAndOnTopAndComeBackFromThePool) {
    const Window lower = Open(_greeting, Greeting{"hello"});
    const Window upper = Open("Question");
    RunSeconds(0.2);
    // After 0.2 s the upper window is still opening, so neither the tap nor the back press may
    // count; otherwise _results would not begin with "yes".
    Tap(ButtonOf(upper, "No"));
    PressBack();
    Settle();
    // Everything is at rest now, but these two buttons lie beneath the upper window. A tap that
    // got through would close the lower window or start a change of screen.
    Tap(ButtonOf(lower, "CloseButton"));
    Tap(Scenes::Find(Home)->Find("Canvas/Leave"));
    EXPECT_THAT(_windows->StackedWindows(), ElementsAre(lower, upper));
    EXPECT_FALSE(_screens->IsChanging());
    Trace& notes = lower->WindowController().As<GreetingWindow>()->Notes;
    // There is no "ready" yet, because the lower window was covered before it could rest on top.
    // That call comes once the upper window has gone.
    EXPECT_EQ(notes.Take(), "hello opening opened");

    Tap(ButtonOf(upper, "Yes"));
    // The window is already closing with "yes". A tap or back press that still counted would add a
    // second result or close the lower window too.
    Tap(ButtonOf(upper, "No"));
    PressBack();
    Settle();
    EXPECT_EQ(notes.Take(), "ready");
    PressBack();
    Settle();
    EXPECT_EQ(notes.Take(), "closing closed");
    EXPECT_TRUE(_screens->ActiveSceneController()->HasFocus());

    // The same pointer comes back, so this is the pooled window and not a new one.
    EXPECT_EQ(Open("Question"), upper);
    Settle();
    Tap(ButtonOf(upper, "CloseButton"));
    Settle();
    Open("Plain");
    PressBack();
    EXPECT_THAT(_results, ElementsAre("yes", "none", "none", "7"));
}

TEST_F(WindowTest, AWindowReopenedFromItsClosedCallbackStartsAfresh) {
    for (const bool immediately : {false, true}) {
        SCOPED_TRACE(immediately);
        _results.clear();
        // The first opening's callback reopens the window and notes nothing, so the single "none"
        // at the end belongs to the second opening.
        const Window window = _windows->OpenWindowOnRoot("Question", {}, {this, [this] { Open("Question"); }});
        Settle();
        window->WindowController()->OnCloseRequestSignal.Dispatch(immediately, true, {});
        Settle();
        // The second opening begins while the first one is finishing its close. Any cleanup of
        // that close that ran too late would show here as a wrong state, a lost backdrop or a
        // button out of reach.
        ASSERT_EQ(window->State(), WindowState::Opened);
        EXPECT_TRUE(window->WindowController()->BlurredBackground->HasBackground());
        EXPECT_TRUE(ButtonOf(window, "Yes")->IsReachable());

        _windows->CloseWindowImmediately(window);
        EXPECT_THAT(_results, ElementsAre("none"));
    }
}

TEST_F(WindowTest, TheRecordOfADestroyedWindowIsReusedOnlyWhenNobodyHoldsIt) {
    Window kept = Open("Plain");
    // A raw pointer remembers which record this was without holding it. The same goes for
    // nextRecord below, where a second Window would itself prevent the reuse.
    const WindowDetail* keptRecord = kept.get();
    ASSERT_TRUE(_windows->CloseWindowImmediately(kept));
    const int keptId = kept->UniqueID();

    // Held here: the next opening gets another record, and this one is left as it was.
    Window next = Open("Plain");
    EXPECT_NE(next.get(), keptRecord);
    EXPECT_FALSE(kept->WindowController());
    EXPECT_EQ(kept->State(), WindowState::Undefined);
    EXPECT_EQ(kept->UniqueID(), keptId);
    EXPECT_EQ(kept->Definition()->ID, "Plain");

    // Let go of: its record comes back, as new, for the next window of any kind.
    const WindowDetail* nextRecord = next.get();
    _windows->CloseWindow(next, 5);
    Settle();
    next.reset();
    const Window again = Open("Cover");
    ASSERT_EQ(again.get(), nextRecord);
    EXPECT_EQ(again->Definition()->ID, "Cover");
    // The window in between took an ID after keptId, so a fresh one for this opening is at least
    // keptId + 2.
    EXPECT_GT(again->UniqueID(), keptId + 1);
    _windows->CloseWindowImmediately(again);
    // Nothing of the earlier opening reaches the new one: the result 5 went to its own callback, once.
    EXPECT_THAT(_results, ElementsAre("none", "5", "none"));
}

TEST_F(WindowTest, AnImmediateCloseEndsAnyAnimationAndCallsBackOnce) {
    for (const char* id : {"Question", "Cover", "Sleeper"}) {
        for (const int frames : {0, 1, 8, 40}) {
            SCOPED_TRACE(fmt::format("{} after {} frames", id, frames));
            _results.clear();
            const Window window = Open(id);
            RunFrames(frames);
            // A plain close is refused during the opening (0, 1 or 8 frames) and accepted at rest
            // after 40. The next line then runs 40 / 10 = 4 frames of the closing, so the
            // immediate close cuts short an opening in three rounds and a closing in the fourth.
            EXPECT_EQ(_windows->CloseWindow(window), frames == 40);
            RunFrames(frames / 10);
            EXPECT_TRUE(_windows->CloseWindowImmediately(window));
            EXPECT_EQ(window->State(), WindowState::Pooled);
            Settle();
            EXPECT_EQ(window->State(), WindowState::Pooled);
            EXPECT_THAT(_results, ElementsAre("none"));
        }
    }
    // The cover closes by playing its opening backwards.
    const auto cover = _windows->GetPreloadedWindow("Cover")->RootSceneObject();
    // The Cover's last close was cut off after 4 frames, so this scale also shows that an
    // immediate close leaves the panel where the animation would have ended.
    EXPECT_FLOAT_EQ(cover->Find("Panel")->GetTransform().LocalScale().x, 0.7f);
}

TEST_F(WindowTest, AFailedOpeningLeavesNothingBehind) {
    const int objects = Scenes::CountObjects();
    EXPECT_EQ(Open("Unknown"), nullptr);
    // No payload at all and an int both fail, as the window insists on a Greeting.
    EXPECT_EQ(Open(_greeting), nullptr);
    EXPECT_EQ(Open(_greeting, 42), nullptr);
    ExpectError("Expected a Greeting");
    _greeting->ResourcePath = "ui/row";
    EXPECT_EQ(Open(_greeting), nullptr);
    ExpectError("not a template with a window controller");

    // The frames let destroyed objects leave the scene before they are counted.
    RunFrames();
    EXPECT_EQ(Scenes::CountObjects(), objects);
    EXPECT_TRUE(_windows->OpenedWindows().empty());
    EXPECT_TRUE(_screens->ActiveSceneController()->HasFocus());
    EXPECT_TRUE(_results.empty());
}

TEST_F(WindowTest, AChildLiesJustAboveItsParentAndGoesWithIt) {
    const Window parent = Open("Plain");
    const Window other = Open("Plain");
    const Window child = _windows->OpenWindow("Plain", parent);
    EXPECT_THAT(_windows->StackedWindows(), ElementsAre(parent, child, other));
    // The child was opened last, yet focus follows the order of the stack, where the other window
    // is on top.
    EXPECT_EQ(_windows->WindowDetailInFocus(), other);

    _windows->CloseWindowImmediately(parent);
    EXPECT_THAT(_windows->OpenedWindows(), ElementsAre(other));
    RunFrames();
    EXPECT_FALSE(parent->WindowController());
    EXPECT_EQ(parent->Definition()->ID, "Plain");
    // The record can still be read through the held pointer, but there is no window left to close,
    // so the call returns false.
    EXPECT_FALSE(_windows->CloseWindow(parent));
}

TEST_F(WindowTest, ACoveringWindowHidesWhatIsBelowUntilItStartsToClose) {
    const Window lower = Open("Cover");
    const Window upper = Open("Cover");
    Settle();
    EXPECT_FALSE(lower->WindowController()->IsVisible());
    _windows->CloseWindow(upper);
    // No frame runs in between: the lower window shows again as soon as the close starts. The
    // bottom UI stays hidden, since the lower window covers it until its own close starts.
    EXPECT_TRUE(lower->WindowController()->IsVisible());
    EXPECT_FALSE(_windows->BottomUI->GetComponent<Canvas>()->IsEnabled());
    _windows->CloseWindow(lower);
    EXPECT_TRUE(_windows->BottomUI->GetComponent<Canvas>()->IsEnabled());
}

TEST_F(WindowTest, TheBackdropIsABlurredStillOfTheScreen) {
    // Just above the screen's button, which only a blur spreads that far.
    const auto nearButton = [] { return Screenshot().At(270, 171); };
    const Window window = Open("Question");
    Settle();
    const Color32 blurred = nearButton();
    _windows->CloseWindowImmediately(window);
    // A pooled window gives up its still, so the next opening has to take a new one.
    EXPECT_FALSE(window->WindowController()->BlurredBackground->HasBackground());

    _windows->TurnOffBlurredBackgrounds = true;
    Open("Question");
    Settle();
    EXPECT_THAT(nearButton(), IsColor("#096d1a"));
    // The sharp colour has a blue of 0x1a, which is 26. A value above 40 can come only from the
    // button's colour being spread here by the blur.
    EXPECT_GT(blurred.B, 40);
}

TEST_F(WindowTest, AnOpenButtonHandsTheResultToItsCallsAndTheBlurIsGivenBack) {
    const auto opener = Make(R"(
        components:
          Button: {}
          ToggleComponent: {}
          OpenWindowButton: {OrWindowID: Question, CloseCallbackEvents: [{Target: ., Method: SetState}]})");
    opener->GetComponent<Button>()->OnClick.Dispatch();
    Settle();
    EXPECT_EQ(CachedRenderTextures::ActiveCount(), 1);

    // Closing by ID passes true as the result, which the listed SetState call receives and the
    // toggle then shows.
    _windows->CloseWindow("Question", true);
    Settle();
    EXPECT_TRUE(opener->GetComponent<ToggleComponent>()->State());
    EXPECT_EQ(CachedRenderTextures::ActiveCount(), 0);
}

// What a closed window alone drew is let go after the next frame, and is there again, whole, when it opens again.
TEST_F(WindowTest, AClosedWindowsPagesGoAndComeBackWhole) {
    // Art of a page that the screen under it does not draw.
    Define("crane", R"(
        base: windows/frame
        components: {GreetingWindow: {}}
        children: {Panel: {children: {Crane: {size: 300, components: {Image: {Sprite: modes/trucks/art/crane.svg}}}}}})");
    const auto crane = std::make_shared<WindowDefinition>();
    crane->ResourcePath = "crane";
    crane->PreloadSetting = WindowPreloadSetting::LoadAndStore;
    const auto page =
        std::dynamic_pointer_cast<StoredTexture>(Assets::Load<Sprite>("modes/trucks/art/crane.svg")->Texture);
    ASSERT_TRUE(page);
    // Loading the sprite made its page resident without drawing it. The drawn frame that follows
    // decides what stays, so the page is dropped although the pointer to it is still held.
    StoredTexture::KeepOnlyThoseDrawnNext();
    RunFrame(FrameSeconds, Engine::Drawing::Draw);
    ASSERT_FALSE(page->IsResident()) << "nothing on the screen draws the window's art";

    Open(crane, Greeting{"hello"});
    Settle();
    const Bitmap opened = Screenshot();
    EXPECT_TRUE(page->IsResident());
    PressBack();
    Settle();
    EXPECT_TRUE(page->IsResident()) << "until a frame is drawn without it";
    RunFrame(FrameSeconds, Engine::Drawing::Draw);
    EXPECT_FALSE(page->IsResident());

    Open(crane, Greeting{"again"});
    Settle();
    // Compares every pixel with the first opening, so a page that came back late or in part would
    // show.
    EXPECT_TRUE(std::ranges::equal(Screenshot().Pixels(), opened.Pixels()));
    EXPECT_TRUE(page->IsResident());
}

}  // namespace
}  // namespace test
