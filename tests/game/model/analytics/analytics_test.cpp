/*
 * Checks what the game writes to its analytics: the text form of values, then the records that
 * events, quests, adverts and screens produce. The fixture runs the real game, finds the in-memory
 * sink among the manager's implementations and clears it, so a test sees only what it caused.
 * Tests trigger game events and read the sink either through Events(), which keeps events only and
 * empties it, or through Lines(), which also shows user properties and their order. Key order is
 * part of what is checked. The last test writes to a real file instead.
 */
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "game/model/analytics/analytics_values.h"
#include "game/model/analytics/tavrin_analytics_manager.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "game/model/events/game_events.h"
#include "game/progression/quests/quest.h"
#include "game/progression/quests/quest_definition.h"
#include "services/adverts/ads.h"
#include "services/analytics/file_analytics.h"
#include "support/game_test.h"

namespace test {
namespace {

using services::AnalyticsParameter;
using services::AnalyticsParameters;
using services::MemoryAnalytics;
using services::MultiAnalyticsManager;

TEST(AnalyticsValues, RewardsAreWholeWithinATenthAndElseKeepOneDecimal) {
    // Rounding to one decimal comes first and a trailing ".0" is dropped: 4.96 becomes 5.0 and
    // then "5", while 2.36 becomes "2.4". A small negative such as -0.04 must not turn into "-0",
    // and 1e15 must not take an exponent.
    const std::vector<std::pair<double, std::string>> cases{
        {0, "0"},
        {0.05, "0"},
        {2.34, "2.3"},
        {2.36, "2.4"},
        {99.95, "100"},
        {-3, "-3"},
        {7.5, "7.5"},
        {5, "5"},
        {4.96, "5"},
        {2.5, "2.5"},
        {1234567, "1234567"},
        {-0.04, "0"},
        {1e15, "1000000000000000"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(StringifyDoubleReward(value), text) << value;
}

TEST(AnalyticsValues, MapsKeepTheirOrderAndTheirKindOfValue) {
    // Rewards are written as quoted text and kept even when zero. NumberMapJson writes bare
    // numbers that always carry a decimal, so 600 becomes 600.0. TextMapJson escapes a quote
    // inside a value.
    EXPECT_EQ(RewardListJson({{"gems", 5}, {"tools", 0}}), R"({"gems":"5","tools":"0"})");
    EXPECT_EQ(NumberMapJson({{"timeSkip", 600}, {"gems", 0}, {"tools", 2.5}}),
              R"({"timeSkip":600.0,"gems":0.0,"tools":2.5})");
    EXPECT_EQ(TextMapJson({{"gameMode", "ne\"on"}, {"clickedCP", "0"}}), R"({"gameMode":"ne\"on","clickedCP":"0"})");
    // Padded to at least three digits; a longer number is kept whole.
    EXPECT_EQ(TutorialStepEventName(7), "tutorial_step_007");
    EXPECT_EQ(TutorialStepEventName(1000), "tutorial_step_1000");
}

// The real game, with its analytics read from the copy in memory.
class AnalyticsTest : public GameTest {
protected:
    // The base set-up has to come first because it starts the game that owns the manager. The
    // second of running lets the manager begin listening, and Clear drops what starting up logged,
    // so that tests can count records from zero.
    void SetUp() override {
        GameTest::SetUp();
        RunSeconds(1);
        ASSERT_TRUE(Manager().IsListening());
        Memory().Clear();
    }

    static TavrinAnalyticsManager& Manager() { return *TavrinAnalyticsManager::Instance(); }
    static MemoryAnalytics& Memory() {
        const auto fanOut = Manager().Implementation().As<MultiAnalyticsManager>();
        for (const Ref<services::AAnalyticsImplementation>& sink : fanOut->Implementations) {
            if (const Ref<MemoryAnalytics> memory = sink.As<MemoryAnalytics>()) return *memory;
        }
        // The function returns a reference and has no null to give back, so a set-up without this
        // sink fails loudly.
        throw std::runtime_error("no analytics in memory");
    }
    // The events logged since the last look, without their time.
    static std::vector<Value> Events() {
        std::vector<Value> events;
        for (const std::string& line : Memory().Lines()) {
            Value value = Value::ParseJson(line);
            // Property records have no "event" key. They are skipped here and then lost in the
            // Clear below, so tests about properties read Lines() instead.
            if (value.Find("event"))
                events.push_back(Value(Value::Map{{"event", value["event"]}, {"params", value["params"]}}));
        }
        Memory().Clear();
        return events;
    }
    // Keeps the map's own order, so comparing the result checks the order of parameters as well as
    // their names.
    static std::vector<std::string> Keys(const Value& params) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : params.AsMap()) keys.push_back(key);
        return keys;
    }
};

TEST_F(AnalyticsTest, UserActionsCarryTheirParametersInOrder) {
    // Read before the triggers because action names start with it. If it were empty, the expected
    // name would shrink to "_turbo", hence the assertion.
    const std::string screen = Manager().LastScreenClass().value_or("");
    ASSERT_FALSE(screen.empty());
    TavrinGame::Trigger(EventSpeedUpActivated{.GemsSpent = 20, .SecondsAdded = 300, .SpeedMultiplier = 2});
    TavrinGame::Trigger(EventFreeGemsClaimResult{.IsCancel = true});
    TavrinGame::Trigger(EventPrestigeDialogResult{
        .Source = PrestigeSource::Town, .IsCancel = true, .GemsReceived = 4, .TownToolsReceived = 12});
    const std::vector<Value> events = Events();
    ASSERT_EQ(events.size(), 3u);
    for (const Value& event : events) EXPECT_EQ(event["event"], "userAction");

    const Value& turbo = events[0]["params"];
    EXPECT_EQ(turbo["actName"], screen + "_turbo");
    EXPECT_EQ(turbo["adWatched"].AsInteger(), 0);
    EXPECT_EQ(turbo["gemsSpent"].AsNumber(), 20);
    // The seconds added are reported as text, while the gems spent stay a number.
    EXPECT_EQ(turbo["actReward"], "300");
    EXPECT_EQ(turbo["turboSpeed"].AsNumber(), 2);
    EXPECT_EQ(Keys(turbo), (std::vector<std::string>{"actName", "adWatched", "gemsSpent", "actReward", "turboSpeed",
                                                     "timeInGame", "currentUnitLevel"}));

    // A cancelled claim reports neither a reward nor an advert, only the cancel and the two values
    // that close every user action in the main game.
    EXPECT_EQ(Keys(events[1]["params"]),
              (std::vector<std::string>{"actName", "actCancel", "timeInGame", "currentUnitLevel"}));

    const Value& prestige = events[2]["params"];
    // Nothing was gained because the dialog was cancelled, yet actReward still lists the 4 gems
    // and 12 tools on offer.
    EXPECT_EQ(prestige["gemsGained"].AsNumber(), 0);
    EXPECT_EQ(prestige["actReward"], R"({"gems":"4","tools":"12"})");
    EXPECT_EQ(prestige["actContext"], "Town");
}

TEST_F(AnalyticsTest, MainOnlyEventsAreSilentInAnEvent) {
    ChangeMode(OtherMode());
    RunSeconds(1);
    // The result is thrown away on purpose: this empties the sink of whatever the change of mode
    // logged.
    Events();
    TavrinGame::Trigger(EventFreeUnitForVideo{.UnitLevel = 3});
    TavrinGame::Trigger(EventAutoMergeActivated{.AdWatched = true, .SecondsAdded = 60});
    TavrinGame::Trigger(EventNewUnitLevelDiscovered{.UnitLevel = 4});
    TavrinGame::Trigger(EventTownKeysObtained{.AdWatched = true, .NumKeysReceived = 1});
    const std::vector<Value> events = Events();
    // Of the four triggers only the town key is reported outside the main game, and it goes
    // without currentUnitLevel.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["params"]["actName"], "townKey");
    EXPECT_FALSE(events[0]["params"].Find("currentUnitLevel"));
}

TEST_F(AnalyticsTest, ARewardedVideoCountsWhenFinishedAndNamesItsPlace) {
    const std::string screen = Manager().LastScreenClass().value_or("");
    const int before = GlobalData::AppData()->NumRewardedAdsWatched();
    const Ref<IAds> ads = AGame::Service<IAds>();
    // True means watched to the end and false means cancelled, so the pair raises the count by one
    // only.
    ads->OnRewardedVideoResultSignal.Dispatch("speed_up", true);
    ads->OnRewardedVideoResultSignal.Dispatch("speed_up", false);
    EXPECT_EQ(GlobalData::AppData()->NumRewardedAdsWatched(), before + 1);
    // Read as raw lines because the first is a property. The finished video writes the property
    // with the new total, as text, and then its event; the cancelled one writes a single event and
    // no property.
    std::vector<std::string> lines = Memory().Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Value::ParseJson(lines[0])["property"], "ads_watched_rew");
    EXPECT_EQ(Value::ParseJson(lines[0])["value"], std::to_string(before + 1));
    const Value watched = Value::ParseJson(lines[1]);
    EXPECT_EQ(watched["event"], "video_ad_watched");
    EXPECT_EQ(watched["params"]["context"], screen + "_speed_up");
    EXPECT_EQ(Value::ParseJson(lines[2])["event"], "video_ad_cancel");
}

