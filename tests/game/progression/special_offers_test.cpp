/*
 * Tests the special offers from price arithmetic and remote config up to the windows a player
 * taps. The fixture's tests mostly follow one path: Unlock meets the unit requirements, StartOffer
 * puts a pack on the offer timer, and the test then lets it expire or pays through the store
 * sheet. The outcome is read from two places that outlast a Restart: the counts in Books(), which
 * are kept by pack ID, and the offer and cooldown timers. Time moves in two ways, a jump of _clock
 * for long waits and RunSeconds for the frames in which the game reacts, so a jump is followed by
 * at least a second of frames.
 */
#include "engine/platform/files.h"
#include "engine/scene/scene_object.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/board/cells/slot_manager.h"
#include "game/hud/windows/open_shop.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "game/model/notifications/notification_presets.h"
#include "game/model/remote/remote_config_value.h"
#include "game/progression/offers/special_offer_pointers.h"
#include "game/progression/offers/special_offers_manager.h"
#include "services/store/store.h"
#include "support/game_test.h"

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::Pointwise;

// The price is divided by the share that is still paid, brought to a whole hundred of cents and
// lowered by one. 499 at 75 gives 499 / 0.25 = 1996, then 2000, then 1999. 250 at 50 gives exactly
// 500 and still loses its cent.
TEST(SpecialOfferPriceTest, ThePriceBeforeTheDiscountIsAWholeAmountLessACent) {
    struct Case {
        long long Cents;
        int Discount;
        long long Original;
    };
    for (const auto& [cents, discount, original] : {Case{499, 75, 1999}, Case{499, 50, 999}, Case{499, 0, 499},
                                                    Case{49, 75, 199}, Case{250, 50, 499}, Case{199, 99, 19899}}) {
        EXPECT_EQ(OriginalPriceCents(cents, discount), original) << cents << " at " << discount;
    }
    // A discount of 100 would divide by zero: it counts as 99.
    EXPECT_EQ(OriginalPriceCents(199, 100), OriginalPriceCents(199, 99));

    // The formatter takes a price in units, not cents, and applies the same rule for the original
    // price. Dollars put the sign in front and euros put it behind, with a decimal comma. A code
    // without a known sign falls back to the plain number followed by the code.
    EXPECT_EQ(FormatOfferPrices(4.99, "USD", 75).Discounted, "$4.99");
    EXPECT_EQ(FormatOfferPrices(4.99, "USD", 75).Original, "$19.99");
    EXPECT_EQ(FormatOfferPrices(4.99, "EUR", 50).Original, "9,99 €");
    EXPECT_EQ(FormatOfferPrices(4.99, "XYZ", 75).Discounted, "4.99 XYZ");
    EXPECT_EQ(FormatOfferPrices(4.99, "XYZ", 75).Original, "19.99 XYZ");
}

TEST(SpecialOfferConfigTest, WhatTheRemoteValueLeavesOutHasItsDefaults) {
    // The pack has nothing but an id and the shared block is absent altogether, so both levels of
    // the config must fill themselves in.
    const auto config = RemoteConfigValue(R"({"offers_v2": [{"id": "x"}]})").As<SpecialOffersConfig>();
    EXPECT_EQ(config.SharedParameters.MinDelayHours, 0.08);
    EXPECT_EQ(config.SharedParameters.MinShowDelayHours, 6);
    ASSERT_EQ(config.SpecialOffers.size(), 1u);
    const SpecialOfferRewardPack& pack = config.SpecialOffers[0];
    EXPECT_EQ(pack.ID, "x");
    EXPECT_EQ(pack.ShowAfterUnitLvlUnlocked, 8);
    EXPECT_EQ(pack.HourDuration, 1.0);
    EXPECT_EQ(pack.PercentDiscount, 75);
    EXPECT_EQ(pack.Diamonds, 100);
    EXPECT_EQ(pack.NumGoldenBoxes, 8);
    EXPECT_TRUE(pack.HasAdAway);

    EXPECT_TRUE(RemoteConfigValue(R"({"shared": {}})").As<SpecialOffersConfig>().SpecialOffers.empty());
    // A negative amount fails the whole conversion; the pack is neither dropped nor clamped.
    EXPECT_THROW(RemoteConfigValue(R"({"offers_v2": [{"id": "x", "dm": -5}]})").As<SpecialOffersConfig>(),
                 std::exception);
}

