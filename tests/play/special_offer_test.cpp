/*
 * Follows a special offer from its first pop-up through purchase, failure, restart and expiry to
 * the next rung of the ladder. The first test plays the default settings up to the eighth car,
 * while the others call StartWithOffer, which puts a short ladder in the remote settings and notes
 * the wallet. Payments go through the store's sheet, and time is skipped with Away. The offer is
 * then looked for in each place that shows it: its window, the button, the board cell and the
 * shop.
 */
#include <algorithm>

#include "support/played_game.h"

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// Two rungs that open from the second car: a one-hour pack for $1.99, then a half-hour one for $4.99.
constexpr std::string_view Ladder = R"({"offers_v2": [{"id": "offer_starter", "rq_unit_lvl": 2},
    {"id": "offer_garage", "rq_unit_lvl": 2, "discount": 50, "hrs": 0.5}]})";
constexpr std::string_view OfferWindow = "SpecialOffer";

class SpecialOfferPlayTest : public PlayedGame {
protected:
    // The second car brings the first offer, which pops up and is closed.
    void StartWithOffer(Value::Map remote = {}) {
        remote.push_back({"special_offers", std::string(Ladder)});
        SetRemoteWithoutBoxes(std::move(remote));
        Start();
        // Two first cars merge into one of level 2, which is what rq_unit_lvl asks for.
        Buy(2);
        MergeAPair();
        // ASSERT_TRUE can only be used in a function that returns void, and it leaves just that
        // function when it fails.
        ASSERT_TRUE(CanTap("SpecialOfferButton"));
        // Read after the cars are paid for, so later differences come from the offer alone.
        _startWallet = Look()["wallet"];
    }

    double DiamondsGained() { return Look()["wallet"]["Diamonds"].AsNumber() - _startWallet["Diamonds"].AsNumber(); }
    bool IsOpen(std::string_view window) {
        const auto windows = Look()["windows"].AsList();
        return std::ranges::find(windows, Value(std::string(window))) != windows.end();
    }
    int UnitsOfLevel(int level) {
        const auto cells = Look()["cells"].AsList();
        // Boxes do not count, even if they hold a car of that level.
        return static_cast<int>(std::ranges::count_if(
            cells, [&](const Value& cell) { return cell["kind"] == Value("unit") && cell["level"] == Value(level); }));
    }
    // Answers the store's sheet for the offer with that button.
    void Pay(std::string_view answer) {
        // The answer is the name of a button on the sheet: "BuyButton" pays and "CloseButton"
        // cancels.
        Tap("SpecialOffer/Panel/Card/BuyButton");
        Tap(fmt::format("StoreSheet/Panel/{}", answer));
        Wait(0.5);
    }
    // The shop opens on its diamonds; the offers are above them.
    void OpenShopAtOffers() {
        Tap("Currency/Pill");
        Wait(1);
        for (int swipe = 0; swipe < 2; ++swipe) {
            // The finger moves down by 600, which pulls the list towards its top. Two swipes get
            // from the diamonds to the offers.
            Do("drag 270 300 270 900");
            Wait(0.5);
        }
    }

    Value _startWallet;
};

TEST_F(SpecialOfferPlayTest, TheFirstPackPopsUpOnceAtTheEighthCarAndThenWaitsInTheHudTheBoardAndTheShop) {
    SetRemoteWithoutBoxes();
    Start();
    PlayUntilUnitLevel(7);
    EXPECT_FALSE(CanTap("SpecialOfferButton"));

    // Plays on as PlayUntil does, but closes every window other than the offer.
    for (int turn = 0, idleAtEight = 0;; ++turn) {
        ASSERT_LT(turn, 1800) << "the eighth car did not come; the board is " << Board();
        const Value look = Look();
        const auto windows = look["windows"].AsList();
        // The loop ends with the offer still open, since the checks below read its card.
        if (!windows.empty() && windows.back() == Value(std::string(OfferWindow))) break;
        // Only turns at level eight with no window open are counted. Five of them may pass, about
        // 2.5 seconds of waiting, and the sixth fails.
        if (look["bestUnit"].AsInteger() >= 8 && windows.empty()) ASSERT_LT(++idleAtEight, 6) << "and no offer";
        if (!windows.empty()) {
            Do("back");
            Wait(0.3);
            continue;
        }
        const drive::Cells cells = drive::Cells::Read(look);
        // No more merging once the eighth car is there, or the best level could go past the 8
        // expected below.
        if (look["bestUnit"].AsInteger() >= 8) {
            Wait(0.5);
        } else if (const auto move = cells.BestMove()) {
            // Merges go first, then making room on a full board, then buying. Waiting for income
            // is what remains when none of these can be done.
            Make(*move);
        } else if (cells.CountEmpty() == 0) {
            Make(cells.MoveThatMakesRoom());
        } else if (CanTap(BuyButton)) {
            Buy();
        } else {
            Wait(1);
        }
    }
    EXPECT_EQ(BestUnit(), 8);
    Wait(1);
    // $1.99 is about a quarter of the old $7.99, so about 75% is taken off.
    EXPECT_TRUE(Shows("-75%"));
    EXPECT_EQ(TextOf("Card/BuyButton/Label"), "$1.99");
    EXPECT_EQ(TextOf("Card/OldPrice/Label"), "$7.99");
    // The offer lasts an hour and has run for some seconds, so 59 full minutes are left.
    EXPECT_THAT(TextOf("Card/Time/Label"), StartsWith("59m"));
    EXPECT_EQ(TextOf("Card/Rewards/Diamonds/Amount"), "x100");
    Tap("SpecialOffer/Panel/CloseButton");

    EXPECT_THAT(TextOf("SpecialOfferButton/Time/Label"), StartsWith("59m"));
    EXPECT_THAT(TextOf("OfferCell/Look/Time/Label"), StartsWith("59m"));
    EXPECT_EQ(TextOf("OfferCell/Look/Ribbon/Label"), "-75%");
    OpenShopAtOffers();
    EXPECT_EQ(TextOf("Offers/Active/Card/BuyButton/Label"), "$1.99");
    Tap("IAPShop/Panel/CloseButton");

    Restart();
    Wait(2);
    EXPECT_THAT(Look()["windows"].AsList(), ElementsAre()) << "it pops up only once";
    Tap("SpecialOfferButton");
    EXPECT_TRUE(IsOpen(OfferWindow));
}

