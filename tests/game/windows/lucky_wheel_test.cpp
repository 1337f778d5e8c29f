/*
 * Checks the wheel's timetable as plain functions of time, and then the wheel itself in the whole
 * game. The fixture opens the window and reads the controller behind it, while spins start from
 * the paid button or from the signal of a watched video. The tests compare the wallet, the
 * pointer, the layout and the daily count of free spins, and move the clock by hand to reach the
 * next reset or refill.
 */
#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/locale/localization.h"
#include "engine/ui/text/text.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/hud/buttons/video_button.h"
#include "game/hud/notifications/notification_queue_manager.h"
#include "game/progression/lucky_wheel/lucky_wheel.h"
#include "game/windows/lucky_wheel/lucky_wheel_window_controller.h"
#include "support/board_test.h"

namespace test {
namespace {

// Hours count from midnight of the day, so 34 is 10:00 on the next day. A reset hour already
// belongs to the period it begins: at exactly 10 the next reset is 22, and at exactly 22 it is 34.
TEST(LuckyWheelSeedTest, TheLayoutChangesAtTenAndAtTwentyTwo) {
    const DateTime day = DateTime::FromCivil(2027, 3, 8, 0);
    struct Case {
        double hour;
        double resetHour;
    };
    for (const auto& [hour, reset] :
         {Case{0, 10}, Case{9.99, 10}, Case{10, 22}, Case{21.5, 22}, Case{22, 34}, Case{23.9, 34}}) {
        EXPECT_EQ(LuckyWheelResetTime(day.AddHours(hour)), day.AddHours(reset)) << hour;
    }
    // Hours 1 and 9 lie in the same period and share a seed, while 11 lies after the reset at 10.
    EXPECT_EQ(LuckyWheelLayoutSeed(day.AddHours(1)), LuckyWheelLayoutSeed(day.AddHours(9)));
    EXPECT_NE(LuckyWheelLayoutSeed(day.AddHours(9)), LuckyWheelLayoutSeed(day.AddHours(11)));
}

// The real wheel in the whole game; the clock starts at 12:00.
class LuckyWheelTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // Enough for every paid spin here: at the first spin's price of 5, the thirteen spins of
        // the longest test take 65.
        Wallet().SetDiamonds(500, true);
    }

    LuckyWheelWindowController& Open() {
        TavrinGame::WindowMgr()->OpenWindowOnRoot(WindowID::LuckyWheel);
        RunSeconds(1);
        return Wheel();
    }
    // The window must be open, since the lookup is dereferenced without a check.
    static LuckyWheelWindowController& Wheel() {
        return *TavrinGame::WindowMgr()
                    ->GetOpenedWindow(WindowID::LuckyWheel)
                    ->WindowController()
                    .As<LuckyWheelWindowController>();
    }
    // The texts keep the order of the reward pool, so the index of a segment is also the index of
    // its text.
    static std::vector<std::string> Layout() {
        std::vector<std::string> texts;
        for (const auto& reward : Wheel().RewardPool()) texts.push_back(reward->RewardDisplay()->Text->GetText());
        return texts;
    }
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    void PaidSpin() {
        Tap(At("Game/Windows/Canvas/Main/LuckyWheel/Panel/Buttons/Paid/SpinButton"));
        ASSERT_TRUE(Wheel().IsSpinning());
        ASSERT_TRUE(RunUntil([] { return !Wheel().IsSpinning(); }));
    }
    void Close() {
        TavrinGame::WindowMgr()->CloseAllWindows();
        RunSeconds(1);
    }
};

TEST_F(LuckyWheelTest, TheFirstSpinWinsTheFirstTimeRewardAndThePointerStopsOnWhatWasPaid) {
    Open();
    const double diamonds = Wallet().GetCurrency(CurrencyID::Diamonds);
    PaidSpin();
    // 500 less the price of 5 plus the reward of 25 leaves 520.
    EXPECT_EQ(Wallet().GetCurrency(CurrencyID::Diamonds), diamonds - 5 + 25);
    EXPECT_TRUE(CurrentEconomy().LuckyGameIntroWon());

    // Each spin starts where the last one stopped, so the stop is tried from many starting
    // segments. The pointer, the chosen segment and the amount shown as won must all agree.
    for (int spin = 0; spin < 12; ++spin) {
        const int before = Wheel().SegmentUnderPointer();
        PaidSpin();
        EXPECT_EQ(Wheel().SegmentUnderPointer(), Wheel().ChosenSegment()) << "spin " << spin << " from " << before;
        EXPECT_EQ(TextAt("Game/Windows/Canvas/Main/LuckyWheel/Panel/Won/Amount"),
                  Layout()[static_cast<std::size_t>(Wheel().ChosenSegment())]);
    }
}

TEST_F(LuckyWheelTest, TheLayoutStaysUntilTheNextResetTimeAndLeavesTheGamesDrawsAlone) {
    Open();
    Close();
    // Two generators with the same seed give the same numbers until one is used. A single draw
    // from the shared one during the opening would make the next values differ, and the check
    // stands before any time runs so that only the opening is measured.
    Random::Shared() = Random(77);
    Random expected(77);
    TavrinGame::WindowMgr()->OpenWindowOnRoot(WindowID::LuckyWheel);
    EXPECT_EQ(Random::Shared().Next(), expected.Next()) << "laying out the wheel draws from a source of its own";
    RunSeconds(1);
    const auto layout = Layout();
    EXPECT_EQ(layout.front(), "x50") << "the jackpot comes first";
    EXPECT_EQ(layout[1], "x25") << "a new player's wheel holds the first-time reward";
    Close();

    // The clock starts at 12:00, so six hours lead to 18:00, still before the reset. Five more
    // lead to 23:00, after it.
    _clock.Advance(6 * 3600);
    Open();
    EXPECT_EQ(Layout(), layout);
    Close();
    _clock.Advance(5 * 3600);
    Open();
    EXPECT_NE(Layout(), layout) << "after 22:00";
}

