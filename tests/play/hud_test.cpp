#include <set>

#include "drive/late_save.h"
#include "support/played_game.h"

namespace test {
namespace {

using HudPlayTest = PlayedGame;

TEST_F(HudPlayTest, ProgressShowsOnTheHudAndIsThereAfterARestart) {
    SetRemoteWithoutBoxes();
    Start();
    EXPECT_EQ(TextOf("Counter/Amount"), "350");
    EXPECT_EQ(TextOf("Best/Label"), "") << "the next-unit bar comes later";

    PlayUntilUnitLevel(3);
    PlayUntilPlayerLevel(2);
    DismissWindows();
    Wait(8);
    for (int run = 0; run < 2; ++run) {
        const Value look = Look();
        EXPECT_EQ(TextOf("Experience/Star/Level"), std::to_string(look["playerLevel"].AsInteger()));
        EXPECT_EQ(TextOf("Best/Label"), std::to_string(BestUnit()));
        EXPECT_GT(look["wallet"]["Diamonds"].AsNumber(), 10) << "level 2 brings some";
        EXPECT_EQ(TextOf("Pill/Amount"), fmt::format("{}", look["wallet"]["Diamonds"].AsNumber()));
        Restart();
    }
}

TEST_F(HudPlayTest, TheControlsLieOnTheScreenWhateverItsShape) {
    for (const auto& [width, height] : {std::pair{360, 840}, {540, 960}, {1280, 720}}) {
        Start({"--size", fmt::format("{}x{}", width, height)});
        const Value look = Look();
        ASSERT_FALSE(look["controls"].AsList().empty());
        for (const Value& control : look["controls"].AsList()) {
            const Vec2 centre(control["x"].AsNumber(), control["y"].AsNumber());
            const Vec2 half = Vec2(control["w"].AsNumber(), control["h"].AsNumber()) / 2.0f;
            const Rect screen = Rect::FromMinMax(Vec2(-1), Vec2(width + 2, height + 2));
            EXPECT_TRUE(screen.Contains(centre - half) && screen.Contains(centre + half))
                << control["path"].AsText() << " at width " << width;
        }
        Quit();
    }
}

// A late player has every side button. On each shape of phone, in the main mode and the event's, the field makes room
// so that they stand beside or above the track, never on it or on each other, and each is still a fingertip wide, as
// are the rows of the main board's cells.
TEST_F(HudPlayTest, TheSideButtonsStandClearOfTheTrackOnEveryShapeOfPhone) {
    drive::MakeLateSave({.SaveDirectory = SaveDirectory(), .FramesPerSecond = 10});
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1170}, {540, 1260}}) {
        Start({"--size", fmt::format("{}x{}", width, height)});
        for (int mode = 0; mode < 2; ++mode) {
            const Value look = Look();
            const std::string where = fmt::format("{} at {}x{}", look["mode"].AsText(), width, height);
            ASSERT_EQ(look["keptClear"].AsList().size(), 1u) << where;
            const Value& field = look["keptClear"].AsList()[0];
            const Rect track = Rect::FromMinMax(Vec2(field["left"].AsNumber(), field["top"].AsNumber()),
                                                Vec2(field["right"].AsNumber(), field["bottom"].AsNumber()));
            int buttons = 0;
            for (const Value& control : look["controls"].AsList()) {
                const std::string& path = control["path"].AsText();
                if (path.find("/Sides/") == std::string::npos) continue;
                ++buttons;
                const Vec2 size(control["w"].AsNumber(), control["h"].AsNumber());
                const Rect bounds(static_cast<float>(control["x"].AsNumber()) - size.x / 2,
                                  static_cast<float>(control["y"].AsNumber()) - size.y / 2, size.x, size.y);
                const Rect common = bounds.Intersection(track);
                EXPECT_TRUE(common.Width <= 1 || common.Height <= 1) << path << " stands on the track, " << where;
                const double fingertip = 120.0 * width / 1080;
                EXPECT_GE(std::min(control["hitW"].AsNumber(), control["hitH"].AsNumber()), fingertip - 1)
                    << path << ", " << where;
            }
            EXPECT_GE(buttons, look["mode"].AsText() == "main" ? 10 : 4) << where;
            if (look["mode"].AsText() == "main") {
                // The cells are as tall as their rows stand apart: even shrunk, the full board's six rows.
                std::set<double> rows;
                for (const Value& cell : look["cells"].AsList()) rows.insert(cell["y"].AsNumber());
                ASSERT_GE(rows.size(), 5u) << where;
                double pitch = height;
                for (auto row = rows.begin(); std::next(row) != rows.end(); ++row) {
                    pitch = std::min(pitch, *std::next(row) - *row);
                }
                EXPECT_GE(pitch, 120.0 * width / 1080 - 1) << "the cells' height, " << where;
            }
            EXPECT_THAT(look["overlaps"].AsList(), ::testing::IsEmpty()) << where;
            // A button's own text, such as the offer's time left, is not hidden under the next button.
            for (const Value& text : look["texts"].AsList()) {
                const std::string& path = text["path"].AsText();
                if (path.find("/Sides/") == std::string::npos) continue;
                for (const Value& control : look["controls"].AsList()) {
                    const std::string& button = control["path"].AsText();
                    if (button.find("/Sides/") == std::string::npos || path.starts_with(button + "/")) continue;
                    const bool isUnder =
                        std::abs(text["x"].AsNumber() - control["x"].AsNumber()) < control["w"].AsNumber() / 2 &&
                        std::abs(text["y"].AsNumber() - control["y"].AsNumber()) < control["h"].AsNumber() / 2;
                    EXPECT_FALSE(isUnder) << path << " lies under " << button << ", " << where;
                }
            }

            // To the event and back.
            Tap("EventButton");
            WaitFor([&](const Value& now) { return now["mode"] != look["mode"] && now["changingMode"] == false; },
                    "the other mode");
            DismissWindows();
            Wait(2);
        }
        Quit();
    }
}