TEST_F(SpecialOfferPlayTest, APurchaseHandsOverEveryPartOnceEvenIfTheGameIsKilledRightAfterPaying) {
    // Brings the banner out from the first level, so that the purchase can be seen to remove it.
    StartWithOffer({{"banner_min_lvl", "1"}});
    EXPECT_TRUE(Shows("Advert"));
    EXPECT_EQ(UnitsOfLevel(2), 1);

    Tap("SpecialOfferButton");
    Tap("SpecialOffer/Panel/Card/BuyButton");
    Wait(0.6);
    // The button is looked up once and its place tapped twice. The second tap lands there even if
    // the sheet is already closing, and must not pay again.
    const Value buy = Named(Look()["controls"], "StoreSheet/Panel/BuyButton");
    TapAt(buy);
    TapAt(buy);
    Wait(0.5);
    Kill();

    Start();
    EXPECT_EQ(DiamondsGained(), 100);
    // One car from the merge and one from the pack. A pack handed over twice would make it 3, and
    // the diamonds 200.
    EXPECT_EQ(UnitsOfLevel(2), 2) << "a car of the best level";
    EXPECT_GT(std::ranges::count(Board(), '['), 0) << "golden boxes";
    EXPECT_FALSE(Shows("Advert")) << Look()["texts"].ToJson();
    EXPECT_FALSE(CanTap("SpecialOfferButton"));
    EXPECT_FALSE(CanTap("OfferCell/Look"));

    // A second start shows that the pack is not handed over anew each time the game loads.
    Restart();
    EXPECT_EQ(DiamondsGained(), 100);
}

TEST_F(SpecialOfferPlayTest, ACancelledOrFailedPaymentChangesNothingAndTheOfferGoesOn) {
    StartWithOffer({{"store_fails", "true"}});
    Tap("SpecialOfferButton");

    Pay("CloseButton");
    // The sheet is gone and the offer's window is still there, ready for the next attempt.
    EXPECT_THAT(Look()["windows"].AsList(), ElementsAre(std::string(OfferWindow)));
    Pay("BuyButton");
    EXPECT_TRUE(Shows("Purchase failed"));
    EXPECT_THAT(Look()["windows"].AsList(), ElementsAre(std::string(OfferWindow)));
    EXPECT_EQ(Look()["wallet"], _startWallet);

    Wait(2);
    EXPECT_THAT(TextOf("Card/Time/Label"), StartsWith("59m"));
    Tap("SpecialOffer/Panel/CloseButton");
    EXPECT_THAT(TextOf("SpecialOfferButton/Time/Label"), StartsWith("59m"));
}

TEST_F(SpecialOfferPlayTest, TheOfferOutlivesARestartAndEndsOnTime) {
    StartWithOffer();
    Away(10 * 60);
    Restart();
    // 60 minutes less the 10 away and a few seconds of play leave 49 full minutes.
    EXPECT_THAT(TextOf("SpecialOfferButton/Time/Label"), StartsWith("49m"));

    // With the 10 minutes before, this makes the full hour, and the seconds played push it past
    // the end.
    Away(50 * 60);
    Wait(1);
    EXPECT_FALSE(CanTap("SpecialOfferButton"));
    EXPECT_FALSE(CanTap("OfferCell/Look"));
}

TEST_F(SpecialOfferPlayTest, AfterAPurchaseTheShopCountsDownToTheNextRung) {
    StartWithOffer();
    Tap("SpecialOfferButton");
    Pay("BuyButton");
    Wait(1);
    EXPECT_FALSE(IsOpen(OfferWindow));

    OpenShopAtOffers();
    EXPECT_TRUE(Shows("A new deal is on its way!"));
    EXPECT_THAT(TextOf("Offers/Inactive/Cooldown/Time/Label"), StartsWith("4m"));
    Tap("IAPShop/Panel/CloseButton");

    // The pause between rungs is five minutes, so less than one is left after this. The further 60
    // seconds below complete it.
    Away(4 * 60);
    Tap("ProfileButton");
    Tap("CloseButton");
    Wait(1);
    EXPECT_FALSE(CanTap("SpecialOfferButton")) << "the bought pack does not come back, nor any before the delay";

    Away(60);
    OpenShopAtOffers();
    WaitFor([this](const Value&) { return TextOf("Offers/Active/Card/BuyButton/Label") == "$4.99"; },
            "the next rung in the shop");
    EXPECT_FALSE(IsOpen(OfferWindow)) << "in the shop, the shop's card shows it";
}

}  // namespace
}  // namespace test
