/*
 * Checks how a change in the wallet reaches the currency bar. The wallet keeps two values for a
 * currency: the real one, which changes at once, and the display value, which for a gain catches
 * up as its fly-in lands. The tests compare the two, record the display's steps or count the
 * swarms in flight at chosen moments, so their waits depend on the lengths of the animations. The
 * bar's items are asked for by role: here Rare shows the diamonds and Special the UpgCoins.
 */
#include "engine/ui/text/text.h"
#include "framework/view/windows/window_manager.h"
#include "game/hud/currencies/currency_fly_in_animator.h"
#include "game/hud/currencies/currency_overlay.h"
#include "game/hud/currencies/dynamic_currency_overlay_item.h"
#include "game/hud/currencies/particle_currency_fly_in_controller.h"
#include "game/hud/windows/window_controller_extended.h"
#include "game/hud/windows/window_extensions.h"
#include "support/game_test.h"
#include "support/pixels.h"

namespace test {
namespace {

using testing::ElementsAre;
using Role = GameModeCurrencyID;
using State = DynamicCurrencyOverlayItem::State;

class CurrencyBarTest : public GameTest {
protected:
    void RecordSteps(CurrencyID watched) {
        // Steps of zero are left out, so _steps holds just the changes that alter the number
        // shown.
        Wallet().SignalOnCurrencyDisplayValueChange.Add(this, [=, this](CurrencyID currency, double, double step) {
            if (currency == watched && step != 0) _steps.push_back(step);
        });
    }

    // Positive while a gain is still on its way, and 0 once the display has caught up.
    static double Lag(CurrencyID currency) {
        return Wallet().GetCurrency(currency) - Wallet().GetDisplayValue(currency);
    }
    static std::size_t Swarms() { return Scenes::FindComponents<ParticleCurrencyFlyInController>().size(); }
    static void Require(std::vector<Role> roles) { TavrinGame::WindowExt()->SetWindowCurrencies(roles); }

    static Ref<DynamicCurrencyOverlayItem> Item(Role role) {
        const Ref<CurrencyOverlay> bar = TavrinGame::WindowExt()->CurrencyOverlay();
        return bar->GetCurrencyOverlayItemByCurrencyID(role, false).As<DynamicCurrencyOverlayItem>();
    }

