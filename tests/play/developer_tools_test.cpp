/*
 * Checks that the developer tools can be reached only in a start with --cheats and that progress
 * made with them stays out of the normal game. It makes a normal, a cheats and again a normal
 * start on one save directory, so the order of the three matters.
 */
#include "support/played_game.h"

namespace test {
namespace {

class DeveloperTools : public PlayedGame {
protected:
    void OpenCredits() {
        Tap("ProfileButton");
        Wait(0.6);
        Tap("CreditsButton");
        Wait(0.6);
    }
    double Wallet(const std::string& currency) { return Look()["wallet"][currency].AsNumber(); }
};

TEST_F(DeveloperTools, OnlyACheatsStartOffersThemAndWhatTheyMakeNeverReachesTheNormalGame) {
    Start();
    OpenCredits();
    EXPECT_FALSE(CanTap("CheatsButton")) << "a normal start has no way to the tools";
    Quit();

    Start({"--cheats"});
    OpenCredits();
    Tap("CheatsButton");
    Wait(0.6);
    ASSERT_EQ(Look()["windows"].AsList().back(), Value("Cheats"));
    const Value look = Look();
    for (const Value& text : look["texts"].AsList()) EXPECT_EQ(text["fits"], Value(true)) << text.ToJson();
    const double diamonds = Wallet("Diamonds");
    Tap("Cheats/Panel/Tools/Diamonds");
    Tap("Cheats/Panel/Tools/EndlessCoins");
    Tap("Cheats/Panel/Tools/NextUnit");
    Wait(1);
    EXPECT_EQ(Wallet("Diamonds"), diamonds + 123);
    EXPECT_GT(Wallet("Coins"), 1e307);
    EXPECT_EQ(BestUnit(), 2) << "two cars of level 1 merged into the next";
    Quit();

    Start();
    EXPECT_LT(Wallet("Coins"), 1e6);
    // The number was read in the cheats start before a tool was used, so this counts on both kinds
    // of start beginning with the same diamonds.
    EXPECT_EQ(Wallet("Diamonds"), diamonds);
    EXPECT_EQ(BestUnit(), 1);
    EXPECT_TRUE(std::filesystem::is_directory(SaveDirectory() / "cheats"));
}

}  // namespace
}  // namespace test
