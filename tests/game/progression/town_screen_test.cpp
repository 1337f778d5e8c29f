/*
 * Plays the town screen as a player does, with taps and strokes, and checks the save, the wallet
 * and the hint hand afterwards. SetUp replaces the game's towns with a small generated world whose
 * prices make the sums easy to follow, and each test enters the screen from the board. Town and
 * Remote build that world as JSON, and a test that needs another world restarts with its own. Most
 * steps are a Press followed by enough time for the screen to react, while a wait of 0 sends the
 * next tap before that.
 */
#include <fmt/ranges.h>

#include "engine/locale/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text/text.h"
#include "framework/view/screens/screen_manager.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/board/cells/prestige_progress_slot.h"
#include "game/board/hints/hand_controller.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "game/model/displays/currency_display.h"
#include "game/model/town/town_state_so.h"
#include "game/model/town/town_world_definition.h"
#include "game/progression/prestige/prestige_system_manager.h"
#include "game/progression/towns/town_controller.h"
#include "game/windows/prestige/prestige_display_controller.h"
#include "game/world/skins/current_skin.h"
#include "game/world/skins/game_mode_skin.h"
#include "support/board_test.h"

namespace test {
namespace {

using ::testing::ElementsAre;

// Two towns with the same five buildings of two levels, which cost 4 and 40 tools. The second town has two locks.
class TownScreenTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // The saved world was made from the game's own towns.
        GlobalData::TownState()->WriteDefaults();
        GlobalData::TownState()->SetPrestigeUpgradeValue(PrestigeUpgradeType::Speed, 0.5f);
        RestartWithRemote(Remote(Town(0, "[]") + "," + Town(1, "[false, false]")));
    }

    // Builds one town as JSON; the doubled braces are how fmt writes a literal brace. Five
    // buildings of two levels make ten upgrades, which is why there are ten progress rewards, and
    // only the first of them pays. Each level adds 1 to the bonus, and after completion 500 tools
    // add 10, up to 20.
    static std::string Town(int id, std::string_view locks) {
        std::vector<std::string> buildings;
        for (int parcel = 0; parcel < 5; ++parcel) {
            buildings.push_back(fmt::format(R"({{"ID": {}, "Levels": [
                {{"RequiredToolsAmount": 4, "LevelUpDiaAmount": 1}}, {{"RequiredToolsAmount": 40}}]}})",
                                            parcel));
        }
        return fmt::format(R"({{"ID": {}, "PreunlockedLocks": {}, "UpgradeType": 6, "UpgradeValueToAdd": 1,
            "HasUpgradeLimit": true, "UpgradeAmountLimit": 20, "AfterCompletationUpgradeCost": 500,
            "AfterCompletationUpgradeValueToAdd": 10,
            "ProgressRewards": [{{"ID": 9, "Value": 3}}, null, null, null, null, null, null, null, null, null],
            "BuildingsDefinitions": [{}]}})",
                           id, locks, fmt::join(buildings, ","));
    }

    // Wraps the towns in a complete remote configuration. fmt prints a bool as true or false,
    // which is valid JSON as it stands.
    static std::string Remote(std::string_view towns, bool suggestVideos = false) {
        return fmt::format(R"({{"town_enabled": "true", "free_unit_box_frequency": "100000",
            "town_hand_config": {{"CanSuggestVideoAds": {}}},
            "townversion_prestige_system_settings": {{"_baseRequiredPrestigeCarLevel": 12,
                "_cooldownTimeBetweenPrestigeProgressResets": 30}},
            "town_world_definition": {{"ToolsForVideo": 5, "FreeToolsForVideoCooldown": 60, "ToolsForDia": 25,
                "FreeKeyForVideoCooldown": 60,
                "ToolsPrice": 40, "OnStartAllowedUpgradeBtns": [true, true, true, true, false], "Towns": [{}]}}}})",
                           suggestVideos, towns);
    }

    void Enter() {
        TavrinGame::ScreenMgr()->ChangeScreen("Town");
        RunSeconds(1.5);
    }

    // The wait comes after the tap, so with 0 seconds two presses follow each other before the
    // first has played out.
    void Press(const Ref<SceneObject>& control, double seconds = 0.5) {
        Tap(control);
        RunSeconds(seconds);
    }

    static Ref<SceneObject> Part(const std::string& path) { return At("TownScreen/Content/" + path); }
    static Ref<SceneObject> Hammer(int parcel) {
        return Part(fmt::format("View/Plots/Parcel{}/Upgrade/BuildButton", parcel));
    }
    static double Held(CurrencyID id) { return Wallet().GetCurrency(id); }
    static void Hold(CurrencyID id, double amount) { Wallet().SetCurrency(id, amount, Currency::NoFlyIn, true); }
    // Looks in the town that is open now, so the same id means another parcel after a change of
    // town.
    static TownParcelStateSaveData& Parcel(int id) {
        return *TownController::OpenedTownState()->GetParcelStateSaveData(id);
    }
    static float Bonus() { return CurrentEconomy().PrestigeTurboTimeUpgrade(); }

    // Tells whether the hint hand starts its gesture at the target. It is no mere query: it taps
    // the town and lets 1.5 seconds pass first. No gesture counts as false.
    bool HandComesTo(const Ref<SceneObject>& target) {
        Tap({270, 400});
        RunSeconds(1.5);
        const auto gesture = Part("Hand")->GetComponent<AHandController>()->CurrentGesture();
        return gesture && glm::distance(gesture->From, target->GetTransform().Position()) < 0.1f;
    }
};

