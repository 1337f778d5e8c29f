/*
 * Checks the quest board from its refill hours to claims, saving, prestige and changes of mode,
 * and then how single quest kinds count. Most tests run on the main mode's board with a clock they
 * move by hand: Unlock restarts the game on the same save, and PassTime jumps ahead and lets the
 * board notice. A definition's increment signal moves its quest on, and the turbo tests listen to
 * that signal directly.
 */
#include <fmt/format.h>

#include "engine/core/random.h"
#include "framework/core/math/math_helper.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/model/events/game_events.h"
#include "game/progression/prestige/prestige_system_manager.h"
#include "game/progression/quests/quest_definition.h"
#include "game/progression/quests/quest_kinds.h"
#include "game/progression/quests/quests_manager.h"
#include "support/board_test.h"
#include "support/quests.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr double Hour = 3600;

TEST(QuestRefillTest, TheNextRefillIsTheFirstListedHourAfterThisOne) {
    struct Case {
        std::vector<int> hours;
        double now;
        double wait;
    };
    // 13:20 leaves 4:40 until 18:00. At 18:30 today's list is used up, so the wait is 5:30 to
    // midnight. At 12:00 sharp the 12 no longer counts, or a refill would be followed at once by
    // another.
    for (const auto& [hours, now, wait] : {
             Case{{0, 6, 12, 18}, 13 + 20 / 60.0, 4 + 40 / 60.0},
             Case{{0, 6, 12, 18}, 18.5, 5.5},
             Case{{0, 6, 12, 18}, 12, 6},
             // In list order, not the nearest: at 05:00 that is 18:00, and after the last one the first of tomorrow.
             Case{{18, 6, 12}, 5, 13},
             Case{{18, 6, 12}, 19, 23},
         }) {
        const auto answer = TimeUntilNextRefill(hours, TimeSpan::FromHours(now));
        ASSERT_TRUE(answer);
        EXPECT_NEAR(answer->TotalHours(), wait, 1e-6) << fmt::format("{} at {}", fmt::join(hours, ","), now);
    }
    EXPECT_FALSE(TimeUntilNextRefill({}, TimeSpan::FromHours(3)));
}

// The real board of the main mode, unlocked from the first unit. The clock starts at 12:00.
class QuestsTest : public BoardTest {
protected:
    // Unlocking is a restart in itself; a test that calls Unlock again starts the game anew on
    // what has been saved.
    void SetUp() override { Unlock(); }

    // The extra settings are put in behind the first one, so they must start with a comma.
    void Unlock(const std::string& remote = "") {
        RestartWithRemote(fmt::format(R"({{"quests_unlock_unit_level": 1 {}}})", remote));
        ASSERT_TRUE(RunUntil([] { return QuestBoard().IsReady(); }));
    }

    static std::vector<std::string> Kinds() {
        std::vector<std::string> names;
        for (const auto& quest : QuestBoard().ActiveQuests()) names.push_back(quest->Definition()->Name);
        return names;
    }
    // Adds quests of these kinds to the file, for the next start.
    static void SaveQuests(const std::vector<std::string>& kinds) {
        // The file is loaded before adding, so the quests already saved stay and the new ones come
        // after them.
        SaveFile<QuestboardSO> file("quests");
        file.Load();
        for (const auto& kind : kinds) {
            const auto state = std::make_shared<QuestStateSO>();
            state->Kind = kind;
            file.Data()->Add(state);
        }
        file.SaveWithoutWaiting();
    }
    static std::vector<std::optional<std::string>> SavedKinds() {
        SaveFile<QuestboardSO> file("quests");
        file.Load();
        std::vector<std::optional<std::string>> kinds;
        // An empty entry or a state without a kind shows as nullopt, so leftovers make a
        // comparison fail.
        for (const auto& state : file.Data()->Quests()) kinds.push_back(state ? state->Kind : std::nullopt);
        return kinds;
    }
    // Only events sent after this call are collected. The handler shares the list, which therefore
    // lives as long as either side holds it.
    template <class T>
    std::shared_ptr<std::vector<T>> Collect() {
        const auto events = std::make_shared<std::vector<T>>();
        TavrinGame::EventAggregator()->Register<T>(this, [events](const T& event) { events->push_back(event); });
        return events;
    }
    void PassTime(double seconds) {
        // The clock jumps first, and the second of frames after it lets the board's timer notice.
        _clock.Advance(seconds);
        RunSeconds(1);
    }
};