    std::vector<double> _steps;
};

TEST_F(CurrencyBarTest, ASwarmDeliversItsGainInSharesAndALossShowsAtOnce) {
    RecordSteps(CurrencyID::Diamonds);
    Wallet().AddCurrency(CurrencyID::Diamonds, 25, Vec3(-200, -300, 0));
    Wallet().SpendCurrency(CurrencyID::Diamonds, 4);
    // From a start of 10, the wallet holds 10 + 25 - 4 = 31 while the display stands at 6: the
    // loss is taken at once and the gain is still to come.
    EXPECT_EQ(Lag(CurrencyID::Diamonds), 25);
    RunSeconds(0.68);
    Screenshot();
    RunSeconds(3);
    // Eight shares of 3 make 24, and the last one carries the remaining 1. Shares that did not add
    // up to 25 would leave the display off the wallet's 31.
    EXPECT_THAT(_steps, ElementsAre(-4, 3, 3, 3, 3, 3, 3, 3, 3, 1));
    EXPECT_EQ(Swarms(), 0);
    EXPECT_TRUE(Shows("31"));
}

TEST_F(CurrencyBarTest, ACounterRollsThroughWholeNumbers) {
    Wallet().SpendCurrency(CurrencyID::Diamonds, 3);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 40; ++frame) {
        // The text is read before the frame runs, so that the starting 10 is caught. Repeats are
        // dropped, and a fraction or a skipped number would then show as an extra or a missing
        // entry.
        const std::string text = Item(Role::Rare)->CurrencyController->TextField->GetText();
        if (shown.empty() || shown.back() != text) shown.push_back(text);
        RunFrames();
    }
    EXPECT_THAT(shown, ElementsAre("10", "9", "8", "7"));
}

TEST_F(CurrencyBarTest, SpendingAGainThatIsStillFlyingInShowsNoDebt) {
    Wallet().AddCurrency(CurrencyID::Diamonds, 100);
    // The wallet goes from 10 to 110 to 5. Taking the 105 at once from a display that still stands
    // at 10 would show -95.
    Wallet().SpendCurrency(CurrencyID::Diamonds, 105);
    for (int frame = 0; frame < 300; ++frame) {
        ASSERT_NE(Item(Role::Rare)->CurrencyController->TextField->GetText().front(), '-');
        RunFrames();
    }
    EXPECT_EQ(Item(Role::Rare)->CurrencyController->TextField->GetText(), "5");
}

TEST_F(CurrencyBarTest, GainsWaitForAWindowThatHoldsThemAndThenLaunchByCurrency) {
    const auto window = TavrinGame::WindowMgr()->OpenWindowOnRoot("Confirmation");
    window->WindowController().As<WindowControllerExtended>()->SuspendCurrencyFlyIns = true;
    // Two gains of one currency and one of another tell a queue for each currency from a single
    // queue for them all.
    for (const CurrencyID currency : {CurrencyID::Coins, CurrencyID::Coins, CurrencyID::Diamonds}) {
        Wallet().AddCurrency(currency, 50);
    }
    RunSeconds(2);
    EXPECT_EQ(Swarms(), 0);

    TavrinGame::WindowMgr()->CloseWindowImmediately(window);
    RunSeconds(0.5);
    // A swarm of coins and one of diamonds start together; the second gain of coins waits its turn
    // and becomes the third swarm.
    EXPECT_EQ(Swarms(), 2);
    RunSeconds(1);
    EXPECT_EQ(Swarms(), 3);
}

TEST_F(CurrencyBarTest, AGainThatNoCounterShowsIsDisplayedAtOnce) {
    Wallet().AddCurrency(CurrencyID::TownKeys, 3);
    // No swarm will come to raise this display value, so a lag left here would not be made up.
    EXPECT_EQ(Lag(CurrencyID::TownKeys), 0);
    EXPECT_EQ(Swarms(), 0);
}

TEST_F(CurrencyBarTest, ItemsKeepTheirOrderAndLeaveWhenNoLongerNeeded) {
    // The roles are given in the reverse of their order on screen, so the places checked below
    // cannot come from the request.
    Require({Role::Rare, Role::Special, Role::Primary});
    RunSeconds(2);
    Screenshot();
    EXPECT_LT(Item(Role::Primary)->IconCentre()->x, Item(Role::Special)->IconCentre()->x);
    EXPECT_LT(Item(Role::Special)->IconCentre()->x, Item(Role::Rare)->IconCentre()->x);

    Require({Role::Rare});
    RunSeconds(0.7);
    EXPECT_EQ(Item(Role::Special)->CurrentState(), State::Hidden);
    EXPECT_EQ(Item(Role::Rare)->CurrentState(), State::Visible);

    // A gain brings its item back for a while, and not for good.
    Wallet().AddCurrency(CurrencyID::UpgCoins, 40);
    RunSeconds(0.9);
    EXPECT_NE(Item(Role::Special)->CurrentState(), State::Hidden);
    // Soon after the gain has landed it leaves again, clear of what else lies in its row.
    RunSeconds(1.6);
    EXPECT_EQ(Item(Role::Special)->CurrentState(), State::Hidden);
}

TEST_F(CurrencyBarTest, SingleFlyInsArriveInTurnAndOneThatIsCutShortStillCounts) {
    // The screen's own bar is switched off, so that the bar made below is the one to answer the
    // gains.
    TavrinGame::WindowExt()->CurrencyOverlay()->SetEnabled(false);
    Wallet().GetCurrencyDefinition(CurrencyID::UpgCoins)->FlyInType = CurrencyFlyInType::Single;
    const auto bar = Make(R"(
        components:
          CurrencyOverlay: {CurrecnyItemTemplate: /hud/currencies/item, CurrencyFlyInTemplate: /hud/currencies/fly_in})",
                          At("Overlay"))
                         ->GetComponent<CurrencyOverlay>();
    // A role that is asked for twice gets one item.
    bar->SetWindowCurrencies(std::array{Role::Special, Role::Special});
    EXPECT_EQ(bar->Object().ChildCount(), 1);

    RecordSteps(CurrencyID::UpgCoins);
    // The three amounts differ, so each recorded step tells which gain has landed.
    for (const double gain : {1, 2, 4}) Wallet().AddCurrency(CurrencyID::UpgCoins, gain, Vec3(1, -2, 0));
    RunSeconds(0.9);
    EXPECT_THAT(_steps, ElementsAre(1));
    RunSeconds(0.5);
    EXPECT_THAT(_steps, ElementsAre(1, 2));

    // Taking the item away cuts the third flight short. Its 4 must still reach the display, for 7
    // in all, and no animator may be left behind.
    bar->SetWindowCurrencies({});
    RunSeconds(1);
    EXPECT_THAT(_steps, ElementsAre(1, 2, 4));
    EXPECT_FALSE(Scenes::FindComponent<CurrencyFlyInAnimator>());
}

}  // namespace
}  // namespace test
