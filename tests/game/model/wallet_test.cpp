/*
 * Checks the wallet's amounts, signals and saved items, the drawing of reward trees, and the
 * displays that show amounts and prices. The wallet keeps the real amount apart from the displayed
 * one, and each has its own signal. Tests that restart rely on an earlier change having been
 * saved, by passing true or by saving the items directly. The display tests build their objects
 * from YAML text and then read the text, colours and icon.
 */
#include <fmt/format.h>

#include "engine/locale/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "game/model/displays/currency_display.h"
#include "game/model/rewards/conditional_reward.h"
#include "support/model_test.h"

namespace test {
namespace {

using enum CurrencyID;
using testing::ElementsAre;
using WalletTest = ModelTest;

TEST_F(WalletTest, ClampsAmountsButReportsTheChangeAsked) {
    Wallet().SetCoins(30);
    Wallet().SetDiamonds(5);
    std::vector<std::string> signals;
    Wallet().SignalOnCurrencyChange.Add(this, [&](CurrencyID id, double amount, double change, Vec3) {
        signals.push_back(fmt::format("{} {} {}", EnumName(id), amount, change));
    });
    Wallet().SignalOnTownToolsChange.Add(this, [&] { signals.push_back("tools"); });

    // Having exactly the amount is enough. The spending after it asks for 50 of 30 coins: the
    // signal gives the amount left, 0, with the full change of -50. Town tools raise the general
    // signal first and then their own.
    EXPECT_TRUE(Wallet().HasEnoughCurrency(Coins, 30));
    Wallet().SpendCurrency(Coins, 50);
    Wallet().AddDiamonds(-10);
    Wallet().AddCoins(-5);
    Wallet().SetCurrency(TownTools, 12);
    EXPECT_THAT(signals, ElementsAre("Coins 0 -50", "Diamonds 0 -10", "Coins -5 -5", "TownTools 12 12", "tools"));

    constexpr double Largest = std::numeric_limits<double>::max();
    // The second addition would overflow to infinity. The amount stays at the largest double
    // instead and has to survive being saved and read.
    for (int i = 0; i < 2; ++i) Wallet().AddCurrency(XP, Largest, true);
    Restart();
    EXPECT_EQ(Wallet().GetCurrency(XP), Largest);
    EXPECT_THAT([] { Wallet().GetCurrency(Undefined); },
                testing::ThrowsMessage<std::invalid_argument>("Currency with ID Undefined not available"));
}

TEST_F(WalletTest, IgnoresChangesUntilItIsBuilt) {
    Wallet().SetCoins(7, true);
    RestartUnloaded();
    // The saved amount is not loaded yet. If the addition or the save took effect now, the 7 coins
    // on disk would be overwritten.
    Wallet().AddCoins(100, true);
    Wallet().Save(DirtyFlag::Immediate);
    EXPECT_EQ(Wallet().GetCurrency(Coins), 0);
    FinishStartUp();
    EXPECT_EQ(Wallet().Coins(), 7);
}

TEST_F(WalletTest, CarriesUnknownItemsAlongAndAppendsNewCurrencies) {
    // "GoldBar" belongs to no currency, the negative diamonds must load as 0, and the order is
    // unusual. The unknown item has to keep its place and value, with the missing currencies added
    // behind.
    Wallet().GetCurrencyDS().Data()->Items = {{"GoldBar", 7}, {"Diamond", -3}, {"Coin", 500}};
    Wallet().GetCurrencyDS().Save();
    Restart();
    EXPECT_EQ(Wallet().Diamonds(), 0);
    Wallet().AddCurrency(TownKeys, 2, true);
    Restart();

    std::string items;
    for (const auto& [id, value] : Wallet().GetCurrencyDS().Data()->Items) items += fmt::format("{}={} ", id, value);
    EXPECT_THAT(items, testing::MatchesRegex("GoldBar=7 Diamond=0 Coin=500 HexCoin=0 XP=0 NeonCoin=[0-9]+ "
                                             "NeonHexCoin=0 PrestigeGoldBar=0 TownTools=0 TownKeys=2 "));
}

TEST_F(WalletTest, DisplayedAmountsMoveOnlyWhenTheyAreTold) {
    Wallet().SetCoins(10);
    Wallet().RefreshAllDisplayValues();
    std::vector<std::pair<double, double>> shown;
    Wallet().SignalOnCurrencyDisplayValueChange.Add(
        this, [&](CurrencyID, double amount, double change) { shown.emplace_back(amount, change); });

    // The real amount is now 100 while the display still shows 10. Adding 30 shows 40, the first
    // refresh makes up the remaining 60, and the second finds no difference and sends no signal.
    Wallet().AddCoins(90);
    Wallet().AddCurrencyDisplayValue(Coins, 30);
    Wallet().RefreshAllDisplayValues();
    Wallet().RefreshAllDisplayValues();
    EXPECT_EQ(shown, (decltype(shown){{40, 30}, {100, 60}}));
}

TEST_F(WalletTest, RewardTreesAreDrawnByChanceAndWeight) {
    // In an AND, Probability is the chance of each part; in an OR it is a weight, and one part is
    // picked. The two coin rewards, 5 and 7, lie at different depths and must merge into one
    // amount of 12. Parts with probability 0 and the empty OR add nothing.
    Define("chest", R"(
        type: CurrencyMultiReward
        ConditionalReward:
          Type: AND
          Rewards:
            - CurAmnt: {CurrencyID: Coins, Amount: 5}
            - Type: AND
              Rewards: [{Type: AND, Rewards: [{CurrencyID: Coins, Amount: 7}, {CurrencyID: XP, Probability: 0}]}]
            - {Probability: 0, CurAmnt: {CurrencyID: XP}}
            - {Type: OR}
            - CurAmnt: {CurrencyID: UpgCoins, IsRandom: true, MaxAmount: 20, UseModulo: true}
            - Type: OR
              Rewards:
                - {Probability: 1, CurAmnt: {CurrencyID: TownKeys}}
                - {Probability: 3, CurAmnt: {CurrencyID: TownTools}})");
    const AConditionalReward& tree = Assets::Load<CurrencyMultiReward>("chest")->GetConditionalReward();

    std::map<std::string, int> drawn;
    for (int i = 0; i < 2000; ++i) {
        std::vector<CurrencyAmount> amounts;
        tree.GenerateCurrencyAmounts(amounts, true);
        for (const CurrencyAmount& amount : amounts) ++drawn[amount.ToCustomString()];
    }
    // Has to precede the lookups, as operator[] would add missing entries. Four kinds leave room
    // for one UpgCoins amount, 10: in the other half of the draws there are none.
    EXPECT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn["Coins:12"], 2000);
    EXPECT_NEAR(drawn["UpgCoins:10"], 1000, 100);
    // Weights 1 and 3 give a quarter of 2000 draws. The tolerance is about four standard
    // deviations (19 each), so chance failures are rare.
    EXPECT_NEAR(drawn["TownKeys:1"], 500, 80);
    EXPECT_EQ(drawn["TownKeys:1"] + drawn["TownTools:1"], 2000);
}

TEST_F(WalletTest, ADisplayShowsAmountsAsTheirCurrencyAsks) {
    const auto display = Make(R"(
        components:
          Text: {}
          Localize: {}
          CurrencyDisplay: {TextField: ., TextFieldLoc: ., CurrencyImage: Icon, Background: Back, FreeTerm: {Term: UI/Free},
                            UpdateTextColor: true, UpdateBkgColor: true, SwapColors: true}
        children:
          Icon: {components: {Image: {}}}
          Back: {components: {Image: {}}})")
                             ->GetComponent<CurrencyDisplay>();

    // Cases with and without an icon alternate, so that it must be switched on and off again. The
    // same 2.5e6 is shortened for coins and written out for diamonds, as the format belongs to the
    // currency. Diamonds come last because the checks below use them.
    const std::tuple<CurrencyAmount, std::string, bool> cases[] = {{{Undefined, 0}, "????", false},
                                                                   {{Coins, 2.5e6}, "2,500K", true},
                                                                   {{Undefined, 5}, "5", false},
                                                                   {{Diamonds, 2.5e6}, "2,500,000", true}};
    for (const auto& [amount, text, hasIcon] : cases) {
        display->SetCurrency(amount);
        EXPECT_EQ(display->TextField->GetText(), text);
        EXPECT_EQ(display->CurrencyImage->IsEnabled(), hasIcon) << text;
    }
    const auto diamonds = Wallet().GetCurrencyDefinition(Diamonds);
    EXPECT_EQ(display->CurrencyImage->GetSprite(), diamonds->GetSprite(SpriteSize::Normal));
    // SwapColors gives the text the background's colour and the background the text's.
    EXPECT_EQ(display->TextField->GetColor(), diamonds->BackgroundColor());
    EXPECT_EQ(display->Background->GetColor(), diamonds->TextColor());

    display->SetPriceToFree();
    EXPECT_EQ(display->TextField->GetText(), "Free");
    display->UsePresetFormat = false;
    display->UseTextAdditions = true;
    display->Prefix = "+";
    display->SetCurrency(1234);
    // After "Free" the display shows a plain number again; a change of language must not bring the
    // old term back.
    Localization::OnLanguageChanged.Dispatch();
    EXPECT_EQ(display->TextField->GetText(), "+1234");
    EXPECT_FALSE(display->CurrencyImage->IsEnabled());
}

TEST_F(WalletTest, APriceThatCannotBePaidTakesTheAlertColourUntilItCanBe) {
    const auto display = Make(R"(
        components:
          Text: {Color: "#123456"}
          Localize: {}
          CurrencyDisplay: {TextField: ., TextFieldLoc: ., FreeTerm: {Term: UI/Free}}
          PriceAffordability: {Display: ., ShortColor: "#ff0000"})")
                             ->GetComponent<CurrencyDisplay>();
    const Color own = *Color::Parse("#123456");
    const Color alert = *Color::Parse("#ff0000");
    Wallet().SetCoins(100);

    const struct {
        CurrencyAmount Price;
        double Coins;
        Color Expected;
    } cases[] = {
        {{Coins, 150}, 100, alert}, {{Coins, 150}, 150, own}, {{Coins, 150}, 149, alert},
        {{Diamonds, 0}, 0, own},    {{Undefined, 5}, 0, own},
    };
    for (const auto& [price, coins, expected] : cases) {
        Wallet().SetCoins(coins);
        display->SetCurrency(price);
        // The colour is brought up to date in a frame, not by SetCurrency itself.
        RunFrames();
        EXPECT_EQ(display->TextField->GetColor(), expected) << price.ToCustomString() << " with " << coins;
    }

    // "Free" is never out of reach.
    display->SetCurrency({Coins, 500});
    // The last case left 0 coins, so the price of 500 could not be paid; making it free has to
    // clear that as well.
    display->SetPriceToFree();
    RunFrames();
    EXPECT_EQ(display->TextField->GetColor(), own);
}

}  // namespace
}  // namespace test
