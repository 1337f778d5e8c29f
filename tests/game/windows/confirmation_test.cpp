/*
 * Opens the confirmation window in the running game and collects its answers from two places: the
 * signal on the setup and the data that the window returns. Both append to one list, so the
 * expected lists also fix their order, with the signal first. The last test covers how directly
 * opened and queued windows take turns.
 */
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/hud/windows/window_extensions.h"
#include "game/windows/confirmation/confirmation_window_setup.h"
#include "support/game_test.h"
#include "support/pixels.h"

namespace test {
namespace {

using testing::ElementsAre;
using Position = ConfirmationWindowSetup::Position;

class ConfirmationTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Define("question", R"(
            base: windows/confirmation/question
            MainTextTerm: {Term: Hint/QuestNotFinished}
            IconSprite: ui/art/icons/prestige.svg)");
        _setup = Assets::Load<ConfirmationWindowSetup>("question");
        _setup->SignalOnResultChosen.Add(this, [this](bool yes) { _heard.push_back(yes ? "chose yes" : "chose no"); });
    }

    Ref<SceneObject> Ask() {
        const auto report = [this](const WindowReturnData& data) {
            _heard.push_back(data.Result.As<bool>() ? "yes" : "no");
        };
        return Windows().OpenWindowOnRoot(WindowID::Confirmation, _setup, {this, report})->RootSceneObject();
    }

    // The frames after the push let the game handle this press before the next one is sent.
    void PressBack() {
        Input::Push(Key::Back);
        RunFrames();
    }

    static WindowManager& Windows() { return *TavrinGame::WindowMgr(); }

    std::shared_ptr<ConfirmationWindowSetup> _setup;
    std::vector<std::string> _heard;
};

TEST_F(ConfirmationTest, EachButtonAnswersForTheSideThatTheSetupGivesIt) {
    for (const Position yesSide : {Position::Right, Position::Left}) {
        _setup->YesButtonPosition = yesSide;
        const Ref<SceneObject> window = Ask();
        RunSeconds(1);
        if (yesSide == Position::Right) Screenshot();
        // The tap goes to the left button both times. With yes on the right it answers no, and
        // with yes on the left it answers yes.
        Tap(window->Find("Panel/Buttons/Left"));
        RunSeconds(1);
    }
    EXPECT_THAT(_heard, ElementsAre("chose no", "no", "chose yes", "yes"));
}

TEST_F(ConfirmationTest, TheBackKeyAnswersOnceHoweverOftenItIsPressed) {
    Ask();
    // The presses go on long after the first answer, so a second answer from a window already on
    // its way out would show in the list.
    for (int frame = 0; frame < 90; ++frame) PressBack();
    EXPECT_THAT(_heard, ElementsAre("chose no", "no"));
}

TEST_F(ConfirmationTest, QueuedPopUpsWaitForEveryOtherWindowAndSkipAnUnknownOne) {
    Ask();
    TavrinGame::WindowExt()->EnqueuePopUp(WindowID::Confirmation, "First");
    TavrinGame::WindowExt()->EnqueuePopUp("NoSuchWindow");
    TavrinGame::WindowExt()->EnqueuePopUp(WindowID::Confirmation, "Second");
    // Four requests give three rounds, because the unknown window takes no turn and does not block
    // the one behind it. The first text belongs to the window from Ask(), and each later one
    // appears only after the back key has closed its predecessor.
    for (const char* question : {"Finish the quest first!", "First", "Second"}) {
        RunSeconds(1.5);
        EXPECT_EQ(Windows().OpenedWindows().size(), 1);
        EXPECT_TRUE(Shows(question)) << question;
        PressBack();
    }
}

}  // namespace
}  // namespace test