// The content's ladder: four packs, from the eighth, eighth, twelfth and sixteenth unit on.
class SpecialOffersTest : public GameTest {
protected:
    // Level 20 lies above the highest requirement, the sixteenth unit, so from here on only the
    // history of purchases and expiries decides the weights.
    static void Unlock() { CurrentEconomy().SetLifetimeLastUnitLevelDiscovered(20); }

    static SpecialOffersManager& Offers() { return *SpecialOffersManager::Instance(); }
    static AppDataSO& Books() { return *GlobalData::AppData(); }
    static TimerController& OfferTimer() { return *SpecialOffersManager::SpecialOfferTimerRef(); }
    // An active pack counts only while its timer runs. The result is empty when either is missing,
    // so one comparison covers both.
    static std::string RunningPack() {
        const OfferPack pack = Offers().GetActiveOffer();
        return Offers().IsOfferTimerRunning() && pack ? pack->ID : "";
    }
    static std::string Pack(int index) { return Offers().SpecialOffers()[static_cast<std::size_t>(index)].ID; }

    // Starts an offer and clears its popup out of the way, so that later taps reach what lies
    // beneath. A failed ASSERT leaves this helper only; the calling test goes on.
    void StartOffer() {
        ASSERT_TRUE(Offers().TryStartOffer());
        RunSeconds(1);
        CloseOfferWindow();
    }
    // Does nothing when the window is closed, so it can follow a restart whether or not the offer
    // popped up.
    void CloseOfferWindow() {
        if (!TavrinGame::WindowMgr()->IsWindowOpened(WindowID::SpecialOffer)) return;
        Tap(At("Game/Windows/Canvas/Main/SpecialOffer/Panel/CloseButton"));
        RunSeconds(1);
    }
    void LetOfferRunOut() {
        // The remaining time is read before the jump, and the extra second carries the clock past
        // the end instead of onto it.
        _clock.Advance(OfferTimer().GetRemainingTimeInSeconds() + 1);
        RunSeconds(1);
    }
    void WaitForTheNextOffer() {
        // The delay is given in hours and the clock takes seconds: 0.08 hours would be 288
        // seconds, and the jump 289.
        _clock.Advance(Offers().SharedParameters().MinDelayHours * 3600 + 1);
        RunSeconds(1);
    }
    // Through the sandbox store's sheet, answering it with that button.
    void BuyRunningOffer(std::string_view button = "BuyButton") {
        // BuyOffer returns true once the store has accepted the request, which is before anything
        // is paid. The sheet needs the following second to appear; tapping its CloseButton cancels
        // the payment.
        ASSERT_TRUE(Offers().BuyOffer(Offers().GetActiveOffer(), SpecialOfferSource::IconOnRight));
        RunSeconds(1);
        Tap(At(fmt::format("Game/Windows/Canvas/Main/StoreSheet/Panel/{}", button)));
        RunSeconds(1);
    }
    int Expiries(int pack) { return Books().GetNumTimesSpecialOfferExpired(Pack(pack)); }
};

