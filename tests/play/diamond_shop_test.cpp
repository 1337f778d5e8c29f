/*
 * Drives the diamond shop by taps and checks how the wallet changes with free diamonds, packs,
 * failed purchases and a bill too high for the player. Gains are measured from the balance just
 * after StartWith, and that base stays the same through restarts and kills within a test, so
 * StartWith has to come first and only once.
 */
#include "support/played_game.h"

namespace test {
namespace {

using ::testing::ElementsAre;

class DiamondShopTest : public PlayedGame {
protected:
    void StartWith(Value::Map remote = {}) {
        SetRemoteWithoutBoxes(std::move(remote));
        Start();
        _startDiamonds = Look()["wallet"]["Diamonds"].AsNumber();
    }

    void OpenShop() { Tap("Currency/Pill"); }
    double DiamondsGained() { return Look()["wallet"]["Diamonds"].AsNumber() - _startDiamonds; }

    void AnswerSheet(std::string_view pack, std::string_view button) {
        Tap(pack);
        Tap(fmt::format("StoreSheet/Panel/{}", button));
        Wait(0.5);
    }

    double _startDiamonds = 0;
};

TEST_F(DiamondShopTest, FreeDiamondsComeOnceInEightHours) {
    StartWith({{"shop_free_gems", "{}"}});
    OpenShop();
    Tap("ClaimButton");
    EXPECT_EQ(DiamondsGained(), 3);
    Tap("WaitButton");
    EXPECT_FALSE(CanTap("ClaimButton"));

    Restart();
    // Stops 60 seconds short of the 8 hours, at 28740 seconds, and the next absence covers the
    // rest, so that the claim is tried on both sides of the limit.
    Away(8 * 3600 - 60);
    OpenShop();
    Tap("WaitButton");
    EXPECT_EQ(DiamondsGained(), 3);

    Away(60);
    Tap("ClaimButton");
    EXPECT_EQ(DiamondsGained(), 6);
}

TEST_F(DiamondShopTest, AVideoMultipliesTheFreeDiamondsIfTheRemoteValueOffersIt) {
    StartWith({{"shop_free_gems", R"({"amount": 5, "multiplier": 3})"}});
    OpenShop();
    Tap("ClaimButton");
    Tap("MultiplyReward/Panel/CloseButton");
    EXPECT_EQ(DiamondsGained(), 0);

    Tap("FreeDiamonds/ClaimButton");
    Tap("VideoButton");
    Tap("WaitButton");
    EXPECT_EQ(DiamondsGained(), 15);
}

TEST_F(DiamondShopTest, APackIsGrantedOnceAndSurvivesASuddenEnd) {
    StartWith();
    OpenShop();
    Tap("Pile");
    Wait(0.6);
    EXPECT_EQ(TextOf("StoreSheet/Panel/Price/Amount"), "4.99 USD");
    EXPECT_TRUE(Shows("No money will be charged"));

    // Keeps the button's place, so that the second tap lands there whatever the first has done to
    // the sheet; the pack must still be granted only once.
    const Value buy = Named(Look()["controls"], "BuyButton");
    TapAt(buy);
    TapAt(buy);
    Wait(0.5);
    EXPECT_EQ(DiamondsGained(), 275);

    Kill();
    Start();
    EXPECT_EQ(DiamondsGained(), 275);
}

TEST_F(DiamondShopTest, ACancelledOrFailedPurchaseChangesNothing) {
    StartWith({{"store_fails", "true"}});
    const Value wallet = Look()["wallet"];
    OpenShop();

    AnswerSheet("Bag", "CloseButton");
    EXPECT_FALSE(Shows("Purchase failed"));
    AnswerSheet("Bag", "BuyButton");
    EXPECT_TRUE(Shows("Purchase failed"));
    EXPECT_THAT(Look()["windows"].AsList(), ElementsAre("IAPShop"));
    EXPECT_EQ(Look()["wallet"], wallet);
}

TEST_F(DiamondShopTest, TooFewDiamondsLeadToTheShopAndAPackPaysTheBill) {
    StartWith();
    Buy(2);
    MergeAPair();
    SendToTrack(Cell(0)["kind"] == Value("unit") ? 0 : 1);
    // Tripling the earnings of an absence costs 3 diamonds.
    const int affordable = static_cast<int>(_startDiamonds) / 3;
    // Runs once more than the diamonds allow: from 10, three absences are paid and leave 1, and
    // the fourth opens the shop over the earnings window. The pack and the fourth payment then
    // make the change 50 - 12 = 38.
    for (int absence = 0; absence <= affordable; ++absence) {
        Away(3600);
        Tap("DiamondButton");
        Wait(2);
    }
    EXPECT_EQ(DiamondsGained(), -3 * affordable);
    EXPECT_THAT(Look()["windows"].AsList(), ElementsAre("OfflineEarnings", "IAPShop"));

    AnswerSheet("Handful", "BuyButton");
    Tap("IAPShop/Panel/CloseButton");
    Tap("DiamondButton");
    EXPECT_EQ(DiamondsGained(), 50 - 3 * (affordable + 1));
}

}  // namespace
}  // namespace test
