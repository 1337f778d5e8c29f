/*
 * Sets the saved state of the mystery boxes, opens their window and reads what it shows. The saved
 * data holds the recorded rewards, the index of the next box and the number of keys, and must be
 * set before Open() because the tests expect the window to present it from the start. From there
 * the tests follow one video to a key and a new chain, the claim of the chest, and the fit of the
 * texts.
 */
#include "engine/locale/localization.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "framework/view/windows/window_manager.h"
#include "game/hud/notifications/notification_queue_manager.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "game/progression/mystery_box/mystery_box_manager.h"
#include "game/windows/mystery_box/mystery_box_window_controller.h"
#include "support/game_test.h"
#include "support/pixels.h"

namespace test {
namespace {

// The longest that a test waits for a tapped video to pay out.
constexpr double VideoSeconds = 6;

class MysteryBoxWindowTest : public GameTest {
protected:
    static AppDataSO& Data() { return *GlobalData::AppData(); }

    void Open() {
        _window = TavrinGame::WindowMgr()->OpenWindowOnRoot(WindowID::MysteryBox)->WindowController();
        RunSeconds(1);
    }
    // Paths are relative to the panel of the window that Open() stored last, so Open() has to come
    // first.
    Ref<SceneObject> Part(const std::string& path) const { return _window->Object().Find("Panel/" + path); }
    // A part also counts as hidden when one of its parents is, which is how one check on
    // "SubBoxes" or "Claim" covers a whole group.
    bool IsShown(const std::string& path) const { return Part(path)->IsActiveInHierarchy(); }
    // Boxes are numbered from 1 here, but the saved index of the next box counts from 0: index 2
    // is Box3 and index 4 is Box5.
    std::string Shown(int box) const {
        return Part(fmt::format("SubBoxes/Box{}/Reward/Value", box))->GetComponent<Text>()->GetText();
    }
    std::string Keys() const { return Part("Keys/Count")->GetComponent<Text>()->GetText(); }