TEST_F(SpecialOffersTest, TheLadderOpensARungOnceTheOneBelowHasBeenBought) {
    const float third = 1.f / 3;
    // Compares element by element with a float tolerance, which the thirds need. A list of another
    // length fails as well.
    const auto weightsAre = [](std::vector<float> expected) { return Pointwise(FloatEq(), expected); };
    EXPECT_THAT(Offers().GetOfferWeights(), weightsAre({0, 0, 0, 0})) << "before the eighth unit";
    // With every weight at 0 there is nothing to pick, so the start is refused and the timer is
    // left alone.
    EXPECT_FALSE(Offers().TryStartOffer());
    EXPECT_NE(OfferTimer().State(), TimerState::Running);

    Unlock();
    EXPECT_THAT(Offers().GetOfferWeights(), weightsAre({1, 0, 0, 0})) << "first offer ever";

    // The history is written straight into the books, so the weights can be checked without
    // playing offers through or waiting for timers.
    Books().RegisterSpecialOfferShown(Pack(0));
    Books().RegisterSpecialOfferExpired(Pack(0));
    EXPECT_THAT(Offers().GetOfferWeights(), weightsAre({third, 0, 0, 0})) << "only let expire";
    // One expiry gave 1/3 and the second gives 1/4: an ignored pack gets less likely but stays in
    // the draw.
    Books().RegisterSpecialOfferExpired(Pack(0));
    EXPECT_THAT(Offers().GetOfferWeights(), weightsAre({0.25f, 0, 0, 0}));

    Books().RegisterSpecialOfferBought(Pack(0));
    EXPECT_THAT(Offers().GetOfferWeights(), weightsAre({0, 2, 0, 0})) << "the next rung sells better";

    // Once the second pack has expired too, the first, already bought, returns to the draw at the
    // same weight.
    Books().RegisterSpecialOfferShown(Pack(1));
    Books().RegisterSpecialOfferExpired(Pack(1));
    EXPECT_THAT(Offers().GetOfferWeights(), weightsAre({third, third, 0, 0}));
}

TEST_F(SpecialOffersTest, AnOfferStartsAfterTheDelayAndPopsUpOnlyOnce) {
    Unlock();
    StartOffer();
    EXPECT_EQ(RunningPack(), Pack(0));
    EXPECT_FALSE(Offers().OnMainScreenFocus()) << "it was shown just now";

    LetOfferRunOut();
    EXPECT_EQ(RunningPack(), "");
    // The cooldown counts from the moment a pack is shown, not from its end. The offer outlasted
    // it here, so no pause is left after the expiry.
    EXPECT_EQ(SpecialOffersManager::SpecialOfferCooldownTimerRef()->State(), TimerState::Expired)
        << "the delay ran out while the offer did";

    Books().RegisterSpecialOfferShown(Pack(0));
    EXPECT_FALSE(Offers().TryStartOffer()) << "the delay starts again whenever a pack is shown";
    WaitForTheNextOffer();
    EXPECT_TRUE(Offers().TryStartOffer());
    RunSeconds(1);
    EXPECT_TRUE(TavrinGame::WindowMgr()->IsWindowOpened(WindowID::SpecialOffer));
}

// With no delays at all, closing the offer gave the main screen its focus back, which opened the offer again: the
// player never saw the board again.
TEST_F(SpecialOffersTest, WithoutAnyDelayAClosedOfferStillLeadsBackToTheBoard) {
    // The file has to be in place before Restart, which is when the game takes up the new remote
    // values. The offers value is itself JSON inside a string, hence the escaped quotes.
    _options.Remote = SaveDirectory() / "remote.json";
    ReplaceFile(_options.Remote,
                R"({"special_offers": "{\"shared\": {\"min_delay_hrs\": 0, \"min_show_delay_hrs\": 0}, )"
                R"(\"offers_v2\": [{\"id\": \"offer_starter\", \"rq_unit_lvl\": 8}]}"})");
    Restart();
    // Guards the rest of the test: had the file not been taken, the usual delay would also make
    // the focus check below return false.
    ASSERT_EQ(Offers().SharedParameters().MinShowDelayHours, 0);
    Unlock();
    StartOffer();
    EXPECT_FALSE(TavrinGame::WindowMgr()->IsWindowOpened(WindowID::SpecialOffer));
    // Even with a delay of 0, the focus that follows directly on closing must not reopen the
    // offer.
    EXPECT_FALSE(Offers().OnMainScreenFocus());

    _clock.Advance(120);
    RunSeconds(1);
    EXPECT_TRUE(Offers().OnMainScreenFocus()) << "a delay of nothing lets it come back on a later visit";
}