TEST_F(TownScreenTest, OnlyAQuickLongVerticalStrokeOnTheTownChangesIt) {
    Drag({270, 600}, {270, 300});
    EXPECT_EQ(TownController::CurrentlyOpenedTownID(), 0) << "that was on the board";
    Enter();

    struct Stroke {
        Vec2 By;
        double Seconds;
        int Town;
    };
    // Strokes run in sequence, each starting in the town where the last one ended. From town 0, a
    // stroke up of 108 fails when it takes 1.2 seconds or goes 150 sideways, and one of 81 is too
    // short; 108 in 0.8 seconds works. The first upward stroke after that finds no further town,
    // and the last one leads back.
    for (const Stroke& stroke : {Stroke{{0, 108}, 0.3, 0},
                                 {{0, -108}, 1.2, 0},
                                 {{0, -81}, 0.3, 0},
                                 {{150, -108}, 0.3, 0},
                                 {{0, -108}, 0.8, 1},
                                 {{0, -108}, 0.3, 1},
                                 {{0, 108}, 0.3, 0}}) {
        const Vec2 from(60, 500);
        Drag(from, from + stroke.By, stroke.Seconds);
        RunSeconds(1);
        EXPECT_EQ(TownController::CurrentlyOpenedTownID(), stroke.Town) << stroke.By.y << " in " << stroke.Seconds;
        EXPECT_EQ(Part("Locks")->IsActiveInHierarchy(), stroke.Town == 1);
        EXPECT_EQ(Part("NextTownButton")->IsActiveInHierarchy(), stroke.Town == 0);
    }
}

TEST_F(TownScreenTest, TapsTakeMoreToolsForDearerLevelsButNeverMoreThanAreHeldOrOwed) {
    Enter();
    Press(Hammer(4));
    EXPECT_TRUE(Shows("Not enough tools!"));

    const double diamonds = Held(CurrencyID::Diamonds);
    // Enough for the first level at 4, but 2 short of the second at 40, so the tools run out in
    // the middle of a level.
    Hold(CurrencyID::TownTools, 4 + 38);
    // The first level takes one tool per tap, so it needs four taps.
    for (int i = 0; i < 4; ++i) Press(Hammer(4));
    EXPECT_EQ(Parcel(4).CurrentLevel, 1);
    EXPECT_EQ(Held(CurrencyID::Diamonds), diamonds + 1);
    // The keys come from the town's first progress reward, the diamond above from the level
    // itself.
    EXPECT_EQ(Held(CurrencyID::TownKeys), 3);
    // One finished level brings out the hammer of the next parcel down, and no more than that one.
    EXPECT_TRUE(Hammer(3)->IsActiveInHierarchy());
    EXPECT_FALSE(Hammer(2)->IsActiveInHierarchy());

    std::vector<int> spent;
    for (int i = 0; i < 9; ++i) {
        Press(Hammer(4));
        spent.push_back(Parcel(4).ToolsSpendOnCurrentLevel);
    }
    // The dearer level takes 5 per tap. Seven taps make 35, the eighth can add only the 3 tools
    // left, and the ninth has nothing to give.
    EXPECT_THAT(spent, ElementsAre(5, 10, 15, 20, 25, 30, 35, 38, 38));
    Hold(CurrencyID::TownTools, 100);
    Press(Hammer(4));
    // Only the 2 still owed are taken, not the usual 5, so 98 of the 100 remain.
    EXPECT_EQ(Held(CurrencyID::TownTools), 98);
    EXPECT_TRUE(Parcel(4).IsMaxedOut);
    EXPECT_FALSE(Hammer(4)->IsActiveInHierarchy());
    EXPECT_EQ(Bonus(), 2);
}