// The coins of an offline claim fly to the bar, which brings their item into the row above the counter, where the
// earnings factors stand. Looked at every 0.3 s from the claim until the item has gone, on each shape of phone, the two
// are never seen on each other, and the factors are back afterwards.
class CoinsFlyInTest : public PlayedGame {
protected:
    void ClaimOfflineCoinsAndLookDuringTheFlight() {
        for (const auto& [width, height] : {std::pair{540, 960}, {540, 1260}, {600, 800}}) {
            Start({"--size", fmt::format("{}x{}", width, height)});
            DismissWindows();
            const bool factorsShown = !Named(Look()["texts"], "Factors/Earnings/Value").IsNull();
            Away(3 * 3600);
            WaitFor([](const Value& look) { return !Named(look["controls"], "ClaimButton").IsNull(); }, "the claim");
            Tap("ClaimButton");
            bool coinsItemSeen = false;
            for (int shot = 0; shot < 15; ++shot) {
                Wait(0.3);
                const Value look = Look();
                coinsItemSeen |= !Named(look["texts"], "Currency/Pill/Amount").IsNull();
                EXPECT_EQ(look["overlaps"].ToJson(), "[]")
                    << "at " << 0.3 * (shot + 1) << " s, " << width << "x" << height;
            }
            EXPECT_TRUE(coinsItemSeen) << "the coins fly to their own item, " << width << "x" << height;
            Wait(2);
            EXPECT_EQ(!Named(Look()["texts"], "Factors/Earnings/Value").IsNull(), factorsShown)
                << "the factors come back once the coins have landed, " << width << "x" << height;
            Quit();
        }
    }
};

TEST_F(CoinsFlyInTest, ClearOfTheFactorsInANewGame) {
    SetRemoteWithoutBoxes();
    Start();
    PlayUntilUnitLevel(3);
    DismissWindows();
    SendToTrack(0);
    Quit();
    ClaimOfflineCoinsAndLookDuringTheFlight();
}

TEST_F(CoinsFlyInTest, ClearOfTheFactorsInALateGame) {
    drive::MakeLateSave({.SaveDirectory = SaveDirectory(), .FramesPerSecond = 10});
    // Without an offer, which would open over the screen as the claim closes.
    SetRemote({{"special_offers", R"({"shared": {"min_delay_hrs": 0.08, "min_show_delay_hrs": 6}, "offers_v2": []})"}});
    ClaimOfflineCoinsAndLookDuringTheFlight();
}

}  // namespace
}  // namespace test