TEST_F(SpecialOffersTest, AnExpiryIsCountedOnceAndABoughtOfferNeverExpires) {
    Unlock();
    StartOffer();
    Restart();
    EXPECT_EQ(RunningPack(), Pack(0)) << "the running pack is found again from its timer";
    EXPECT_EQ(Expiries(0), 0);

    LetOfferRunOut();
    EXPECT_EQ(Expiries(0), 1);
    // The first restart finds an expired timer and the second a new offer that is already running.
    // Neither may raise the count.
    for (int restart = 0; restart < 2; ++restart) {
        Restart();
        CloseOfferWindow();
    }
    EXPECT_EQ(Expiries(0), 1) << "the timer that stays expired is not counted again";
    EXPECT_EQ(RunningPack(), Pack(0)) << "the first start after the delay brought the next offer";

    BuyRunningOffer();
    EXPECT_EQ(Books().GetNumTimesSpecialOfferBought(Pack(0)), 1);
    Restart();
    EXPECT_EQ(Expiries(0), 1) << "the pause that preceded the purchase left the timer expired";
    // Buying the pack ends it well before the delay is over, so the cooldown is still running,
    // unlike after an expiry.
    EXPECT_EQ(SpecialOffersManager::SpecialOfferCooldownTimerRef()->State(), TimerState::Running);
}

TEST_F(SpecialOffersTest, TheOffersReminderComesWhenThePauseAfterAnOfferEnds) {
    const auto preset = Make<SpecialOfferAvailableNotificationPreset>();
    Unlock();
    StartOffer();
    EXPECT_FALSE(preset->OnRescheduleRequest()) << "no pause while an offer runs";
    BuyRunningOffer();
    const Ref<TimerController> cooldown = SpecialOffersManager::SpecialOfferCooldownTimerRef();
    ASSERT_EQ(cooldown->State(), TimerState::Running);
    // No frames run between the request and the comparison below, so both sides round the same
    // remaining time.
    const auto answer = preset->OnRescheduleRequest();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Setup.FirstTriggerInSeconds, RoundedSeconds(cooldown->GetRemainingTimeInSeconds()));
}

TEST_F(SpecialOffersTest, APurchaseThatDoesNotCompleteLetsTheOfferGoOn) {
    Unlock();
    StartOffer();
    // Forty minutes separate the remaining time from that of a fresh timer, so a cancelled
    // purchase that restarted the offer would be noticed.
    _clock.Advance(40 * 60);
    RunSeconds(1);
    const double left = OfferTimer().GetRemainingTimeInSeconds();

    BuyRunningOffer("CloseButton");
    EXPECT_EQ(RunningPack(), Pack(0));
    // BuyRunningOffer spends two seconds, one with the sheet open and one after it. Only the
    // second may count: a timer that ran throughout would lose about 2 and miss the tolerance of
    // 1.2.
    EXPECT_NEAR(OfferTimer().GetRemainingTimeInSeconds(), left, 1.2) << "the time stood still while paying";

    // The store takes one purchase at a time, and says nothing to one that it refuses.
    ASSERT_TRUE(AGame::Service<IStore>()->Purchase("diamonds_pile"));
    EXPECT_FALSE(Offers().BuyOffer(Offers().GetActiveOffer(), SpecialOfferSource::PopUp));
    RunSeconds(1);
    EXPECT_EQ(RunningPack(), Pack(0));
    EXPECT_EQ(Expiries(0), 0);
}

TEST_F(SpecialOffersTest, OfTwoCardsOnlyTheOneThatTookTheOfferAnswersThePayment) {
    Unlock();
    StartOffer();
    // The shop's tab and the window opened next both show a card for the same offer, and both are
    // open when the payment completes.
    OpenIAPShop(IAPShopTabType::Offers);
    RunSeconds(1);
    SpecialOffersManager::OpenSpecialOfferWindow(SpecialOfferSource::IconOnRight, Offers().GetActiveOffer());
    RunSeconds(1);
    const double diamonds = Wallet().Diamonds();

    Tap(At("Game/Windows/Canvas/Main/SpecialOffer/Panel/Card/BuyButton"));
    RunSeconds(1);
    Tap(At("Game/Windows/Canvas/Main/StoreSheet/Panel/BuyButton"));
    RunSeconds(2);
    // Exactly one pack's worth: if both cards answered the payment, the gain would be 200.
    EXPECT_EQ(Wallet().Diamonds() - diamonds, 100);
    EXPECT_EQ(Books().GetNumTimesSpecialOfferBought(Pack(0)), 1);
    EXPECT_FALSE(TavrinGame::WindowMgr()->IsWindowOpened(WindowID::SpecialOffer));
    EXPECT_TRUE(TavrinGame::WindowMgr()->IsWindowOpened(WindowID::IAPShop));
    EXPECT_TRUE(Shows("A new deal is on its way!"));
}