TEST_F(QuestsTest, TheFirstBoardHoldsTheFirstTimeQuestsSeenAndTheNextRefillAddsNone) {
    EXPECT_THAT(Kinds(), ElementsAre("merge", "buy_units", "fill_track", "fill_board", "level_up"));
    for (const auto& quest : QuestBoard().ActiveQuests()) EXPECT_FALSE(quest->IsNew());

    // Six hours from noon: the board is full, so nothing is given, and the timer is set to midnight.
    PassTime(6 * Hour);
    EXPECT_EQ(Kinds().size(), 5u);
    // The place is freed just after the 18:00 refill and is still free at 23:00: a cancel brings
    // no new quest by itself.
    FindQuest("merge")->Cancel(QuestCancelSourceType::User);
    EXPECT_EQ(Kinds().size(), 4u);
    PassTime(5 * Hour);
    EXPECT_EQ(Kinds().size(), 4u) << "the next refill is at midnight";
    PassTime(1 * Hour);
    ASSERT_EQ(Kinds().size(), 5u);
    EXPECT_TRUE(QuestBoard().ActiveQuests().back()->IsNew());
}

TEST_F(QuestsTest, AGameClosedAcrossSeveralRefillHoursRefillsOnceAndTheBoardSurvivesARestart) {
    FindQuest("merge")->Cancel(QuestCancelSourceType::User);
    FindQuest("buy_units")->Cancel(QuestCancelSourceType::User);
    FindQuest("level_up")->SetCurrentCount(0);
    // Raises the count to 1 without touching the board, as a mark to find again after the restart.
    FindQuest("fill_board")->Definition()->IncrementSignal.Dispatch();
    RunFrames();
    const auto before = Kinds();

    // From noon to 18:00 the next day, past midnight, 6:00 and 12:00, with two places free. One
    // refill fills them both.
    _clock.Advance(30 * Hour);
    Unlock();
    EXPECT_EQ(Kinds().size(), 5u);
    const auto kinds = Kinds();
    EXPECT_EQ(std::vector(kinds.begin(), kinds.begin() + 3), before) << "the kept quests keep their order";
    EXPECT_EQ(FindQuest("fill_board")->CurrentCount(), 1);

    // A second start before the next hour gives nothing more.
    const auto after = Kinds();
    Unlock();
    EXPECT_EQ(Kinds(), after);
}

TEST_F(QuestsTest, AClockMovedBackOrAnotherTimeZoneNeverRefillsTwice) {
    FindQuest("merge")->Cancel(QuestCancelSourceType::User);
    // Back from 12:00 to 7:00, so the hours until noon are passed a second time. The refill stays
    // set for 18:00 UTC.
    _clock.SetUtc(_clock.UtcNow().AddHours(-5));
    RunSeconds(1);
    EXPECT_EQ(Kinds().size(), 4u);
    // It is now 12:00 local time, a listed hour, yet the refill set before still holds.
    _clock.SetUtcOffset(TimeSpan::FromHours(5));
    RunSeconds(1);
    EXPECT_EQ(Kinds().size(), 4u) << "the timer runs on the game's clock, whatever the zone";

    PassTime(11 * Hour);  // 18:00 UTC, the hour that was set before the clock went back, and 23:00 in the new zone
    ASSERT_EQ(Kinds().size(), 5u);
    FindQuest("buy_units")->Cancel(QuestCancelSourceType::User);
    // From 23:00 local time, two half hours lead up to midnight, which is 19:00 UTC.
    PassTime(0.5 * Hour);
    EXPECT_EQ(Kinds().size(), 4u);
    PassTime(0.5 * Hour);
    EXPECT_EQ(Kinds().size(), 5u) << "the next refill is at midnight of the new local day";
}