TEST_F(AnalyticsTest, ANewUnitSetsTheBestMergeFirst) {
    CurrentEconomy().SetLifetimeLastUnitLevelDiscovered(6);
    TavrinGame::Trigger(EventNewUnitLevelDiscovered{.UnitLevel = 6});
    // Both kinds of record are needed in one list to see that max_merge is written before the
    // event that reports the merge.
    const std::vector<std::string> lines = Memory().Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Value::ParseJson(lines[0])["property"], "max_merge");
    const Value merge = Value::ParseJson(lines[1]);
    EXPECT_EQ(merge["event"], "newMaxMerge");
    EXPECT_EQ(merge["params"]["mergeNumber"].AsInteger(), 6);
    EXPECT_TRUE(merge["params"].Find("userLevel"));
}

TEST_F(AnalyticsTest, QuestsReportHowLongTheyTookAndWhatTheyPaidButOnlyThePlayersOwnCancels) {
    const auto diamondQuest = Quest::Create(Assets::Load<AQuestDefinition>("quests/kinds/complete_quests"));
    // The two stamps are 60 s apart, which is the timeToResolve expected below.
    diamondQuest->State()->ReceivedAt = 100;
    diamondQuest->State()->CompletedAt = 160;
    diamondQuest->State()->Reward = CurrencyAmount{CurrencyID::Diamonds, 5};
    const auto skipQuest = Quest::Create(Assets::Load<AQuestDefinition>("quests/kinds/merge"));
    // Without a time of receipt no duration can be worked out, so both time keys must be left out,
    // not sent as zero or as a huge number.
    skipQuest->State()->ReceivedAt.reset();
    TavrinGame::Trigger(EventQuestClaimed{.Quest = diamondQuest, .Source = "questWindow", .IsDoubled = true});
    TavrinGame::Trigger(EventQuestClaimed{.Quest = skipQuest, .Source = "instantQuestClaim"});
    // This cancel must log nothing, so four triggers give three events, and events[2] is the
    // user's cancel.
    TavrinGame::Trigger(
        EventQuestCanceled{.Quest = diamondQuest, .QuestCancelSource = QuestCancelSourceType::Prestige});
    TavrinGame::Trigger(EventQuestCanceled{.Quest = diamondQuest, .QuestCancelSource = QuestCancelSourceType::User});
    const std::vector<Value> events = Events();
    ASSERT_EQ(events.size(), 3u) << "a prestige's cancel is not the player's";
    for (const Value& event : events) EXPECT_EQ(event["event"], "questResult");

    const Value& claim = events[0]["params"];
    EXPECT_EQ(Keys(claim), (std::vector<std::string>{"timeToResolve", "timeToClaim", "questDouble", "questName",
                                                     "resolvedFrom", "timeInGame", "currentUnitLevel", "questReward"}));
    EXPECT_EQ(claim["timeToResolve"].AsInteger(), 60);
    EXPECT_EQ(claim["questDouble"].AsInteger(), 1);
    EXPECT_EQ(claim["questName"], "complete_quests");
    // The claim was doubled, but the reward stays at the quest's own 5 gems; the doubling shows
    // only in questDouble.
    EXPECT_EQ(claim["questReward"], R"({"timeSkip":0.0,"gems":5.0,"tools":0.0})");

    const Value& unstamped = events[1]["params"];
    EXPECT_FALSE(unstamped.Find("timeToResolve"));
    EXPECT_FALSE(unstamped.Find("timeToClaim"));
    EXPECT_EQ(unstamped["questDouble"].AsInteger(), 0);
    EXPECT_EQ(unstamped["resolvedFrom"], "instantQuestClaim");
    // This test gives the merge quest no reward, so the 240 comes with the loaded quest, and a
    // change to that asset can fail this line.
    EXPECT_EQ(unstamped["questReward"], R"({"timeSkip":240.0,"gems":0.0,"tools":0.0})");

    const Value& cancel = events[2]["params"];
    // A cancelled quest was never claimed, so timeToClaim and questDouble are absent, and
    // resolvedFrom is a fixed word, as this event is given no Source.
    EXPECT_EQ(Keys(cancel), (std::vector<std::string>{"timeToResolve", "questName", "resolvedFrom", "timeInGame",
                                                      "currentUnitLevel", "questReward"}));
    EXPECT_EQ(cancel["resolvedFrom"], "questCancel");
}

