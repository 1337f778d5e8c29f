#include "drive/late_save.h"
#include "support/played_game.h"

namespace test {
namespace {

// Every frame is drawn twice, only where it changed and whole, and the two must not differ in a single pixel. A
// smaller screen than usual keeps the tests quick; the tiles of damage stay the same size.
class RedrawTest : public PlayedGame {
protected:
    void StartChecking() {
        Do("redraw-check 1");
        _isChecking = true;
    }

    // `mostRedrawn` is the share of all pixels of all frames that may have been drawn again.
    Value StopChecking() {
        _isChecking = false;
        return Do("redraw-check 0");
    }

    void ExpectAllFramesAlike(int leastFrames, double mostRedrawn) {
        const Value check = StopChecking();
        EXPECT_EQ(check["differingFrames"].AsInteger(), 0) << check.ToJson();
        EXPECT_GE(check["frames"].AsInteger(), leastFrames);
        // Else the check would have compared little but whole frames with whole frames.
        EXPECT_LT(check["redrawnShare"].AsNumber(), mostRedrawn) << check.ToJson();
    }

    void TearDown() override {
        if (_isChecking) Do("redraw-check 0");
        PlayedGame::TearDown();
    }

private:
    bool _isChecking = false;
};

TEST_F(RedrawTest, ANewGameLooksTheSameAsWhenDrawnWhole) {
    StartWithTutorial({"--size", "360x640"});
    StartChecking();
    int turns = 0;
    PlayUntil([&](const Value&) { return ++turns > 20; }, "a third of a minute");
    ExpectAllFramesAlike(15 * 60, 0.9);
}

// Ten cars lap the track, so that most frames change nearly everywhere: windows, scrolls and merges among them.
TEST_F(RedrawTest, ALateGameLooksTheSameAsWhenDrawnWhole) {
    drive::MakeLateSave({.SaveDirectory = SaveDirectory(), .FramesPerSecond = 10});
    Start({"--size", "360x640"});
    StartChecking();
    int turns = 0;
    PlayUntil([&](const Value&) { return ++turns > 30; }, "half a minute");
    Tap("ShopButton");
    Wait(1);
    Do("wheel 180 330 -3");
    Wait(1);
    CloseWindows();
    Wait(1);
    ExpectAllFramesAlike(20 * 60, 1.01);
}

// The main screen keeps a picture of what lies still under the cars; the frames drawn over it must also give the pixels
// of drawing every camera in full without it.
TEST_F(RedrawTest, TheMainScreenOverItsStillPictureLooksAsWhenAllIsDrawn) {
    drive::MakeLateSave({.SaveDirectory = SaveDirectory(), .FramesPerSecond = 10});
    Start({"--size", "360x640"});
    StartChecking();
    Wait(4);
    Tap("ShopButton");
    Wait(1);
    CloseWindows();
    Wait(2);
    const Value check = StopChecking();
    EXPECT_EQ(check["differingWithoutStill"].AsInteger(), 0) << check.ToJson();
    EXPECT_EQ(check["differingFrames"].AsInteger(), 0) << check.ToJson();
    // Else nearly all of it would move, and the picture would stand for little.
    EXPECT_LT(check["stillRedrawnShare"].AsNumber(), check["redrawnShare"].AsNumber() / 4) << check.ToJson();
}

// The shop shows a blurred still of the board behind it: the board goes on under it, but is not drawn again.
TEST_F(RedrawTest, TheBoardGoingOnUnderTheShopIsNotDrawnAgain) {
    drive::MakeLateSave({.SaveDirectory = SaveDirectory(), .FramesPerSecond = 10});
    Start({"--size", "360x640"});
    Tap("ShopButton");
    Wait(1.5);
    StartChecking();
    Wait(2);
    // Only the shop's own moving parts; with the board going on under a dimmed panel it was a fifth of the screen.
    ExpectAllFramesAlike(100, 0.1);
}

}  // namespace
}  // namespace test