TEST_F(TownScreenTest, ALevelThatHasBecomeCheaperThanWhatWasPaidIsBuiltForNothing) {
    // Stands for a save from a time when the level cost more: 9 are already paid and the price is
    // now 4. The field is written directly, so SaveAll has to store it before the restart.
    Parcel(4).ToolsSpendOnCurrentLevel = 9;
    GlobalData::TownState()->SaveAll();
    Restart();
    Enter();
    // No tools are held, yet the tap has to complete the level, since nothing is owed any more.
    Press(Hammer(4));
    EXPECT_EQ(Parcel(4).CurrentLevel, 1);
    EXPECT_FALSE(Parcel(4).HasPendingUpgrade);
}

TEST_F(TownScreenTest, ALockTakesOneKeyHoweverOftenItIsTapped) {
    Hold(CurrencyID::TownKeys, 3);
    Enter();
    // With keys but no tools there is nothing to build here, so the hand points to the town that
    // has locks.
    EXPECT_TRUE(HandComesTo(Part("NextTownButton")));
    Press(Part("NextTownButton"), 1);
    EXPECT_TRUE(HandComesTo(Part("Locks/Row/Lock0")));

    // The second tap lands before the first has played out. It must neither take a second key nor
    // open the other lock: 3 keys become 2.
    Press(Part("Locks/Row/Lock0"), 0);
    Press(Part("Locks/Row/Lock0"), 1);
    EXPECT_EQ(Held(CurrencyID::TownKeys), 2);
    // The common button opens the remaining lock under the same rule, 2 keys to 1, and the locks
    // disappear.
    Press(Part("Locks/UnlockButton"), 0);
    Press(Part("Locks/UnlockButton"), 1);
    EXPECT_EQ(Held(CurrencyID::TownKeys), 1);
    EXPECT_FALSE(Part("Locks")->IsActiveInHierarchy());

    // One key is left but no lock to use it on, and no tools, so the hand points to the exit. A
    // single tool is enough to bring it back to a hammer.
    EXPECT_TRUE(HandComesTo(Part("Bar/ExitButton")));
    Hold(CurrencyID::TownTools, 1);
    EXPECT_TRUE(HandComesTo(Hammer(4)));
}

TEST_F(TownScreenTest, ToolsComeForDiamondsAndOnceInAWhileForAVideo) {
    Enter();
    // Seven seconds let the video play to its end. The second tap falls within the 60-second
    // cooldown, so 5 tools come once and not twice.
    for (int i = 0; i < 2; ++i) Press(Part("Bar/FreeTools"), 7);
    EXPECT_EQ(Held(CurrencyID::TownTools), 5);
    // The cooldown has to survive a restart, or leaving the game would bring the next video early.
    Restart();
    Enter();
    EXPECT_TRUE(Part("Bar/FreeTools/VideoButton/Cooldown")->IsActiveInHierarchy());

    // One diamond short of two purchases at 40. The first leaves 39 and brings 25 tools to the 5
    // held, and the second is refused.
    Hold(CurrencyID::Diamonds, 79);
    const Ref<PriceAffordability> price = Part("Bar/BuyToolsButton/Label")->GetComponent<PriceAffordability>();
    RunFrames();
    EXPECT_FALSE(price->IsShort());
    for (int i = 0; i < 2; ++i) Press(Part("Bar/BuyToolsButton"));
    EXPECT_EQ(Held(CurrencyID::TownTools), 30);
    EXPECT_EQ(Held(CurrencyID::Diamonds), 39);
    EXPECT_TRUE(price->IsShort()) << "the price of the next tools is shown as out of reach";
}