TEST_F(AnalyticsTest, MysteryBoxesReportTheirRewardUnderEveryKey) {
    // The minimum 3, the maximum 9 and the rolled 7 all differ, so the reported number shows which
    // was used: 3 minutes make 180 s, whereas 7 would make 420 and 9 would make 540.
    MysteryBoxRewardSubBox subBox;
    subBox.RewardProbabilityPairs = {{.RewardType = RewardType::Diamonds, .MinRewardValue = 2},
                                     {.RewardType = RewardType::TimeSkip, .MinRewardValue = 3, .MaxRewardValue = 9}};
    TavrinGame::Trigger(EventMysterySubBoxOpened{.Reward = {RewardType::TimeSkip, 7}, .Definition = subBox});
    TavrinGame::Trigger(EventMysterySubBoxOpened{.Reward = {RewardType::Cars, 2}, .Definition = subBox});
    TavrinGame::Trigger(EventFinalMysteryBoxOpened{.Rewards = {{RewardType::Diamonds, 19}}});
    const std::vector<Value> events = Events();
    ASSERT_EQ(events.size(), 3u);
    const Value& skip = events[0]["params"];
    EXPECT_EQ(Keys(skip), (std::vector<std::string>{"actName", "adWatched", "actReward", "boxAD", "timeInGame",
                                                    "currentUnitLevel"}));
    EXPECT_EQ(skip["actName"], "mysteryBox");
    EXPECT_EQ(skip["adWatched"].AsInteger(), 1);
    // A time skip counts the least of the sub-box's first time-skip entry, in seconds.
    EXPECT_EQ(skip["actReward"],
              R"({"gems":"0","tools":"0","coinsX5":"0","goldBox":"0","speedUp":"0","timeSkip":"180"})");
    // Cars are reported under goldBox with the rolled amount itself, 2, though the sub-box has no
    // entry for them.
    EXPECT_EQ(events[1]["params"]["actReward"],
              R"({"gems":"0","tools":"0","coinsX5":"0","goldBox":"2","speedUp":"0","timeSkip":"0"})");
    const Value& chest = events[2]["params"];
    // The final box counts as opened without an advert, unlike the sub-boxes.
    EXPECT_EQ(chest["adWatched"].AsInteger(), 0);
    EXPECT_EQ(chest["actReward"],
              R"({"gems":"19","tools":"0","coinsX5":"0","goldBox":"0","speedUp":"0","timeSkip":"0"})");
}

