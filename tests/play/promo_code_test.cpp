/*
 * Follows a promo chest from its arrival on the board to the five diamonds its video pays, on a
 * clock set by the test. Chests are found as cells of kind "box", and diamonds are counted from
 * the balance at the start.
 */
#include <algorithm>

#include "support/played_game.h"

namespace test {
namespace {

class PromoCodePlayTest : public PlayedGame {
protected:
    // At seven in the morning: the next chest is due at eight.
    void StartEarly() {
        // The coins are there to buy the board full later in the test.
        SetRemoteWithoutBoxes({{"promo_code_min_unit_lvl", "1"}, {"starting_coins", "5000"}});
        Start({"--now", "2027-01-04T07:00:00Z"});
        _startDiamonds = Look()["wallet"]["Diamonds"].AsNumber();
    }
    double DiamondsGained() { return Look()["wallet"]["Diamonds"].AsNumber() - _startDiamonds; }
    std::vector<int> Chests() {
        std::vector<int> found;
        const auto cells = Look()["cells"].AsList();
        for (int i = 0; i < std::ssize(cells); ++i) {
            if (cells[static_cast<std::size_t>(i)]["kind"] == Value("box")) found.push_back(i);
        }
        return found;
    }

    double _startDiamonds = 0;
};

TEST_F(PromoCodePlayTest, AChestComesAtItsHourToAFreeCellAndAVideoOpensItForFiveDiamondsOnce) {
    StartEarly();
    EXPECT_EQ(Chests(), std::vector{0}) << "the first start finds the first free cell";

    TapCell(0);
    EXPECT_TRUE(Shows("Watch a video to get the code, and the chest is yours!"));
    Tap("PromoCodeOffer/Panel/CloseButton");
    Wait(1);
    EXPECT_EQ(Chests(), std::vector{0}) << "closing the window leaves the chest";

    TapCell(0);
    Tap("VideoButton");
    Wait(6);
    EXPECT_TRUE(CanTap("PromoCodeOffer/Panel/CloseButton")) << "the window can still be closed after the video";
    EXPECT_TRUE(Shows("+5"));
    Tap("ClaimButton");
    Wait(1);
    EXPECT_EQ(DiamondsGained(), 5);
    EXPECT_TRUE(Chests().empty());

    while (drive::Cells::Read(Look()).CountEmpty() > 0) Buy();
    // An hour from just after seven passes eight, when the next chest is due, but with no free
    // cell it has to wait until the merge empties one.
    Away(3600);
    Wait(1);
    EXPECT_TRUE(Chests().empty()) << "a full board";
    MergeAPair();
    Wait(1);
    ASSERT_EQ(Chests().size(), 1u) << "the merge made room";

    Restart();
    // The restart must neither bring a second chest nor pay for the first again.
    EXPECT_EQ(Chests().size(), 1u);
    EXPECT_EQ(DiamondsGained(), 5);
}

}  // namespace
}  // namespace test