TEST_F(QuestsTest, AClaimPaysOnceWithTheMultiplierAndThePrestigeBonus) {
    const auto quest = FindQuest("level_up");
    const auto claimed = Collect<EventQuestClaimed>();
    const double diamonds = Wallet().GetCurrency(CurrencyID::Diamonds);
    quest->Claim(2, "questWindow");
    EXPECT_TRUE(claimed->empty()) << "not claimable yet";

    CompleteQuest(quest);
    // The bonus counts although it comes after the quest was completed: 5 x 2 x 1.5 = 15 diamonds.
    CurrentEconomy().SetPrestigeUpgrade(PrestigeUpgradeType::QuestBonus, 0.5f);
    quest->Claim(2, "questWindow");
    // The second claim and the cancel find the quest already claimed and change nothing, so one
    // payment and one event remain.
    quest->Claim(2, "questWindow");
    quest->Cancel(QuestCancelSourceType::User);
    EXPECT_EQ(Wallet().GetCurrency(CurrencyID::Diamonds), diamonds + 5 * 2 * 1.5);
    ASSERT_EQ(claimed->size(), 1u);
    EXPECT_TRUE(claimed->front().IsDoubled);
    EXPECT_EQ(FindQuest("level_up"), nullptr);
}

TEST_F(QuestsTest, ATimeSkipRewardIsRoundedKeptAtLeastTheMinimumAndFixedOnceShown) {
    const auto quest = FindQuest("merge");
    // Asking for the reward is what fixes it for this quest.
    const CurrencyAmount shown = quest->GetCompletionReward();
    EXPECT_EQ(shown, (CurrencyAmount{CurrencyID::Coins, 900})) << "an empty track earns little";

    // Better earnings do not move the amount already shown; a new quest of the same kind is
    // reckoned on them and comes out above 900.
    Lay("12* 12* 11");
    EXPECT_EQ(quest->GetCompletionReward(), shown);
    const auto fresh = Quest::Create(quest->Definition());
    const double value = fresh->GetCompletionReward().Value;
    EXPECT_GT(value, 900);
    EXPECT_EQ(value, MathHelper::RoundToXLeadingDigits(value, 2));

    CompleteQuest(quest);
    const double coins = Wallet().GetCurrency(CurrencyID::Coins);
    quest->Claim(1, "questWindow");
    EXPECT_EQ(Wallet().GetCurrency(CurrencyID::Coins), coins + 900);
}

TEST_F(QuestsTest, SavedQuestsOfKindsThatAreGoneOrNotValidAreDroppedForGood) {
    SaveQuests({"no_such_kind", "share"});
    Unlock();
    EXPECT_THAT(Kinds(), ElementsAre("merge", "buy_units", "fill_track", "fill_board", "level_up"));
    RunFrames(2);
    // The cleaned list has been written back to the file, so the dropped quests do not come up
    // again at the next start.
    EXPECT_THAT(SavedKinds(), ElementsAre("merge", "buy_units", "fill_track", "fill_board", "level_up"));
}

TEST_F(QuestsTest, APrestigeKeepsThePrestigeQuestClaimableAndFillsTheBoardAgain) {
    SaveQuests({"prestige"});
    Unlock();
    // The saved quest is kept on top of the usual five. After the reset it holds one of the five
    // places and other quests fill the remaining four.
    ASSERT_EQ(Kinds().size(), 6u);

    AGame::Service<PrestigeSystemManager>()->HandlePrestigeProgressReset();
    RunFrames();
    ASSERT_EQ(Kinds().size(), 5u);
    EXPECT_EQ(Kinds().front(), "prestige");
    EXPECT_TRUE(FindQuest("prestige")->IsClaimable()) << "the prestige itself counted";
    EXPECT_EQ(FindQuest("merge"), nullptr) << "what was there before has gone";
}

TEST_F(QuestsTest, ARefillListThatCannotBeUsedKeepsTheDefaultHours) {
    // An empty list, an hour past the end of the day, one below 0, and no list at all. The 6
    // beside the 25 is not kept either: one bad hour refuses the whole list.
    for (const char* hours : {R"("[]")", R"("[6, 25]")", R"("[-1]")", R"("not a list")"}) {
        Unlock(fmt::format(R"(, "quest_refill_times": {})", hours));
        EXPECT_THAT(QuestBoard().RefillHours, ElementsAre(0, 6, 12, 18)) << hours;
    }
    Unlock(R"(, "quest_refill_times": "[3, 15]")");
    EXPECT_THAT(QuestBoard().RefillHours, ElementsAre(3, 15));
}

TEST_F(QuestsTest, TheBoardIsKeptOutOfEventModesAndComesBackWithTheMainMode) {
    const auto kinds = Kinds();
    // Leaving the main mode takes the quests off the board without losing them: the same ones
    // return in the same order.
    ChangeMode(OtherMode());
    EXPECT_FALSE(QuestBoard().IsReady());
    EXPECT_TRUE(QuestBoard().ActiveQuests().empty());
    ChangeMode(GameMode::Main());
    ASSERT_TRUE(RunUntil([] { return QuestBoard().IsReady(); }));
    EXPECT_EQ(Kinds(), kinds);
}

