/*
 * Presses the developer tools on a real board and checks what they do to the cells, the
 * experience, the wallet and the language. The tools act only in a game started with the developer
 * option, so the tests call WithDeveloperTools() before they make the tool they press.
 */
#include "game/windows/debug/debug_tools.h"
#include "engine/locale/localization.h"
#include "framework/view/windows/window_manager.h"
#include "game/board/items/slot_content_manager.h"
#include "support/board_test.h"

namespace test {
namespace {

class DebugToolsTest : public BoardTest {
protected:
    // The option is set before the restart so that the new run starts with it. Lay the board and
    // set the economy after this call, not before.
    void WithDeveloperTools() {
        _options.DeveloperTools = true;
        Restart();
    }
};

TEST_F(DebugToolsTest, NextLevelMergesTwoOfTheBestOrOfTheLeastLevelInTheFirstTwoCells) {
    const auto skip = Make<DebugSkipToNextLvl>();
    Lay(". 2 3");
    CurrentEconomy().SetCurrentLastUnitLevelDiscovered(4);
    skip->Press();
    RunSeconds(1);
    EXPECT_EQ(Board(), ". 2 3 .") << "a run without the developer tools has none";

    WithDeveloperTools();
    struct Case {
        std::string Board;
        int Best, MinLvl;
        std::string After;
    };
    // The resulting level is the larger of best + 1 and MinLvl: 4 and 1 give 5, while 2 and 7 give
    // 7. It lands in the second cell and the first ends empty, so the 1 and the 2 of the second
    // case are gone while the 3 stays.
    for (const Case& c : {Case{". . . .", 4, 1, ". 5 . ."}, Case{"1 2 3 .", 2, 7, ". 7 3 ."}}) {
        Lay(c.Board);
        CurrentEconomy().SetCurrentLastUnitLevelDiscovered(c.Best);
        const auto tool = Make<DebugSkipToNextLvl>();
        tool->MinLvl = c.MinLvl;
        tool->Press();
        RunSeconds(1);
        // The merge is the board's own, so the new level's window comes too.
        EXPECT_TRUE(TavrinGame::WindowMgr()->IsWindowOpened(WindowID::NewUnitDiscovered));
        // The merge's experience may bring more cells.
        EXPECT_TRUE(Board().starts_with(c.After))
            << c.Board << " best " << c.Best << " least " << c.MinLvl << ": " << Board();
        // Without this the window of the first case could satisfy the check in the second.
        TavrinGame::WindowMgr()->CloseAllWindowsImmediately();
    }
}

TEST_F(DebugToolsTest, ExperienceIsAddedRoundedUpAndPaysNoCurrency) {
    WithDeveloperTools();
    const auto tool = Make<AddCurrencyTest>();
    std::vector<int> added;
    CurrentEconomy().SignalOnPlayerXPChanged.Add(
        this, [&](int, int amount, std::optional<Vec3>) { added.push_back(amount); });
    const double coins = Wallet().Coins();
    const double diamonds = Wallet().Diamonds();
    // For this tool Undefined means experience. The 10.2 arrives as 11, and the wallet must not
    // move.
    tool->AddCurrency(GameModeCurrencyID::Undefined, 10.2);
    EXPECT_EQ(added, std::vector{11});
    EXPECT_EQ(Wallet().Coins(), coins);
    EXPECT_EQ(Wallet().Diamonds(), diamonds);

    // A press adds a share of what the next level asks for: a tenth to a quarter of it, rounded up.
    const double needed = tool->GetCurrentCurrency(GameModeCurrencyID::Undefined);
    tool->Press();
    ASSERT_EQ(added.size(), 2u);
    // Both bounds are rounded up like the amount itself. If 50 were needed, a press could add from
    // 5 to 13.
    EXPECT_GE(added[1], std::ceil(needed * 0.1));
    EXPECT_LE(added[1], std::ceil(needed * 0.25));

    tool->Id = GameModeCurrencyID::Rare;
    tool->Press();
    EXPECT_EQ(Wallet().Diamonds(), diamonds + 123);
    tool->AddsFixedValue = true;
    tool->Id = GameModeCurrencyID::Primary;
    tool->Press();
    EXPECT_EQ(Wallet().Coins(), coins + AddCurrencyTest::DefaultFixedValue);
}

// After the last language the list starts again, so "de" leads to "en". "es" is not in the list
// and leads to the first entry as well.
TEST_F(DebugToolsTest, TheLanguagesComeInTurnAndOneNotListedGivesTheFirst) {
    WithDeveloperTools();
    const auto switcher = Make<LanguageSwitcher>();
    switcher->Languages = {"en", "de"};
    EXPECT_EQ(switcher->NextLanguage("de"), "en");
    EXPECT_EQ(switcher->NextLanguage("es"), "en");
    EXPECT_EQ(switcher->NextLanguage("en"), "de");

    Localization::SetLanguage("es");
    switcher->Press();
    EXPECT_EQ(Localization::CurrentLanguage().Code, "en");
    switcher->Press();
    EXPECT_EQ(Localization::CurrentLanguage().Code, "de");
}

}  // namespace
}  // namespace test
