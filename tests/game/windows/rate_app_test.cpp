/*
 * Follows the box that asks for a rating: a discovery event puts it on the board, a tap on it
 * opens a window, and the answer decides whether it stays. Discoveries are raised as events
 * without any merging, and results are read from the board's text form, where the box appears as
 * "rate".
 */
#include <gmock/gmock.h>

#include "engine/locale/localization.h"
#include "engine/platform/device.h"
#include "engine/ui/text/text.h"
#include "game/model/events/game_events.h"
#include "support/board_test.h"

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class RateAppTest : public BoardTest {
protected:
    // Counted from the level at which the game first asks.
    void Discover(int levelsBeyond) {
        const int level = CurrentEconomy().RateAppUnitLevel() + levelsBeyond;
        TavrinGame::Trigger(EventNewUnitLevelDiscovered{.UnitLevel = level, .GameMode = Mode().Definition()});
    }

    // Taps the first cell to open the window, so the box must lie there.
    void AnswerBox(const std::string& button) {
        RunSeconds(1);
        Tap(Cell(0));
        RunSeconds(1);
        Tap(At("Game/Windows/Canvas/Main/RateApp/Panel/" + button));
        RunSeconds(0.5);
    }
};

TEST_F(RateAppTest, OneBoxComesWithADiscoveryFromItsLevelOnButOnlyInTheMainMode) {
    ChangeMode(OtherMode());
    Discover(0);
    EXPECT_THAT(Board(), Not(HasSubstr("rate")));

    ChangeMode(GameMode::Main());
    Lay("1 . . 1");
    Discover(-1);
    EXPECT_EQ(Board(), "1 . . 1");
    Discover(0);
    Discover(1);
    // Two discoveries reached the level, yet one box came; it took the first empty cell.
    EXPECT_EQ(Board(), "1 rate . 1");
}

TEST_F(RateAppTest, RatingOpensTheStorePaysAndIsNeverAskedForAgain) {
    std::vector<std::string> links;
    Device::OnOpenUrl.Add(&Mode(), [&](const std::string& url) { links.push_back(url); });
    Lay("rate . . . . . .");

    AnswerBox("CloseButton");
    // Closing is no answer, so the box remains and can be opened again.
    EXPECT_EQ(Board(), "rate . . . . . .");
    AnswerBox("RateButton");
    EXPECT_THAT(links, ElementsAre("market://details?id=com.example.tavrin"));

    RunSeconds(4);
    Discover(1);
    // The box has gone and five gold crates have come, leaving two of the seven cells empty. The
    // later discovery had room for a new box and brought none.
    EXPECT_THAT(Board(), ::testing::MatchesRegex("(gold[0-9]+ ){5}\\. \\."));
}

TEST_F(RateAppTest, TheTextsFitInEveryLanguage) {
    Lay("rate");
    RunSeconds(1);
    Tap(Cell(0));
    for (const Language& language : Localization::Languages()) {
        Localization::SetLanguage(language.Code);
        RunSeconds(1.2);
        for (const Ref<Text>& text : At("Game/Windows/Canvas/Main/RateApp")->GetComponentsInChildren<Text>()) {
            EXPECT_TRUE(text->Fits()) << text->GetText();
        }
    }
}

}  // namespace
}  // namespace test
