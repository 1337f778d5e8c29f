/*
 * Opens reward windows directly on the root with a prepared context, presses their buttons and
 * examines what each window returns. The fixture holds the current window and its latest result,
 * so Part() and Press() act on whichever window was opened last. Besides the result, the tests
 * compare diamonds, the raised event and whether the window is still open. Videos really run in
 * these tests, which is why many steps let a whole video's time pass before checking.
 */
#include "engine/locale/localization.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/text.h"
#include "framework/view/windows/window_manager.h"
#include "game/model/events/game_events.h"
#include "game/windows/rewards/balloon_window_controller.h"
#include "game/windows/rewards/free_upgrade_window_controller.h"
#include "game/windows/rewards/multiply_reward.h"
#include "services/adverts/ads.h"
#include "support/game_test.h"
#include "support/pixels.h"

namespace test {
namespace {

constexpr double VideoSeconds = 6;

class RewardWindowsTest : public GameTest {
protected:
    // The result is emptied first, so an answer from an earlier window cannot pass for this one's.
    // The callback fills it when the window returns, long after this method has ended.
    void Open(std::string_view id, const Payload& context) {
        _result = {};
        const auto keepResult = [this](const WindowReturnData& data) { _result = data.Result; };
        _window = TavrinGame::WindowMgr()->OpenWindowOnRoot(id, context, {this, keepResult})->WindowController();
        RunSeconds(1);
    }
    Ref<SceneObject> Part(const std::string& path) { return _window->Object().Find("Panel/" + path); }
    void Press(const std::string& path, double secondsAfter = 1) {
        Tap(Part(path));
        RunSeconds(secondsAfter);
    }
    // Looks at visible texts in the whole scene and not just in the window, which lets the same
    // check serve for adverts.
    void ExpectAllTextsFit() {
        Screenshot();
        for (const Ref<Text>& label : Scenes::FindComponents<Text>()) {
            EXPECT_TRUE(!label->IsVisible() || label->Fits()) << label->Path() << ": " << label->GetText();
        }
    }

    // A base of 5 diamonds with a factor of 3, so the multiplied amount must be 15.
    static MultiplyRewardContext TripleDiamonds() {
        const MultiplyRewardPreset preset{{Term("Rewards/MultiplyOffer")}, 3, "Test", {}};
        return preset.GetContextInstance({CurrencyID::Diamonds, 5});
    }
    static FreeUpgradeContext UpgradeOffer() {
        CurrentEconomy().SetCurrentLastUnitLevelDiscovered(10);
        return {.Level = 6, .GameMode = GameMode::Current()};
    }