TEST_F(LuckyWheelTest, FreeSpinsRunOutAndComeBack) {
    Open();
    const auto& free =
        *At("Game/Windows/Canvas/Main/LuckyWheel/Panel/Buttons/Free/VideoButton")->GetComponent<VideoButton>();
    for (int spin = 0; spin < 3; ++spin) {
        // Sending the signal directly stands for a video watched to its end, so no video has to
        // play.
        free.SignalVideoWatched.Dispatch();
        EXPECT_TRUE(free.IsDisabledWithMessage()) << "while the wheel turns";
        ASSERT_TRUE(RunUntil([] { return !Wheel().IsSpinning(); }));
        // After the first two spins the button is free again. After the third, with index 2, it
        // must stay disabled without a moment in between.
        EXPECT_EQ(free.IsDisabledWithMessage(), spin == 2) << "at once when the wheel stops";
    }
    EXPECT_EQ(LuckyWheel::AdsPerDay().GetCurrentValue(), 0);
    EXPECT_TRUE(free.IsDisabledWithMessage());
    EXPECT_TRUE(At("Game/Windows/Canvas/Main/LuckyWheel/Panel/NextFree")->IsActiveSelf());

    // A video reported with no spins left must neither turn the wheel nor change the diamonds.
    const double diamonds = Wallet().GetCurrency(CurrencyID::Diamonds);
    free.SignalVideoWatched.Dispatch();
    RunFrames();
    EXPECT_FALSE(Wheel().IsSpinning()) << "no spin is left";
    EXPECT_EQ(Wallet().GetCurrency(CurrencyID::Diamonds), diamonds);

    // Four hours and a minute bring back one spin, not all three, and the open window has to
    // notice this by itself.
    _clock.Advance(4 * 3600 + 60);
    RunSeconds(2);
    EXPECT_EQ(LuckyWheel::AdsPerDay().GetCurrentValue(), 1);
    EXPECT_FALSE(free.IsDisabledWithMessage());
}

// A turning wheel holds the pop-ups back and hides its close button, but the window manager can
// still close it. The hold must end both then and after a spin that runs to its end.
TEST_F(LuckyWheelTest, ClosingTheWheelMidSpinLetsThePopUpsGoOn) {
    Open();
    Tap(At("Game/Windows/Canvas/Main/LuckyWheel/Panel/Buttons/Paid/SpinButton"));
    RunSeconds(1);
    EXPECT_TRUE(NotificationQueueManager::IsSuppressed());
    EXPECT_FALSE(At("Game/Windows/Canvas/Main/LuckyWheel/Panel/CloseButton")->IsActiveSelf());
    Close();
    EXPECT_FALSE(NotificationQueueManager::IsSuppressed());

    Open();
    PaidSpin();
    EXPECT_FALSE(NotificationQueueManager::IsSuppressed());
}

// The paid spin's word, its diamond and its price sit side by side on the button, and the word keeps its full size in
// every language.
TEST_F(LuckyWheelTest, ThePaidSpinsWordAndPriceFitItsButtonInEveryLanguage) {
    // Gives the smallest and largest x among the object's corners, so widths can be compared
    // whatever the order of the corners.
    const auto across = [](const SceneObject& object) {
        const auto corners = object.GetTransform().WorldCorners();
        const auto [least, most] = std::ranges::minmax(corners, {}, [](const Vec3& corner) { return corner.x; });
        return std::pair(least.x, most.x);
    };
    for (const Language& language : Localization::Languages()) {
        Localization::SetLanguage(language.Code);
        Open();
        const Ref<SceneObject> button = At("Game/Windows/Canvas/Main/LuckyWheel/Panel/Buttons/Paid/SpinButton");
        const auto [left, right] = across(*button);
        // Moves from the button's left edge to the right edge of each part in turn. A part that
        // starts before it overlaps its neighbour or sticks out on the left, and the last value
        // must not pass the button's right edge.
        float end = left;
        for (const char* part : {"Spin", "Icon", "Label"}) {
            const auto [from, to] = across(*button->Find(part));
            EXPECT_GE(from, end) << language.Code << ": " << part << " lies on what is before it or off the button";
            end = to;
            if (const Ref<Text> text = button->Find(part)->GetComponent<Text>()) {
                // Text that fits only because it was shrunk fails too, as its fitted size is then
                // not its font size.
                EXPECT_TRUE(text->Fits() && text->FittedSize() == text->FontSize())
                    << language.Code << ": \"" << text->GetText() << "\" at " << text->FittedSize();
            }
        }
        EXPECT_LE(end, right) << language.Code;
        Close();
    }
    // The language is set through a static call and not by the fixture, so it is put back for
    // whatever runs next.
    Localization::SetLanguage("en");
}

}  // namespace
}  // namespace test