TEST_F(QuestsTest, TurboSecondsCountWholeAndOnlyFromWhenTheQuestWasGiven) {
    const auto turbo = Assets::Load<QuestUseTurboDefinition>("quests/kinds/turbo");
    int counted = 0;
    turbo->IncrementSignal.Add(this, [&counted] { ++counted; });
    turbo->Initialize();
    // 0.6 is less than a whole second and counts nothing; with 1.5 more it makes 2.1, which counts
    // 2 and keeps 0.1 in hand.
    turbo->AddRunningSeconds(0.6f);
    turbo->AddRunningSeconds(1.5f);
    EXPECT_EQ(counted, 2);

    // Switched off with speed-up time left and half a second in hand: a new quest starts from nothing.
    turbo->NotePause(Time::UtcNow(), 300);
    turbo->Terminate();
    _clock.Advance(100);
    turbo->Initialize();
    turbo->AddRunningSeconds(0.6f);
    EXPECT_EQ(counted, 2);

    // In the background, what the speed-up had left counts, and no more.
    turbo->NotePause(Time::UtcNow(), 30);
    _clock.Advance(100);
    turbo->CountPause(Time::UtcNow());
    EXPECT_EQ(counted, 32);
    turbo->Terminate();
}

// Counted one by one, this much time in hand would never have run out.
TEST_F(QuestsTest, ALongSpeedUpInTheBackgroundCountsOnlyWhileAQuestListens) {
    const auto turbo = Assets::Load<QuestUseTurboDefinition>("quests/kinds/turbo");
    turbo->Initialize();
    int counted = 0;
    const auto count = [&] {
        // Stops listening from inside the signal at 50; the counting must notice this and not go
        // through the rest of the 1e9 seconds.
        if (++counted == 50) turbo->IncrementSignal.RemoveAll(this);
    };
    turbo->IncrementSignal.Add(this, count);
    turbo->NotePause(Time::UtcNow(), 1e9);
    _clock.Advance(1e9);
    turbo->CountPause(Time::UtcNow());
    EXPECT_EQ(counted, 50) << "the quest was done at 50";

    turbo->IncrementSignal.Add(this, count);
    turbo->AddRunningSeconds(0.5f);
    EXPECT_EQ(counted, 50) << "what was counted off is gone: only the half second is in hand";
    turbo->AddRunningSeconds(0.5f);
    EXPECT_EQ(counted, 51);
    turbo->Terminate();
}

TEST_F(QuestsTest, ALevelQuestIsGivenOnlyWhenMergesBringTheLevelNear) {
    const auto kind = Assets::Load<QuestReachNextXPLevelDefinition>("quests/kinds/level_up");
    EXPECT_TRUE(kind->IsViable());
    const int level = CurrentEconomy().GetInstantBuyUnitLevel(Wallet().GetCurrency(CurrencyID::Coins));
    // Merges are reckoned at the unit level that the present coins buy, so taking the experience
    // from that level alone is enough to rule the quest out.
    CurrentEconomy().GetUnitDefinition(level).MergeXP = 0;
    EXPECT_FALSE(kind->IsViable()) << "merges that give no experience never bring it";
}

TEST_F(QuestsTest, KindsCountWhatTheySay) {
    const auto fillBoard = FindQuest("fill_board");
    Lay("1 2 3 .");
    EXPECT_EQ(fillBoard->CurrentCount(), 0);
    Lay("1 2 3 4");
    const int full = fillBoard->CurrentCount();
    EXPECT_GE(full, 1);
    Lay("1 2 3 2");
    EXPECT_GT(fillBoard->CurrentCount(), full) << "each change that leaves the board full counts again";

    // A quest of quests counts the others, not itself.
    SaveQuests({"complete_quests"});
    Unlock();
    const auto quests = FindQuest("complete_quests");
    CompleteQuest(FindQuest("merge"));
    CompleteQuest(FindQuest("buy_units"));
    EXPECT_EQ(quests->CurrentCount(), 2);
    // Completing it brings the count to 3; a quest that counted itself would show 4.
    CompleteQuest(quests);
    RunFrames();
    EXPECT_EQ(quests->CurrentCount(), 3);
}

}  // namespace
}  // namespace test