    Ref<BaseWindowController> _window;
    Payload _result;
};

TEST_F(RewardWindowsTest, AnUpgradeIsTakenForDiamondsOrAVideoOrLeft) {
    // An empty optional means that the event carries no value at all, as on closing, while false
    // and 0 are real answers. Acceptance is therefore tested by AdWatched.has_value(), not by its
    // value.
    struct Case {
        std::string Button;
        std::optional<bool> AdWatched;
        std::optional<int> GemsSpent;
    };
    // Never reset between the cases: on closing, the values left by the video would fail the
    // check, so closing has to raise an event of its own.
    EventFreeUpgradeResult event;
    TavrinGame::EventAggregator()->Register<EventFreeUpgradeResult>(this, [&](const auto& raised) { event = raised; });

    for (const Case& choice :
         {Case{"Buttons/DiamondButton", false, 3}, Case{"Buttons/VideoButton", true, 0}, Case{"CloseButton", {}, {}}}) {
        SCOPED_TRACE(choice.Button);
        // Three diamonds are exactly the price, so paying leaves 0, while the video and closing
        // leave 3.
        Wallet().SetDiamonds(3);
        Open(WindowID::FreeUpgrade, UpgradeOffer());
        Press(choice.Button, VideoSeconds);

        EXPECT_EQ(_result.As<FreeUpgradeResult>().AcceptedUpgrade, choice.AdWatched.has_value());
        EXPECT_EQ(_result.As<FreeUpgradeResult>().UpgradedLevel, CurrentEconomy().GetFreeUpgradeLvl(6));
        EXPECT_EQ(Wallet().Diamonds(), 3 - choice.GemsSpent.value_or(0));
        EXPECT_EQ(event.AdWatched, choice.AdWatched);
        EXPECT_EQ(event.GemsSpent, choice.GemsSpent);
    }
}

TEST_F(RewardWindowsTest, OnlyAVideoMultipliesARewardAndClosingGivesNoAnswer) {
    // The last entry is no path to a part. Part() finds nothing for it, and that sends the loop to
    // the key press further down.
    for (const std::string way : {"Buttons/VideoButton", "Buttons/ClaimButton", "CloseButton", "the back key"}) {
        SCOPED_TRACE(way);
        Open(WindowID::MultiplyReward, TripleDiamonds());
        EXPECT_TRUE(Shows("x3"));
        // A tap a second after opening must not close the window yet. After 2.3 seconds more the
        // common tap below is the one that claims.
        if (way == "Buttons/ClaimButton") {
            Tap(Part(way));
            RunSeconds(0.1);
            EXPECT_TRUE(TavrinGame::WindowMgr()->IsWindowOpened(WindowID::MultiplyReward))
                << "the plain reward is taken only once it has come forward";
            RunSeconds(2.2);
        }
        if (Part(way)) {
            Tap(Part(way));
        } else {
            Input::Push(Key::Back);
        }
        RunSeconds(VideoSeconds);

        EXPECT_FALSE(TavrinGame::WindowMgr()->IsWindowOpened(WindowID::MultiplyReward));
        if (!way.starts_with("Buttons/")) {
            // Closing must return nothing at all, which differs from a result whose Multiplied is
            // false.
            EXPECT_FALSE(_result.Find<MultiplyRewardResult>());
            continue;
        }
        const auto result = _result.As<MultiplyRewardResult>();
        EXPECT_EQ(result.Multiplied, way == "Buttons/VideoButton");
        EXPECT_EQ(result.BaseRewardAmount.Value, 5);
        EXPECT_EQ(result.MultipliedRewardAmount.Value, 15);
    }
}

TEST_F(RewardWindowsTest, ButtonsThatAreHeldBackOnlyExplainThemselves) {
    Open(WindowID::FreeUpgrade, UpgradeOffer());
    const double diamonds = Wallet().Diamonds();
    Part("Buttons/VideoButton")->GetComponent<VideoButton>()->SuppressWithMessage(Term("UI/Cancel"));
    Part("Buttons/DiamondButton")->GetComponent<PurchaseWithDiamondsButton>()->DisableWithMessage(Term("UI/No"));

    Press("Buttons/VideoButton", 0.3);
    EXPECT_TRUE(Shows("Cancel"));
    Press("Buttons/DiamondButton", 0.3);
    EXPECT_TRUE(Shows("No"));
    // A whole video's time passes, so a video started by the held back button would have finished
    // and closed the window by now.
    RunSeconds(VideoSeconds);
    EXPECT_EQ(Wallet().Diamonds(), diamonds);
    EXPECT_TRUE(TavrinGame::WindowMgr()->IsWindowOpened(WindowID::FreeUpgrade));
}

TEST_F(RewardWindowsTest, AVideoForAnotherPlacementPaysNothingHere) {
    Open(WindowID::MultiplyReward, TripleDiamonds());
    Press("Buttons/VideoButton");
    // The window's own video is still running when a success for another placement arrives.
    // Reacting to it would close the window early.
    AGame::Service<IAds>()->OnRewardedVideoResultSignal.Dispatch("Elsewhere", true);
    RunSeconds(1);
    EXPECT_TRUE(TavrinGame::WindowMgr()->IsWindowOpened(WindowID::MultiplyReward));
    RunSeconds(VideoSeconds);
    EXPECT_TRUE(_result.As<MultiplyRewardResult>().Multiplied);
}

TEST_F(RewardWindowsTest, WindowsAndAdvertsFitTheirTextsInEveryLanguage) {
    using Cargo = BalloonWindowController::BalloonWindowContext;
    // The contexts are built once, before the loops, and each is reused for the three languages.
    const std::pair<std::string_view, Payload> windows[] = {
        {WindowID::FreeUpgrade, UpgradeOffer()},
        {WindowID::MultiplyReward, TripleDiamonds()},
        {WindowID::ClaimCurrency, CurrencyAmount{CurrencyID::Coins, 888888}},
        {WindowID::Balloon, Cargo{BalloonCargoType::GoldenBox}},
        {WindowID::Balloon, Cargo{BalloonCargoType::EarningsMultiplier}},
    };
    for (const char* language : {"en", "de", "es"}) {
        Localization::SetLanguage(language);
        for (const auto& [id, context] : windows) {
            Open(id, context);
            ExpectAllTextsFit();
            // Closing at once matters because the text check covers the whole scene, and a window
            // still fading out would be measured along with the next one.
            TavrinGame::WindowMgr()->CloseAllWindowsImmediately();
        }
        for (int advert = 0; advert < 3; ++advert) {
            // Asks repeatedly until an advert starts, since the one before it may still be
            // playing.
            ASSERT_TRUE(RunUntil([] { return AGame::Service<IAds>()->ShowRewardedVideoIfReady("Test"); }));
            RunSeconds(2);
            ExpectAllTextsFit();
        }
        // Lets the last advert end before the next language opens its windows.
        RunSeconds(VideoSeconds);
    }
}

}  // namespace
}  // namespace test
