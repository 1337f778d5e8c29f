/*
 * Plays the quests window on a running board: quests are completed through helpers, their rows are
 * tapped, and the outcome is read from the wallet, the quest board and the list of opened windows.
 * The fixture first unlocks quests by remote settings and waits for the quest board, since the
 * tests look quests up by kind straight away. Rows are found through the quest linked to them, so
 * a lookup works only while the window shows that quest. Further tests cover redirects, the ribbon
 * on new quests, the instant claim button beside the board, and the fit of texts.
 */
#include "engine/locale/localization.h"
#include "engine/locale/localize.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/hud/buttons/video_button.h"
#include "game/progression/live_events/event_manager.h"
#include "game/progression/quests/quest_definition.h"
#include "game/progression/quests/quest_kinds.h"
#include "game/progression/quests/quests_manager.h"
#include "game/windows/quests/quest_entry_display.h"
#include "game/windows/quests/quest_instant_claim_button.h"
#include "game/windows/quests/quests_window_controller.h"
#include "support/board_test.h"
#include "support/quests.h"

namespace test {
namespace {

using testing::ElementsAre;

// The real board and window, from the first unit on.
class QuestsWindowTest : public BoardTest {
protected:
    // The remote value lowers the unlock to unit level 1, so no test has to merge its way up
    // first. The quest board is not ready at once after the restart, hence the wait.
    void SetUp() override {
        RestartWithRemote(R"({"quests_unlock_unit_level": 1})");
        ASSERT_TRUE(RunUntil([] { return QuestBoard().IsReady(); }));
    }

