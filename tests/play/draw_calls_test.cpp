#include "drive/late_save.h"
#include "support/played_game.h"

namespace test {
namespace {

// Draw calls are a count, so their budget is kept without timing anything: which sprites share an atlas page decides
// most of them, and a picture moved to a page of its own shows here first.
class DrawCalls : public PlayedGame {
protected:
    static constexpr int Budget = 25;

    // Both a whole frame and the frames drawn where they changed, the mask's own calls included.
    void ExpectWithinBudget(std::string_view where) {
        const Value whole = Do("batches");
        EXPECT_LE(whole["calls"].AsInteger(), Budget) << where << ": " << whole["pages"].ToJson();
        const Value drawn = Do("frames 60");
        EXPECT_LE(drawn["drawCalls"].AsInteger(), Budget) << where << ": " << whole["batches"].ToJson();
    }
};

// Ten cars with their trails and smoke round the track, a full board and every button of the HUD; then the board of
// the event under way, which has pages of its own.
TEST_F(DrawCalls, ALateMainScreenAndItsEventsBoardKeepToTheBudget) {
    drive::MakeLateSave({.SaveDirectory = SaveDirectory(), .FramesPerSecond = 10});
    Start();
    CloseWindows();
    Wait(3);
    ExpectWithinBudget("the main screen");

    Tap("EventButton");
    WaitFor([](const Value& look) { return look["mode"] != "main" && look["changingMode"] == false; },
            "the event's board");
    CloseWindows();
    Wait(3);
    ExpectWithinBudget(Look()["mode"].AsText());
}

// The tanks are drawn from their parts in every frame, plain and painted layer over layer: they share one material,
// so that a tank takes a call for each page of parts and tanks side by side share them.
TEST_F(DrawCalls, TheTankCampsBoardWithItsTanksKeepsToTheBudget) {
    SetRemoteWithoutBoxes({{"event_unlock_unit_level", "1"}, {"event_priority_order", R"(["tanks"])"}});
    Start();
    Tap("EventButton");
    WaitFor([](const Value& look) { return look["mode"] == "tanks" && look["changingMode"] == false; }, "the camp");
    for (int i = 0; i < 5; ++i) {
        CloseWindows();
        Buy();
    }
    CloseWindows();
    Wait(3);
    ExpectWithinBudget("the tank camp");
}

}  // namespace
}  // namespace test
