/*
 * Checks how experience becomes chunks that fly to the bar, pop-ups for new levels, and rewards.
 * AddPlayerXP raises the stored experience, but a level counts as paid when
 * EventProfileLvlIncreased arrives, which is after that level's pop-up; the fixture collects those
 * levels in _paid. Two tests break off between the two, by a restart and by a change of mode, and
 * check that no level is lost or paid twice.
 */
#include "engine/ui/image.h"
#include "game/hud/experience/player_progress_display.h"
#include "game/hud/experience/xp_chunks_manager.h"
#include "game/model/events/game_events.h"
#include "game/world/skins/current_skin.h"
#include "support/game_test.h"
#include "support/pixels.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ExperienceTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ListenForLevels();
    }

    // Has to be called again after a Restart, while _paid belongs to the fixture and keeps the
    // levels collected before it.
    void ListenForLevels() {
        TavrinGame::EventAggregator()->Register<EventProfileLvlIncreased>(
            this, [this](const EventProfileLvlIncreased& event) { _paid.push_back(event.NewLevel); });
    }

    // Counts from the start of level 1: XPToReach(4) adds the requirements of levels 1, 2 and 3,
    // and XPToReach(1) is 0.
    static int XPToReach(int level) {
        int xp = 0;
        for (int from = 1; from < level; ++from) xp += CurrentEconomy().GetPlayerLevelXPRequirement(from);
        return xp;
    }

    static PlayerProgressDisplay& Bar() { return *MainScreen().ProgressDisplay; }
    static bool IsPopUpShowing() { return At("Overlay/LevelUp/Card")->IsActiveSelf(); }

    std::vector<int> _paid;
};

TEST_F(ExperienceTest, AGainFliesInAtMostTenChunksThatAddUpToIt) {
    int chunks = 0;
    // Clips are compared by address, so other sounds played meanwhile do not count as chunks.
    Sound::OnPlayed.Add(this, [&](const SoundClip& clip) { chunks += &clip == CurrentSounds().XPStarFly.get(); });
    // 25 does not divide evenly into 8 chunks, so the fill checked after it also shows that no
    // remainder is lost.
    for (const auto& [gain, expected] : {std::pair{1, 1}, {10, 10}, {25, 8}}) {
        chunks = 0;
        CurrentEconomy().AddPlayerXP(gain, Vec3(0.5f, -1, 0));
        RunSeconds(0.6);
        if (gain == 10) Screenshot();
        RunSeconds(15);
        EXPECT_EQ(chunks, expected) << gain;
        const auto share = static_cast<float>(CurrentEconomy().PlayerLevelXP()) /
                           static_cast<float>(CurrentEconomy().GetPlayerNextLevelXPRequirement());
        EXPECT_FLOAT_EQ(Bar().MainFill->FillAmount(), share) << gain;
    }
    EXPECT_FALSE(Scenes::FindComponent<XPChunkController>());
}

TEST_F(ExperienceTest, EachLevelIsPaidOnceAfterItsOwnPopUp) {
    double coins = Wallet().Coins();
    double diamonds = Wallet().Diamonds();
    for (const int level : {2, 3, 4}) {
        coins += CurrentEconomy().GetRewardByLevel(level, LevelUpRewardType::Coins);
        diamonds += CurrentEconomy().GetRewardByLevel(level, LevelUpRewardType::Diamonds);
    }
    CurrentEconomy().AddPlayerXP(XPToReach(4));
    RunSeconds(1.7);
    Screenshot();
    EXPECT_TRUE(IsPopUpShowing());
    EXPECT_THAT(_paid, IsEmpty());
    // The experience for level 4 is already stored, but the star and the bar move on with the
    // pop-ups and still stand at 1 and 2.
    EXPECT_EQ(TextAt("Screen/Hud/Top/Experience/Star/Level"), "1");
    EXPECT_EQ(TextAt("Screen/Hud/Top/Experience/Next/Level"), "2") << "the bar leads to the next level";
    // What a reward or a milestone counts is said beside its number.
    EXPECT_TRUE(Shows("Spaces +1") && Shows("Track +1") && Shows("Lv. 4"));

    RunSeconds(15);
    EXPECT_THAT(_paid, ElementsAre(2, 3, 4));
    EXPECT_EQ(TextAt("Screen/Hud/Top/Experience/Star/Level"), "4");
    EXPECT_EQ(TextAt("Screen/Hud/Top/Experience/Next/Level"), "5");
    EXPECT_DOUBLE_EQ(Wallet().Coins(), coins);
    // Comparing the display value makes sure that the diamonds have also arrived on the counter,
    // not just in the wallet.
    EXPECT_DOUBLE_EQ(Wallet().GetDisplayValue(CurrencyID::Diamonds), diamonds);
}

TEST_F(ExperienceTest, ALevelLeftUnpaidByQuittingIsPaidAtTheNextStart) {
    // The very first pop-up, and a later one.
    for (const int level : {3, 4}) {
        // The first round leads from level 1 to 3 and breaks off in the pop-up for 2, which leaves
        // 2 and 3 to be paid after the restart. The second adds just the requirement of level 3,
        // and leaves 4.
        CurrentEconomy().AddPlayerXP(XPToReach(level) - XPToReach(CurrentEconomy().GetPlayerLevel()));
        ASSERT_TRUE(RunUntil(IsPopUpShowing));
        Restart();
        // Registered before the new start runs its frames, or a level paid early would be missed.
        ListenForLevels();
        RunSeconds(10);
    }
    EXPECT_THAT(_paid, ElementsAre(2, 3, 4));
}

TEST_F(ExperienceTest, ASaveThatNeverTrackedRewardsIsPaidNoOldLevels) {
    CurrentEconomy().AddPlayerXP(XPToReach(4));
    // The save now stands at level 4 with 1 as the last level rewarded. The restart must not take
    // this for three levels still to be paid.
    CurrentEconomy().SetLastPlayerLevelRewardedFor(1);
    Restart();
    ListenForLevels();
    RunSeconds(5);
    EXPECT_THAT(_paid, IsEmpty());
}

TEST_F(ExperienceTest, AChangeOfModeTakesNeitherAPopUpNorChunksAlong) {
    CurrentEconomy().AddPlayerXP(CurrentEconomy().GetPlayerNextLevelXPRequirement());
    ASSERT_TRUE(RunUntil(IsPopUpShowing));
    // At 4 seconds a flight, the chunks are still in the air when the mode changes, and the 8
    // seconds that follow would be enough for them to land in the wrong mode.
    MainScreen().XPChunksManager->TweenDuration = 4;
    CurrentEconomy().AddPlayerXP(2, Vec3(1, 1, 0));
    ChangeMode(OtherMode());
    RunSeconds(8);
    EXPECT_THAT(_paid, IsEmpty());
    EXPECT_EQ(Bar().WhiteFill->FillAmount(), 0);
    EXPECT_FALSE(Scenes::FindComponent<XPChunkController>());

    ChangeMode(GameMode::Main());
    RunSeconds(8);
    // The level was put off and not lost: it is paid once, back in the mode that earned it.
    EXPECT_THAT(_paid, ElementsAre(2));
}

}  // namespace
}  // namespace test