    // The IDs keep the order of OpenedWindows(), on which the exact lists and the checks of
    // front() and back() below depend.
    static std::vector<std::string> Windows() {
        std::vector<std::string> ids;
        for (const auto& window : TavrinGame::WindowMgr()->OpenedWindows()) ids.push_back(window->Definition()->ID);
        return ids;
    }
    void OpenQuests() {
        TavrinGame::WindowMgr()->OpenWindowOnRoot(WindowID::Quests);
        RunSeconds(1);
    }
    void CloseAll() {
        TavrinGame::WindowMgr()->CloseAllWindows();
        RunSeconds(1);
    }
    // Rows without a linked quest are passed over. A missing kind throws instead of returning
    // null, so the test ends with a message and not at a null access in the caller.
    static Ref<QuestEntryDisplay> Row(std::string_view kind) {
        for (const auto& row : Scenes::FindComponents<QuestEntryDisplay>()) {
            if (row->LinkedQuest() && row->LinkedQuest()->Definition()->Name == kind) return row;
        }
        throw std::runtime_error("no row shows that quest");
    }
    // Counts active rows whether or not they hold a quest, which is why the number can stay at 5
    // after a quest has gone.
    static int Places() {
        int places = 0;
        for (const auto& object : At("Game/Windows/Canvas/Main/Quests/Panel/List/Rows")->Children()) {
            if (object->IsActiveSelf()) ++places;
        }
        return places;
    }
    void Press(const Ref<Button>& button, double seconds = 1) {
        Tap(button);
        RunSeconds(seconds);
    }
};

TEST_F(QuestsWindowTest, ARowIsClaimedOnceHoweverFastItIsTappedAndDoubledForAVideo) {
    const auto merge = FindQuest("merge");
    CompleteQuest(merge);
    OpenQuests();
    const auto row = Row("merge");
    const double coins = Wallet().GetCurrency(CurrencyID::Coins);
    Press(row->ClaimButton, 3);
    ASSERT_THAT(Windows(), ElementsAre("Quests", "MultiplyReward"));

    // Waits only a tenth of a second, so that the next tap on the same row comes while it is still
    // leaving.
    Press(At("Game/Windows/Canvas/Main/MultiplyReward/Panel/Buttons/ClaimButton")->GetComponent<Button>(), 0.1);
    Tap(row->ClaimButton);
    RunSeconds(1);
    EXPECT_THAT(Windows(), ElementsAre("Quests")) << "the row that is leaving offers nothing again";
    // One payment is 900; a second claim by the late tap would make it 1800.
    EXPECT_EQ(Wallet().GetCurrency(CurrencyID::Coins), coins + 900);
    EXPECT_EQ(FindQuest("merge"), nullptr);
    EXPECT_EQ(Places(), 5) << "an empty place takes the row's";

    // The watched video doubles it.
    const auto buy = FindQuest("buy_units");
    CompleteQuest(buy);
    RunSeconds(1);
    // The row is looked up again by kind, because the row held from before belonged to the claimed
    // quest.
    Press(Row("buy_units")->ClaimButton);
    Press(At("Game/Windows/Canvas/Main/MultiplyReward/Panel/Buttons/VideoButton")->GetComponent<Button>(), 8);
    // The first claim gave 900 and this one 2 x 900 = 1800, so the wallet is 2700 above where it
    // began.
    EXPECT_EQ(Wallet().GetCurrency(CurrencyID::Coins), coins + 900 + 1800);
}

TEST_F(QuestsWindowTest, ACancelAsksFirst) {
    OpenQuests();
    // The left button declines and the right one confirms, so the same quest is tried twice: it
    // must outlive the first answer and be gone after the second.
    Press(Row("level_up")->CancelButton);
    ASSERT_THAT(Windows(), ElementsAre("Quests", "Confirmation"));
    Press(At("Game/Windows/Canvas/Main/Confirmation/Panel/Buttons/Left")->GetComponent<Button>());
    EXPECT_NE(FindQuest("level_up"), nullptr) << "no";

    Press(Row("level_up")->CancelButton);
    Press(At("Game/Windows/Canvas/Main/Confirmation/Panel/Buttons/Right")->GetComponent<Button>());
    EXPECT_EQ(FindQuest("level_up"), nullptr);
    EXPECT_THAT(Windows(), ElementsAre("Quests"));
    EXPECT_EQ(Places(), 5);

    CompleteQuest(FindQuest("merge"));
    // The row needs some frames to take up the completion before its cancel button is read.
    RunFrames();
    EXPECT_FALSE(Row("merge")->CancelButton->Interactable()) << "a complete quest is claimed, not cancelled";
}

TEST_F(QuestsWindowTest, RedirectsLeadWhereTheQuestProgresses) {
    struct Case {
        const char* kind;
        const char* window;
    };
    for (const auto& [kind, window] :
         {Case{"buy_units", "Shop"}, Case{"upgrade_track", "Shop"}, Case{"turbo", "SpeedUp"}, Case{"nitro", "SpeedUp"},
          Case{"wheel", "LuckyWheel"}, Case{"prestige", "Prestige"}}) {
        // The quest is built by hand, so the case does not depend on which kinds the board happens
        // to hold. It only carries the definition here and is never initialized.
        const auto quest = std::make_shared<Quest>(Assets::Load<AQuestDefinition>(fmt::format("quests/kinds/{}", kind)),
                                                   std::make_shared<QuestStateSO>());
        OpenQuests();
        ASSERT_TRUE(quest->Definition()->HasRedirect()) << kind;
        quest->Definition()->Redirect();
        RunSeconds(1.5);
        // Only the last window is compared, which leaves open whether the quests window still lies
        // beneath it.
        EXPECT_EQ(Windows().back(), window) << kind;
        CloseAll();
    }
    for (const char* kind : {"merge", "fill_track", "fill_board", "level_up", "videos", "complete_quests"}) {
        EXPECT_FALSE(Assets::Load<AQuestDefinition>(fmt::format("quests/kinds/{}", kind))->HasRedirect()) << kind;
    }
}

TEST_F(QuestsWindowTest, TheEventQuestLeadsToTheRunningEventAndCountsTheVisit) {
    RestartWithRemote(R"({"quests_unlock_unit_level": 1, "event_unlock_unit_level": 1})");
    // Moves the clock by 0.31 of a day, 26,784 seconds or nearly seven and a half hours, after
    // which an event is expected to be running.
    _clock.Advance(0.31 * 86400);
    ASSERT_TRUE(RunUntil([] { return EventManager::Instance()->CurrentEvent() != nullptr; }, 30));
    const auto kind = Assets::Load<QuestVisitEventDefinition>("quests/kinds/visit_neon");
    ASSERT_TRUE(kind->IsViable() && kind->HasRedirect());
    const auto quest = std::make_shared<Quest>(kind, std::make_shared<QuestStateSO>());
    // This quest is not on the board, so the test starts it itself before the redirect whose visit
    // it must count, and terminates it at the end.
    quest->Initialize();

    OpenQuests();
    kind->Redirect();
    // The mode changes to the event's before its screen can be relied on, so both are awaited.
    ASSERT_TRUE(RunUntil([&] { return GameMode::Current()->Definition() == kind->Event && MainScreen().Ready(); }, 30));
    // Other windows may have opened in the event by now; what matters is that the quests window is
    // not at the bottom of them.
    EXPECT_TRUE(Windows().empty() || Windows().front() != "Quests") << "the window closed first";
    EXPECT_EQ(quest->CurrentCount(), 1);
    quest->Terminate();
}

TEST_F(QuestsWindowTest, ANewQuestWearsItsRibbonOnlyTheFirstTimeItIsShown) {
    // Cancelling frees a place, and six hours later the board has filled it. The newcomer is taken
    // from the back of the active quests, and IsNew() confirms the choice before the window opens.
    FindQuest("merge")->Cancel(QuestCancelSourceType::User);
    _clock.Advance(6 * 3600);
    RunSeconds(1);
    const auto added = QuestBoard().ActiveQuests().back();
    ASSERT_TRUE(added->IsNew());
    OpenQuests();
    const auto row = Row(added->Definition()->Name);
    EXPECT_TRUE(row->NewRibbon->IsActiveSelf());
    // This quest is also being shown for the first time, yet has no ribbon: a first showing alone
    // does not earn one.
    EXPECT_FALSE(Row("buy_units")->NewRibbon->IsActiveSelf());
    CloseAll();
    OpenQuests();
    EXPECT_FALSE(Row(added->Definition()->Name)->NewRibbon->IsActiveSelf());
}

TEST_F(QuestsWindowTest, TheInstantClaimTakesTheBestCompleteQuestAndIsThereOnlyWhileOneWaits) {
    const Ref<SceneObject> button = At("Screen/Hud/Sides/SideButtons/Left2/QuestClaimButton");
    // Visibility is read from the alpha of the CanvasGroup, as the object is found in the scene
    // even while nothing is to be seen.
    const auto visible = [&] { return button->GetComponent<CanvasGroup>()->Alpha > 0; };
    EXPECT_FALSE(visible());

    CompleteQuest(FindQuest("merge"));
    RunFrames();
    EXPECT_TRUE(visible());
    CompleteQuest(FindQuest("level_up"));
    CompleteQuest(FindQuest("buy_units"));
    RunFrames();
    int unclaimed = 0;
    // The second argument is an output: it receives the number of complete quests waiting, here
    // merge, level_up and buy_units.
    EXPECT_EQ(QuestInstantClaimButton::ChooseBest(QuestBoard().ActiveQuests(), unclaimed), FindQuest("level_up"))
        << "diamonds come first";
    EXPECT_EQ(unclaimed, 3);

    const double diamonds = Wallet().GetCurrency(CurrencyID::Diamonds);
    // Raises the button's own signal in place of playing a video, so the claim needs only a few
    // frames.
    button->GetComponentInChildren<VideoButton>()->SignalVideoWatched.Dispatch();
    RunFrames();
    EXPECT_EQ(Wallet().GetCurrency(CurrencyID::Diamonds), diamonds + 10);
    EXPECT_EQ(FindQuest("level_up"), nullptr);
    EXPECT_TRUE(visible()) << "two are left";
}

// A row is narrow and its task is written small: every kind's name and task, with its count, must read in full there in
// every language without shrinking below the smallest size of text.
TEST_F(QuestsWindowTest, EveryKindsNameAndTaskReadInFullInEveryLanguage) {
    OpenQuests();
    // One row serves as the measuring frame for each kind: its terms are replaced directly,
    // without linking another quest.
    const Ref<QuestEntryDisplay> row = Scenes::FindComponents<QuestEntryDisplay>().front();
    const Ref<Text> name = row->TitleLocalize->GetComponent<Text>();
    const Ref<Text> task = row->DescLocalize->GetComponent<Text>();
    for (const Language& language : Localization::Languages()) {
        Localization::SetLanguage(language.Code);
        for (const auto& kind : QuestBoard().QuestDefinitions) {
            row->TitleLocalize->SetTerm(kind->TitleTerm.Term());
            row->DescLocalize->SetTerm(kind->DescTerm.Term());
            // The count is part of the task's width, so it is filled in before the text is
            // measured.
            row->DescLocalize->SetParameter("PARAM1", kind->RequiredCount);
            for (const Ref<Text>& text : {name, task}) {
                EXPECT_TRUE(text->Fits() && text->FittedSize() >= 32)
                    << language.Code << ", " << kind->Name << ": \"" << text->GetText() << "\" at "
                    << text->FittedSize();
            }
        }
    }
    Localization::SetLanguage("en");
}

}  // namespace
}  // namespace test