TEST_F(SpecialOffersTest, TheIconAndTheCellGoWithTheOfferAndStayInTheMainMode) {
    Unlock();
    const Ref<SceneObject> icon = At("Screen/Hud/Sides/SideButtons/Right2/SpecialOfferButton");
    EXPECT_FALSE(icon->IsActiveSelf());

    StartOffer();
    EXPECT_TRUE(icon->IsActiveSelf());
    EXPECT_TRUE(Shows("-75%"));

    ChangeMode(OtherMode());
    RunSeconds(1);
    EXPECT_FALSE(icon->IsActiveSelf()) << "offers belong to the main mode";
    // The offer's timer kept going in the other mode, so the icon returns without a new start.
    ChangeMode(GameMode::Main());
    RunSeconds(1);
    EXPECT_TRUE(icon->IsActiveSelf());

    LetOfferRunOut();
    EXPECT_FALSE(icon->IsActiveSelf());
    EXPECT_FALSE(Shows("-75%")) << "nor is the cell";
}

TEST_F(SpecialOffersTest, ARemoteListThatComesAfterTheOffersTimerStillFindsTheRunningPack) {
    Unlock();
    // Marking the first pack as bought moves the ladder on to the second. Marking it as shown
    // starts the delay, which the clock has to pass before an offer can start.
    Books().RegisterSpecialOfferShown(Pack(0));
    Books().RegisterSpecialOfferBought(Pack(0));
    _clock.Advance(Offers().SharedParameters().MinDelayHours * 3600 + 1);
    StartOffer();
    ASSERT_EQ(RunningPack(), Pack(1));

    // The same pack at another place of the list.
    _options.Remote = SaveDirectory() / "remote.json";
    // The new list holds just the pack that is running, which moves from index 1 to index 0. A
    // remembered index would point past the end, so the pack has to be found by its ID.
    ReplaceFile(_options.Remote, R"({"special_offers": "{\"offers_v2\": [{\"id\": \"offer_garage\"}]}"})");
    Restart();
    EXPECT_EQ(RunningPack(), "offer_garage");
    EXPECT_EQ(Offers().ActiveOfferIndex(), 0);
}

TEST_F(SpecialOffersTest, APackGivesAUnitBelowTheBestAfterEachPurchase) {
    CurrentEconomy().SetCurrentLastUnitLevelDiscovered(14);
    // This pack is built by hand and belongs to no list; its offset comes from the purchases
    // booked under its ID.
    SpecialOfferRewardPack pack{.ID = "offer_starter"};
    EXPECT_EQ(pack.UnitLevelOffset(), 0);
    EXPECT_EQ(pack.GetRewardsForAnalytics().at("unitLvl"), 14);

    Books().RegisterSpecialOfferBought(pack.ID);
    EXPECT_EQ(pack.UnitLevelOffset(), 0) << "the purchase that is being handed over does not count";
    _clock.Advance(100);
    EXPECT_EQ(pack.UnitLevelOffset(), -1);
    // Three purchases in all give -2, not -3, so the offset does not simply follow the count.
    for (int more = 0; more < 2; ++more) Books().RegisterSpecialOfferBought(pack.ID);
    _clock.Advance(100);
    EXPECT_EQ(pack.UnitLevelOffset(), -2);

    pack.HasAdAway = false;
    EXPECT_EQ(pack.GetRewardsForAnalytics().at("adRemove"), 0);
}

}  // namespace
}  // namespace test
