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

}  // namespace
}  // namespace test