TEST_F(TownScreenTest, TheHandLeadsAnEmptyHandedPlayerToBothVideosAndThenOut) {
    // SetUp leaves video suggestions off, so this test restarts with the same world and the
    // suggestions on.
    RestartWithRemote(Remote(Town(0, "[]") + "," + Town(1, "[false, false]"), true));
    Enter();
    EXPECT_TRUE(HandComesTo(Part("Bar/FreeTools/VideoButton")));
    Press(Part("Bar/FreeTools"), 7);
    // The video's tools are taken away again. Its cooldown is running, so the hand has to move on
    // to the next town.
    Hold(CurrencyID::TownTools, 0);
    EXPECT_TRUE(HandComesTo(Part("NextTownButton")));
    Press(Part("NextTownButton"), 1.5);
    EXPECT_TRUE(HandComesTo(Part("Bar/FreeKey/VideoButton")));

    for (int i = 0; i < 2; ++i) Press(Part("Bar/FreeKey"), 7);
    EXPECT_EQ(Held(CurrencyID::TownKeys), 1) << "the second tap falls in the cooldown";
    // The key opens one of two locks. With no key left and both videos cooling down, only the way
    // out remains.
    Press(Part("Locks/UnlockButton"), 1);
    EXPECT_TRUE(HandComesTo(Part("Bar/ExitButton")));
}

TEST_F(TownScreenTest, ACompleteWorldSellsItsBonusUpToTheLimit) {
    Enter();
    const Ref<SceneObject> button = Part("Masterpiece/BuildButton");
    EXPECT_FALSE(button->IsActiveInHierarchy());
    Press(Part("NextTownButton"), 1);
    // Completes both towns directly in the save. No level is built by tapping, so the bonus is
    // still 0 when the selling starts.
    for (const auto& parcel : GlobalData::TownState()->GetAllEntriesInTheWorld()) {
        parcel->CurrentLevel = 2;
        parcel->IsMaxedOut = true;
    }
    Press(Part("PreviousTownButton"), 1.5);

    // One tool below the price of 500, so the press must change nothing.
    Hold(CurrencyID::TownTools, 499);
    Press(button);
    EXPECT_EQ(Bonus(), 0);
    Hold(CurrencyID::TownTools, 1500);
    EXPECT_TRUE(HandComesTo(button));
    // The tools would pay for three, but two purchases of 10 reach the limit of 20. The third tap
    // takes nothing, so 500 of the 1500 remain.
    for (int i = 0; i < 3; ++i) Press(button, 0.1);
    RunSeconds(1);
    EXPECT_EQ(Bonus(), 20);
    EXPECT_EQ(Held(CurrencyID::TownTools), 500);
    EXPECT_FALSE(button->IsActiveInHierarchy());
}

TEST_F(TownScreenTest, TheWorldMayGrowAndShrinkUnderASave) {
    // None of these towns has locks, so the third can be built in as soon as it is reached.
    RestartWithRemote(Remote(Town(0, "[]") + "," + Town(1, "[]") + "," + Town(2, "[]")));
    Enter();
    for (int i = 0; i < 2; ++i) Press(Part("NextTownButton"), 1.5);
    Hold(CurrencyID::TownTools, 1);
    Press(Hammer(4));
    EXPECT_EQ(GlobalData::TownState()->GetParcelStateSaveData(2, 4)->ToolsSpendOnCurrentLevel, 1);

    // The save still has the third town open, but the new world has just one. The screen must fall
    // back to town 0 instead of looking up a missing town.
    RestartWithRemote(Remote(Town(0, "[]")));
    EXPECT_EQ(TownController::CurrentlyOpenedTownID(), 0);
}