    Ref<BaseWindowController> _window;
};

TEST_F(MysteryBoxWindowTest, TheBoxesShowWhatWasOpenedAndWhatComesNextButNotWhatFollows) {
    // The first two records belong to opened boxes and the third to the box that comes next, whose
    // reward is already shown. Each kind is written in its own way: a count as "x3", seconds as
    // "+45s", diamonds as a bare number.
    Data().SetLatestRecordedMysteryRewards({MysteryBoxRecordsEntry{RewardType::Cars, 3},
                                            MysteryBoxRecordsEntry{RewardType::SpeedUp, 45},
                                            MysteryBoxRecordsEntry{RewardType::Diamonds, 7}});
    Data().SetSubMysteryBoxIndexToOpenNext(2);
    Open();

    EXPECT_EQ(Shown(1), "x3");
    EXPECT_EQ(Shown(2), "+45s");
    EXPECT_EQ(Shown(3), "7");
    for (const int box : {1, 2}) EXPECT_TRUE(IsShown(fmt::format("SubBoxes/Box{}/Done", box)));
    EXPECT_TRUE(IsShown("SubBoxes/Box3/VideoButton"));
    EXPECT_FALSE(IsShown("SubBoxes/Box3/Lock"));
    for (const int box : {4, 5}) {
        EXPECT_EQ(Shown(box), "???");
        EXPECT_TRUE(IsShown(fmt::format("SubBoxes/Box{}/Lock", box)));
        EXPECT_FALSE(IsShown(fmt::format("SubBoxes/Box{}/VideoButton", box)));
        EXPECT_FALSE(IsShown(fmt::format("SubBoxes/Box{}/Reward/Icon", box)));
    }
    EXPECT_FALSE(IsShown("Claim"));
}

TEST_F(MysteryBoxWindowTest, TheFifthVideoShowsItsRewardThenTheKeyThenANewChain) {
    Data().SetSubMysteryBoxIndexToOpenNext(4);
    Open();
    ASSERT_EQ(Keys(), "0/3");
    const std::string reward = Shown(5);
    Tap(Part("SubBoxes/Box5/VideoButton"));
    // The saved key count rises before the shown one. This wait ends on the saved count, so the
    // window can be caught still showing "0/3".
    ASSERT_TRUE(RunUntil([&] { return Data().CurrentAmountOfMysteryBoxKeys() == 1; }, VideoSeconds));
    RunFrames(2);
    EXPECT_EQ(Shown(5), reward);
    EXPECT_TRUE(IsShown("SubBoxes/Box5/Done"));
    EXPECT_EQ(Keys(), "0/3") << "the key waits for the reward's pop-up";

    ASSERT_TRUE(RunUntil([&] { return Keys() == "1/3"; }, 10));
    EXPECT_TRUE(IsShown("SubBoxes/Box1/Done")) << "the old chain stays a while";
    // The extra tenth of a second carries the test past the end of the key's animation, when the
    // new chain replaces the old. Its first box shows a reward and the other four hide theirs.
    RunSeconds(MysteryBoxWindowController::KeyAnimationSeconds + 0.1);
    EXPECT_TRUE(IsShown("SubBoxes/Box1/VideoButton"));
    EXPECT_NE(Shown(1), "???");
    for (const int box : {2, 3, 4, 5}) EXPECT_EQ(Shown(box), "???");
}

TEST_F(MysteryBoxWindowTest, EnoughKeysMakeTheChestClaimableOnceAndClosingThenHoldsNoPopUpBack) {
    Data().SetCurrentAmountOfMysteryBoxKeys(3);
    Open();
    EXPECT_TRUE(IsShown("Claim/ClaimButton"));
    EXPECT_TRUE(IsShown("Chest/Glow"));
    EXPECT_FALSE(IsShown("SubBoxes"));

    const double diamonds = Wallet().Diamonds();
    Tap(Part("Claim/ClaimButton"));
    // Short enough that the chest is still opening: the reward is paid and the keys are spent, but
    // the pop-ups are still held back.
    RunSeconds(0.3);
    EXPECT_GT(Wallet().Diamonds(), diamonds);
    EXPECT_EQ(Data().CurrentAmountOfMysteryBoxKeys(), 0);
    EXPECT_FALSE(IsShown("Claim"));
    EXPECT_TRUE(NotificationQueueManager::IsSuppressed());

    Tap(Part("CloseButton"));
    RunSeconds(2);
    EXPECT_FALSE(NotificationQueueManager::IsSuppressed()) << "a window closed during the opening lets the pop-ups go";
}

TEST_F(MysteryBoxWindowTest, EveryTextFitsInEveryLanguageWithLargeRewards) {
    Data().SetLatestRecordedMysteryRewards({MysteryBoxRecordsEntry{RewardType::TimeSkip, 987'654'321'000},
                                            MysteryBoxRecordsEntry{RewardType::SpeedUp, 3600},
                                            MysteryBoxRecordsEntry{RewardType::TownTools, 12345}});
    Data().SetSubMysteryBoxIndexToOpenNext(2);
    for (const char* language : {"en", "de", "es"}) {
        Localization::SetLanguage(language);
        // No keys show the row of boxes and three show the chest's claim instead, so the two
        // values cover both layouts.
        for (const int keys : {0, 3}) {
            SCOPED_TRACE(fmt::format("{}, {} keys", language, keys));
            Data().SetCurrentAmountOfMysteryBoxKeys(keys);
            Open();
            Screenshot();
            // This looks at every text in the loaded scenes, not just the window's. Those that are
            // not visible pass without having to fit.
            for (const Ref<Text>& label : Scenes::FindComponents<Text>()) {
                EXPECT_TRUE(!label->IsVisible() || label->Fits()) << label->Path() << ": " << label->GetText();
            }
            Tap(Part("CloseButton"));
            RunSeconds(1);
        }
    }
}

}  // namespace
}  // namespace test
