/*
 * Plays live events through their whole cycle: unlock, start, end, summary, reward, pause and the
 * next event. Each test launches a small game with three events, moves the clock, and reads what
 * was announced, which summaries opened and what the wallet holds. A launch may be repeated within
 * a test, which is how quitting and coming back is tried, since the progress so far has to survive
 * it. A played event pays only when its summary is closed, so the tests check the wallet on both
 * sides of that moment.
 */
#include <fmt/format.h>

#include "framework/view/windows/window_controller.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/model/events/game_events.h"
#include "game/model/modes/game_mode_host.h"
#include "game/progression/live_events/event_manager.h"
#include "support/model_test.h"

namespace test {
namespace {

using testing::ElementsAre;

constexpr double Day = 86400;

class PlainModeHost : public Component, public IGameModeHost {
    // Another change can only begin once the current mode has finished initializing.
    bool Ready() const override { return GameMode::Current()->IsInitialized(); }

    // Changes the mode with no screens in between. The order matters: the old mode's state is
    // reset first, the save data is asked for and loaded only after the new mode is set, and the
    // mode is initialized last, on top of what was loaded.
    Routine ChangeModeSequence(std::shared_ptr<GameModeDefinition> definition) override {
        const Ref<GameMode> mode = GameMode::Current();
        co_await mode->ResetState();
        mode->SetMode(definition);
        co_await mode->SaveData()->LoadAsync();
        co_await mode->Initialize();
    }
};
REGISTER_TYPE(PlainModeHost);

// The window manager creates the probe from its resource, so the test has no pointer to it. This
// signal carries the summary's context out to the fixture.
Signal<const Payload&> OnSummaryShown;

class SummaryProbe : public BaseWindowController {
    void PrepareToOpenWindow(const Payload& context) override { OnSummaryShown.Dispatch(context); }
};
REGISTER_TYPE(SummaryProbe);

// Three events, "a", "b" and "c", that share one mode with its own coins and the main mode's upgrade coins.
class EventManagerTest : public ModelTest {
protected:
    EventManagerTest() {
        Define("event_mode", "{base: modes/cars/mode, PrimaryCurrency: EventCoins}");
        std::string events;
        for (const char* id : {"a", "b", "c"}) {
            // The prefix becomes the event's ID, and it also starts the names of its saves: event
            // "a" writes "aecostate" and "aslotdata". The doubled braces are single ones after
            // formatting.
            events += fmt::format(
                "{{GameModeDefinition: event_mode, GameModeSkin: {{base: modes/cars/skin, EventGameModePrefix: {}}}}},",
                id);
        }
        Define("events", "{base: model/events, Events: [" + events + "]}");
        Define("summary", "components: {SummaryProbe: {}}");
        Define("plain_window", "components: {BaseWindowController: {}}");
        _services =
            "{base: model/services, children: {LiveEvents: {components: {EventManager: {Definitions: events}}}}}";
        OnSummaryShown.Add(this,
                           [this](const Payload& context) { _summaries.push_back(context.As<EventSummaryModel>()); });
    }

    // Starts the game, or quits and starts it again when called a second time. By default the
    // events unlock at level 1, so the first one begins at once.
    void Launch(const std::string& remote = R"({"event_unlock_unit_level": 1})") {
        RestartWithRemote(remote);
        // Has to come before the mode starts, or the first announcement would be missed. "none"
        // stands for an announcement without an event.
        Events().SignalCurrentEventChanged.Add(this, [this](const EventManager::EventPtr& event) {
            _announced.push_back(event ? event->EventID() : "none");
        });
        const Ref<SceneObject> screen = Make(R"(
            components:
              PlainModeHost: {}
              GameMode: {Definition: modes/cars/mode}
              WindowManager:
                TopUI: Top
                MainUI: Main
                BottomUI: Bottom
                WindowDefinitions: [{ID: EventOver, ResourcePath: summary}, {ID: Shop, ResourcePath: plain_window}]
            children: {Top: {}, Main: {}, Bottom: {}})");
        TavrinGame::Instance()->RegisterWindowManager(screen->GetComponent<WindowManager>());
        StartMode(screen->GetComponent<GameMode>());
        RunSeconds(1);
    }