TEST_F(TownScreenTest, ThePrestigeWindowsCoversHoldBackALowLevelAndASecondReset) {
    // Returns whether the reset went through, judged by the confirmation window: a cover over the
    // button swallows the tap and no confirmation appears. The prestige window stays open after a
    // refusal, so it is opened only when needed.
    const auto tryToReset = [this] {
        WindowManager& windows = *TavrinGame::WindowMgr();
        if (!windows.IsWindowOpened(WindowID::Prestige)) windows.OpenWindowOnRoot(WindowID::Prestige);
        RunSeconds(1);
        Press(Scenes::FindComponents<PrestigeDisplayController>().front()->Object().Find("ResetButton"), 1);
        if (!windows.IsWindowOpened(WindowID::Confirmation)) return false;
        Press(At("Game/Windows/Canvas/Main/Confirmation/Panel/Buttons/Right"), 2);
        return true;
    };
    const auto reach = [this](int level) {
        TavrinGame::WindowMgr()->CloseAllWindows();
        RunSeconds(1);
        // The board's text counts units from 0, so level 12 is laid as 11.
        Lay(std::to_string(level - 1));
    };

    reach(12);
    // The base requirement is 12 and a rank of 1 adds one level, so a car of level 12 is no longer
    // enough.
    GlobalData::AppData()->SetPrestigeRank(1);
    EXPECT_FALSE(tryToReset()) << "the second prestige needs level 13";
    reach(13);
    EXPECT_TRUE(tryToReset());
    EXPECT_EQ(Held(CurrencyID::TownTools), 2);

    reach(14);
    // The level is high enough this time; what refuses the reset is the 30-second cooldown after
    // the last one.
    EXPECT_FALSE(tryToReset());
    RunSeconds(30);
    EXPECT_TRUE(tryToReset());
    // The rank was set to 1, and two of the four attempts went through.
    EXPECT_EQ(GlobalData::AppData()->PrestigeRank(), 3);
}

TEST_F(TownScreenTest, TheBoardAnnouncesAPrestigeThreeLevelsAheadInTheMainModeOnly) {
    // Lays a best car of that level, restarts, and reads from the group's alpha whether the slot
    // can be seen.
    const auto isShownAt = [this](int level) {
        Lay(std::to_string(level - 1));
        Restart();
        RunSeconds(2);
        return Scenes::FindComponents<PrestigeProgressSlot>().front()->GetComponent<CanvasGroup>()->Alpha > 0;
    };
    // The first prestige needs level 12, so three levels ahead is 9, and 8 is still too early.
    EXPECT_FALSE(isShownAt(8));
    EXPECT_TRUE(isShownAt(9));

    const Ref<PrestigeProgressSlot> slot = Scenes::FindComponents<PrestigeProgressSlot>().front();
    ChangeMode(OtherMode());
    RunSeconds(2);
    EXPECT_EQ(slot->GetComponent<CanvasGroup>()->Alpha, 0);
    ChangeMode(GameMode::Main());
    RunSeconds(2);
    // It names the car that it waits for, by its level on the board and by its name in the window.
    const int required = AGame::Service<PrestigeSystemManager>()->GetRequiredPrestigeLevel();
    EXPECT_TRUE(Shows(fmt::format("Car {}", required)));
    Press(slot->Object(), 1);
    EXPECT_TRUE(TavrinGame::WindowMgr()->IsWindowOpened(WindowID::Prestige));
    const std::string name = CurrentSkin()->GetUnitSkinByLevel(required)->DisplayName.Translate();
    EXPECT_TRUE(
        Shows(fmt::format("Merge your way up to the {}, car {}, to unlock the next prestige!", name, required)));
}

TEST_F(TownScreenTest, EveryTextFitsInEveryTownAndLanguage) {
    // This remote value names no world, so the game's own towns are tested instead of the
    // generated ones.
    RestartWithRemote(R"({"town_enabled": "true"})");
    Enter();
    // The prestige window is opened over the town so that its texts are measured in the same pass.
    TavrinGame::WindowMgr()->OpenWindowOnRoot(WindowID::Prestige);
    const Ref<TownController> town = Part("Bar")->GetComponentInParent<TownController>();
    for (int i = 0; i < TownController::World().GetAmountOfDefinedTowns(); ++i) {
        for (const char* language : {"de", "es", "en"}) {
            Localization::SetLanguage(language);
            RunSeconds(0.5);
            // The texts are collected anew for each town and language, since the scene may have
            // changed. Hidden ones are passed over.
            for (const Ref<Text>& text : Scenes::FindComponents<Text>()) {
                EXPECT_TRUE(!text->IsVisible() || text->Fits()) << text->GetText();
            }
        }
        town->HandleGoToNextTownRequest();
    }
}

}  // namespace
}  // namespace test