TEST_F(AnalyticsTest, TheScreenIsReportedOncePerChange) {
    // The first second lets the current screen be reported; after that a screen that stays the
    // same must log nothing.
    RunSeconds(1);
    Memory().Clear();
    RunSeconds(1);
    EXPECT_TRUE(Memory().Lines().empty());
    // The same pair twice gives one record, because the second call changes nothing.
    Manager().SetCurrentScreen("Default", "x");
    Manager().SetCurrentScreen("Default", "x");
    EXPECT_EQ(Memory().Lines().size(), 1u);
    EXPECT_EQ(Manager().LastScreenClass(), "x");
}

TEST_F(AnalyticsTest, GoingAwayUndoesEveryRegistration) {
    const int handlers = TavrinGame::EventAggregator()->GetNumberOfHandlers();
    Manager().Object().DestroyNow();
    RunFrames();
    // More than 20 handlers must be gone. The bound is loose, so adding a handler does not break
    // the test, but a manager that forgot to unregister would.
    EXPECT_LT(TavrinGame::EventAggregator()->GetNumberOfHandlers(), handlers - 20);
    // The wallet and the advert service outlive it; their signals must not call into it.
    Wallet().AddCurrency(CurrencyID::Diamonds, 5);
    // No expectation follows: a handler left behind would run on a destroyed object, so getting
    // through these calls is itself the check.
    AGame::Service<IAds>()->OnRewardedVideoResultSignal.Dispatch("x", true);
    RunFrames();
}

TEST_F(AnalyticsTest, TheFileIsSetAsideBeforeItGrowsPastItsBound) {
    const auto sink =
        Make("{components: {LocalFileAnalytics: {MaxBytes: 1024}}}")->GetComponent<services::LocalFileAnalytics>();
    const std::filesystem::path folder = Application::SaveDirectory();
    // Records already there would count towards the bound and change where the switch to a new
    // file falls.
    std::filesystem::remove(folder / "analytics.jsonl");
    // Even without their time, 40 such records take about 1270 bytes, more than the 1024 allowed,
    // so at least one switch must happen.
    for (int i = 0; i < 40; ++i) sink->LogEvent("e", {AnalyticsParameter("n", static_cast<std::int32_t>(i))});
    EXPECT_LE(std::filesystem::file_size(folder / "analytics.jsonl"), 1024u);
    EXPECT_LE(std::filesystem::file_size(folder / "analytics.1.jsonl"), 1024u);
    // The last record must be in the current file, complete with its line break, and the first
    // line must parse by itself, which shows that the switch falls between records and never
    // inside one.
    const std::string newest = *ReadFile(folder / "analytics.jsonl");
    EXPECT_TRUE(newest.ends_with("\"params\":{\"n\":39}}\n")) << newest;
    EXPECT_EQ(Value::ParseJson(newest.substr(0, newest.find('\n')))["event"], "e");
}

}  // namespace
}  // namespace test