    void Pass(double seconds) {
        GoAway(seconds);
        RunSeconds(1);
    }

    // Needs a running event. Two units of the given level and one of level 1 are put on the board,
    // so for level 4 the summary must report level 4 with a count of 2.
    void PlayTheEventToLevel(int level) {
        ChangeMode(Events().CurrentEvent()->GameModeDefinition);
        CurrentEconomy().SetCurrentLastUnitLevelDiscovered(level);
        for (const int unit : {level, 1, level}) {
            GameMode::Current()->SaveData()->Slots()->AddSlot(true)->SetContent(std::make_shared<UnitSO>(unit));
        }
        // Each currency is there for a later check: event coins must go back to their default,
        // upgrade coins belong to the main mode and must stay at 5, and diamonds start from 0 so
        // that the reward can be read off directly.
        Wallet().SetCurrency(CurrencyID::EventCoins, 9999, true);
        Wallet().SetCurrency(CurrencyID::UpgCoins, 5, true);
        Wallet().SetDiamonds(0, true);
    }

    static void ExpectTheEventWiped() {
        // The saves are looked up under the prefix of event "a", so this is only of use after that
        // event.
        EXPECT_FALSE(ADataStorage::Exists("aecostate") || ADataStorage::Exists("aslotdata"));
        EXPECT_EQ(Wallet().GetCurrency(CurrencyID::EventCoins),
                  Wallet().GetCurrencyDefinition(CurrencyID::EventCoins)->DefaultValue);
        EXPECT_EQ(Wallet().GetCurrency(CurrencyID::UpgCoins), 5);
    }

    static EventManager& Events() { return *EventManager::Instance(); }
    static WindowManager& Windows() { return *TavrinGame::WindowMgr(); }

    std::vector<std::string> _announced;
    std::vector<EventSummaryModel> _summaries;
};

TEST_F(EventManagerTest, TheFirstEventStartsAtTheCheckAfterTheUnlockAndEndsOnTheHour) {
    Launch("{}");
    Pass(0.3 * Day);
    CurrentEconomy().SetCurrentLastUnitLevelDiscovered(12);
    // Reaching the level does not start an event by itself. One second later there is still none,
    // and the next check after a longer absence brings it.
    RunSeconds(1);
    EXPECT_EQ(Events().CurrentEvent(), nullptr);

    Pass(0.3 * Day);
    EXPECT_THAT(_announced, ElementsAre("none", "a"));
    const DateTime now = Time::LocalNow();
    // On a full hour the rounding below would change nothing and the test would prove nothing.
    ASSERT_GT(now.TimeOfDay().Minutes(), 0);
    // The end is three days on with the minutes cut off. An event that starts at 10:25 ends at
    // 10:00 on the third day after, 25 minutes short of three full days.
    const DateTime end = now.Date().AddDays(3).AddHours(now.TimeOfDay().Hours());
    EXPECT_NEAR(Events().GetSecondsRemaining(), (end - now).TotalSeconds(), 0.1);
}

TEST_F(EventManagerTest, EventsTakeTurnsInPriorityOrderAndAnUnplayedOneEndsQuietly) {
    Launch(R"({"event_unlock_unit_level": 1, "event_priority_order": ["b", "a"]})");
    const auto finished = Collect<EventLiveOpsFinished>();
    const double diamonds = Wallet().Diamonds();
    std::string order;
    // A round is three days of event and two of pause, and the time left is read within the pause.
    // Event "c" is missing from the priority order, so it comes after the two that are listed, and
    // then "b" starts over.
    for (int round = 0; round < 4; ++round) {
        order += Events().CurrentEventID().value();
        Pass(3 * Day);
        EXPECT_THAT(Events().GetSecondsRemaining(), testing::AllOf(testing::Gt(0.45 * Day), testing::Le(2 * Day)));
        Pass(2 * Day);
    }

    EXPECT_EQ(order, "bacb");
    // The counter counts starts: four events have ended and the fifth is running.
    EXPECT_EQ(Events().EventCounter(), 5);
    EXPECT_EQ(finished->size(), 4u);
    EXPECT_TRUE(_summaries.empty());
    EXPECT_EQ(Wallet().Diamonds(), diamonds);
}

TEST_F(EventManagerTest, AStartAnnouncesTheEventThatIsCurrentAfterIt) {
    Launch();
    EXPECT_EQ(_announced.back(), "a");
    // After four days the three-day event is over and its pause is not, so the new start has no
    // event to announce.
    _clock.Advance(4 * Day);
    Launch();
    EXPECT_EQ(_announced.back(), "none");
}

TEST_F(EventManagerTest, AnEndTakesThePlayerHomeAndPaysWhenTheSummaryCloses) {
    Launch();
    PlayTheEventToLevel(4);
    // An open window holds the end back for a while instead of being torn away from the player at
    // once.
    Windows().OpenWindowOnRoot(WindowID::Shop);
    Pass(3 * Day);
    // With the second that Pass runs, this makes nine seconds in which the shop stays open. By the
    // eleventh the player must be back in the main mode with the summary showing.
    RunSeconds(8);
    EXPECT_TRUE(Windows().IsWindowOpened(WindowID::Shop) && !GameMode::IsMainModeCurrent());

    RunSeconds(2);
    EXPECT_TRUE(GameMode::IsMainModeCurrent());
    ASSERT_EQ(_summaries.size(), 1u);
    EXPECT_EQ(_summaries[0].EventDefinition->EventID(), "a");
    EXPECT_EQ(_summaries[0].MaxCarLevel, 4);
    EXPECT_EQ(_summaries[0].MaxCarLevelCount, 2);
    ExpectTheEventWiped();
    EXPECT_EQ(Wallet().Diamonds(), 0);

    Windows().CloseAllWindows();
    RunSeconds(1);
    EXPECT_EQ(Wallet().Diamonds(), 30);
    EXPECT_EQ(Events().NextEventID(), "b");
}

TEST_F(EventManagerTest, AFinishThatIsCutShortIsCompletedOnceAtTheNextStart) {
    Launch();
    PlayTheEventToLevel(4);
    Windows().OpenWindowOnRoot(WindowID::Shop);
    // Pass runs only a single second here, so the shop still holds the end back and the quit comes
    // before anything is wiped.
    Pass(3 * Day);
    ASSERT_TRUE(_summaries.empty());

    // Quit before the progress is wiped, and then again with the summary open, until the pause is over.
    Launch();
    ExpectTheEventWiped();
    // Together with the three days before, six have gone by, more than the five of an event and
    // its pause. Even so, the open summary comes first and event "b" waits until it is closed.
    _clock.Advance(3 * Day);
    Launch();
    ASSERT_EQ(_summaries.size(), 2u);
    // The event's saves are gone by now, so the level has to come from a result that was kept
    // apart from them.
    EXPECT_EQ(_summaries[1].MaxCarLevel, 4);

    Windows().CloseAllWindows();
    RunSeconds(1);
    EXPECT_EQ(Events().CurrentEventID(), "b");
    // One more start after the payment must bring neither a third summary nor a second reward.
    Launch();
    EXPECT_EQ(_summaries.size(), 2u);
    EXPECT_EQ(Wallet().Diamonds(), 30);
    EXPECT_EQ(Events().EventCounter(), 2);
}

TEST_F(EventManagerTest, AnEventThatNoLongerExistsIsDroppedAndLengthsOfNothingDoNoHarm) {
    Launch();
    // The saved state still names event "a", while the definitions of the next launch hold no
    // events at all.
    _services =
        "{base: model/services, children: {LiveEvents: {components: {EventManager: {Definitions: no_events}}}}}";
    Define("no_events", "{base: model/events, Events: []}");
    _clock.Advance(4 * Day);
    // A negative length and a number in place of a list: neither may stop the launch.
    const std::string remote =
        R"({"event_unlock_unit_level": 1, "event_duration_days": -1, "event_priority_order": 7})";
    Launch(remote);
    EXPECT_EQ(Events().CurrentEventID(), std::nullopt);

    // The second launch starts from a state in which the lost event has already been dropped. The
    // timer must still be there, so that later events can be noticed.
    Launch(remote);
    RunSeconds(3);
    EXPECT_TRUE(Timers().IsTimerDefined(EventManager::TimerID));
    EXPECT_EQ(Events().CurrentEvent(), nullptr);
}

}  // namespace
}  // namespace test
