/*
 * Checks timers, the controllers, displays and listeners built on them, and currencies that refill
 * with time, against a clock the tests move by hand. The timer fixture turns refresh signals into
 * short strings, which a test takes and clears step by step. A restart stands for closing and
 * reopening the game: what was stored must come back, and some tests put odd or damaged files in
 * place just before it. The currency tests relaunch in the same way, building the currency object
 * anew while its stored value and time live on.
 */
#include "engine/core/fields.h"
#include "engine/platform/application.h"
#include "engine/ui/text/text.h"
#include "framework/core/currencies/regenerating_currencies_helper.h"
#include "framework/core/saves/save_settings.h"
#include "framework/core/timers/timer_display.h"
#include "framework/core/timers/timer_listeners.h"
#include "framework/core/timers/timer_utils.h"
#include "framework/core/timers/unbiased_local_timer_manager.h"
#include "support/framework_test.h"

namespace test {
namespace {

using ::testing::ElementsAre;

class TimersTest : public FrameworkTest {
protected:
    TimersTest() {
        Timers().OnRefreshSignal.Add(this, [this](TimerRefreshEvent event, const TimerInfo& timer) {
            // Indexed by the event's number, so the order must match the enum. The first entry has
            // no trailing space because that event comes without a timer.
            constexpr std::array names{"all", "added ", "updated ", "expired ", "disposed "};
            _events.push_back(names[static_cast<int>(event)] + (timer ? timer->ID : ""));
        });
    }

    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }
    static double Left(const std::string& id) {
        // The id must belong to a known timer, as the looked-up record is dereferenced unchecked.
        return Timers().GetTimerExpirationDuration(*Timers().GetTimerInfo(id));
    }
    Ref<TimerController> MakeController(const std::string& id) {
        return Make("components: {TimerController: {TimerID: " + id + "}}")->GetComponent<TimerController>();
    }

private:
    std::vector<std::string> _events;
};

TEST_F(TimersTest, ExpiresInOrderOnTheTenthFrame) {
    Timers().CreateTimer("late", 60);
    Timers().CreateTimer("b", 5);
    Timers().CreateTimer("a", 5);
    TakeEvents();
    _clock.Advance(6);
    // The clock is already past both ends, yet nine frames bring no expiry; the tenth reports it.
    // The two timers end together and are reported in the order of their creation, not of their
    // ids.
    RunFrames(9);
    EXPECT_THAT(TakeEvents(), ElementsAre());
    RunFrames();
    EXPECT_THAT(TakeEvents(), ElementsAre("expired b", "expired a", "all"));

    Timers().CreateTimer("a", 1);
    Timers().RemoveTimer("b");
    Timers().SetExpiredIfRunning("late");
    // One frame is enough for the closing "all", which comes once for the three changes together.
    RunFrames();
    EXPECT_THAT(TakeEvents(), ElementsAre("added a", "disposed b", "expired late", "all"));
}

TEST_F(TimersTest, ChangesLastAcrossARestart) {
    const TimerInfo timer = Timers().CreateTimer("t", 1, "old");
    // Creating a running timer again hands back the same record with the new duration and
    // parameter, so 100 s count from here. Adding 30 and taking 10 makes the duration 120;
    // skipping 20 leaves that alone but cuts the time left to 100. Five seconds after the restart,
    // 95 remain.
    EXPECT_EQ(Timers().CreateTimer("t", 100, "offer"), timer);
    Timers().IncreaseTimerIfRunning("t", 30);
    Timers().DecreaseTimerIfRunning("t", 10);
    Timers().SkipAmountOfSecondsIfRunning("t", 20);
    EXPECT_FALSE(Timers().IncreaseTimerIfRunning("unknown", 1));
    Restart();
    _clock.Advance(5);
    EXPECT_EQ(Left("t"), 95);
    EXPECT_EQ(Timers().GetTimerInfo("t")->Duration, 120);
    EXPECT_EQ(Timers().GetTimerInfo("t")->Param, "offer");
    // 3700 s are 1 h 1 min 40 s. The format drops the seconds, so the 25 s already used up would
    // not change the text either.
    Timers().ChangeTimerDurationIfRunning("t", 3700);
    EXPECT_EQ(Timers().GetTimerExpirationDurationFormat("t"), "1h01m");
    EXPECT_EQ(Timers().GetTimerExpirationDurationFormat("unknown"), "n/a");
}

TEST_F(TimersTest, NeitherStaleRecordsNorListenersMakeARefreshEndless) {
    const TimerInfo removed = Timers().CreateTimer("removed", 5);
    const TimerInfo expired = Timers().CreateTimer("expired", 0);
    Timers().RemoveTimer("removed");
    Timers().RefreshAll();
    // The records are still held here though the manager is done with them, and expiring them
    // again must be refused.
    EXPECT_FALSE(Timers().SetExpiredIfRunning(removed));
    EXPECT_FALSE(Timers().SetExpiredIfRunning(expired));

    // This listener creates a new timer of zero length whenever the old one expires. A refresh
    // that also took up timers added while it runs would never end; the new one is therefore left
    // for a later refresh.
    Timers().AddExpiredTimerListener("again", {this, [] { Timers().CreateTimer("again", 0); }});
    Timers().CreateTimer("again", 0);
    TakeEvents();
    Timers().RefreshAll();
    EXPECT_THAT(TakeEvents(), ElementsAre("expired again", "added again", "all"));
}

TEST_F(TimersTest, AnInconsistentStoreIsPutRight) {
    // Same name and key word as the store the timers load from, so the restart reads what is
    // written here.
    JSDataStorage<TimeManagerSO> store("casy", SaveSettings::KeyWord("casy"));
    const auto timer = std::make_shared<TimerInfoSO>();
    timer->ID = "a";
    timer->IsExpired = true;
    // A null entry, and one timer listed as both running and expired. Loading has to drop the
    // first and keep the second once, as expired.
    store.Data()->RunningTimers = {nullptr, timer};
    store.Data()->ExpiredTimers = {timer};
    store.Save();
    Restart();
    EXPECT_TRUE(Timers().IsTimerExpired("a"));
    EXPECT_EQ(Timers().GetTimersWithPrefix("").size(), 1u);
}

// Decrypts well, but its timers are not a list.
struct MisshapenTimersSO : ASaveObject {
    void Describe(Fields& f) override { f("RunningTimers", RunningTimers); }
    void WriteDefaults() override { RunningTimers = 7; }
    int RunningTimers = 0;
};

// The timers load as the game starts, so a file that cannot be used must not stop it.
TEST_F(TimersTest, ADamagedStoreStartsEmptyAndIsKeptAsTheBackup) {
    const Path file = SaveDirectory() / "casy.dat";
    // Saved under another name but with the key word of the real store, so that its bytes can
    // still be decrypted once they are copied over the real file.
    JSDataStorage<MisshapenTimersSO>("misshapen", SaveSettings::KeyWord("casy")).Save();
    const std::string misshapen = *ReadFile(SaveDirectory() / "misshapen.dat");
    Timers().CreateTimer("a", 60);
    Restart();
    const std::string whole = *ReadFile(file);
    // Three kinds of damage: readable but of the wrong shape, cut off in the middle, and empty.
    for (const std::string& damaged : {misshapen, whole.substr(0, whole.size() / 2), std::string()}) {
        SCOPED_TRACE(damaged);
        // Removed so that the backup compared below must come from this round and not from the one
        // before.
        std::filesystem::remove(SaveDirectory() / "casy.bkp");
        ReplaceFile(file, damaged);
        Restart();
        EXPECT_FALSE(Timers().GetTimerInfo("a"));
        EXPECT_EQ(ReadFile(SaveDirectory() / "casy.bkp"), damaged);

        // After the damage the store must work again: a new timer survives the next restart.
        Timers().CreateTimer("a", 60);
        Restart();
        EXPECT_EQ(Left("a"), 60);
    }
}

TEST_F(TimersTest, TheUnbiasedClockIgnoresChangesOfTheDeviceClock) {
    std::string boot = "first";
    double bootedAt = 0;
    // An offset other than zero would expose a mix-up of local time and UTC.
    _clock.SetUtcOffset(TimeSpan::FromHours(2));
    const auto timers = SceneObject::Create("Unbiased")->AddComponent<UnbiasedLocalTimerManager>([&](auto& manager) {
        manager.UniqueSaveID = "unbiased";
        manager.TimeSource = UnbiasedClock([&] {
            // A reading holds the device time and the time since boot, both in milliseconds, and a
            // mark of the current boot. The two variables are captured by reference, so the test
            // can stage a reboot.
            return UnbiasedClock::Reading{_clock.UtcNow().Ticks / TimeSpan::TicksPerMillisecond,
                                          RoundToInt((_clock.SteadySeconds() - bootedAt) * 1000), boot};
        });
    });
    const DateTime start = Time::LocalNow();
    const auto elapsed = [&] { return (timers->GetCurrentDateTime() - start).TotalSeconds(); };

    Application::SetPaused(true);
    _clock.Advance(10);
    // The device clock jumps three days, but the boot is the same, so the time since boot decides
    // and 10 s have passed.
    _clock.SetUtc(_clock.UtcNow().AddDays(3));
    Application::SetPaused(false);
    EXPECT_EQ(elapsed(), 10);
    EXPECT_FALSE(timers->IsUsingSystemTime());

    Application::SetPaused(true);
    _clock.Advance(50);
    boot = "second";
    // The time since boot starts again at zero and cannot be compared with the last reading. The
    // device clock fills in, but only with its difference since that reading: 10 + 50 = 60 s,
    // without the three days.
    bootedAt = _clock.SteadySeconds();
    Application::SetPaused(false);
    EXPECT_EQ(elapsed(), 60);
    EXPECT_TRUE(timers->IsUsingSystemTime());
}

TEST_F(TimersTest, CountsToTheNextUtcHour) {
    // The figures fit a clock at 12:00 UTC. Hour 11 has passed and means tomorrow, 23 hours away.
    // For -5 the answer is 12 hours, as for midnight, and not the 7 that wrapping round to 19:00
    // would give.
    for (const auto& [hour, hoursLeft] : {std::pair{12, 0}, {13, 1}, {11, 23}, {24, 12}, {-5, 12}}) {
        EXPECT_EQ(TimerUtils::GetExpirationDurationForUtcHour(hour), hoursLeft * 3600) << hour;
    }
}

TEST_F(TimersTest, AControllerFollowsItsTimerThroughEveryState) {
    using enum TimerState;
    std::vector<TimerState> states;
    int beats = 0;
    const auto controller = MakeController("t");
    controller->SignalOnTimerStateChange.Add(this, [&](TimerState state) { states.push_back(state); });
    controller->SignalOnTimeChange.Add(this, [&] { ++beats; });
    // A command given in answer to the very first announcement.
    controller->SignalOnTimerStateChange.AddOnce(this, [&] { controller->StartTimer(0.6); });
    // Both the beats and the expiry after 0.6 s must come through while scaled time stands still.
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_EQ(beats, 3);
    // No time passes between these three commands, which account for the last three states. The
    // removal takes effect although the five seconds are not over.
    controller->StartTimer(5);
    controller->RestartController();
    controller->RemoveExpiredTimer();
    EXPECT_THAT(states, ElementsAre(NotRunning, Running, Expired, Running, Running, NotRunning));

    // Given its id while inactive, it cannot beat until it is activated.
    Timers().CreateTimer("other", 60);
    controller->Object().SetActive(false);
    controller->SetTimerID("other");
    // Cleared after the id was set, so the one beat expected below belongs to the activation.
    beats = 0;
    controller->Object().SetActive(true);
    EXPECT_EQ(beats, 1);
}

TEST_F(TimersTest, ADisplayFollowsOnlyItsPresentController) {
    const auto running = MakeController("running");
    const auto idle = MakeController("idle");
    const auto display = Make("components: {Text: {}, TimerDisplay: {TimeText: ., DisplayFormat: Digital}}")
                             ->GetComponent<TimerDisplay>();
    display->SetTimerController(running);
    running->StartTimer(100);
    RunSeconds(1.5);
    // 98.5 s are left, and the part of a second is dropped: 98 s is 01:38.
    EXPECT_EQ(display->TimeText->GetText(), "01:38");

    display->SetEnabled(false);
    RunSeconds(2);
    EXPECT_EQ(display->TimeText->GetText(), "01:38");
    display->SetEnabled(true);
    // The first timer still has over 90 s to go, so 00:00 also shows that its beats no longer
    // reach the display.
    display->SetTimerController(idle);
    RunSeconds(1);
    EXPECT_EQ(display->TimeText->GetText(), "00:00");
}

TEST_F(TimersTest, ADisplayShowsAnOverdueTimerAsZero) {
    const auto controller = MakeController("running");
    const auto display = Make("components: {Text: {}, TimerDisplay: {TimeText: .}}")->GetComponent<TimerDisplay>();
    display->SetTimerController(controller);
    controller->StartTimer(100);

    // Sent by hand, since the controller's own timer has 100 s left.
    controller->SignalOnTimeChange.Dispatch(-28);
    EXPECT_EQ(display->TimeText->GetText(), "0s");
}

template <class Base>
struct Consumer : Base {
    void OnConsume(const TimerInfo& timer) override {
        // The override marks the timer itself; "b", claimed by the listener for that id, must not
        // turn up in the general one as well.
        timer->IsConsumed = true;
        Consumed += timer->ID;
    }
    std::string Consumed;
};

TEST_F(TimersTest, ListenersAreHandedWhatExpiredBeforeAndAfterTheyStarted) {
    for (const char* id : {"a", "b"}) Timers().CreateTimer(id, 0);
    Timers().CreateTimer("c", 1);
    const auto one = Make<Consumer<AConsumeSpecificTimerListener>>();
    const auto all = Make<Consumer<AConsumeTimersListener>>();
    one->SetTimerID("b");
    RunSeconds(2);
    EXPECT_EQ(one->Consumed, "b");
    EXPECT_EQ(all->Consumed, "ac");
}

class RegenerationTest : public FrameworkTest {
protected:
    // Starts the game anew with a currency of at most 3.
    RegeneratingCurrency& Launch(double perDay = 6) {
        Restart();
        // Replaces the currency of the previous launch, so a reference returned earlier is no
        // longer valid. The value reads 0 until the helper has loaded, hence the wait.
        _currency.emplace("spins", 3, 3, perDay);
        EXPECT_EQ(_currency->GetCurrentValue(), 0);
        EXPECT_TRUE(RunUntil([] { return RegeneratingCurrenciesHelper::Instance()->IsLoaded(); }));
        RunFrames();
        return *_currency;
    }
    // Throws when no recharge is due, as with a full currency or one without a rate.
    double HoursToNext() const { return _currency->GetTimeToNextRecharge().value().TotalHours(); }

    std::optional<RegeneratingCurrency> _currency;
};

TEST_F(RegenerationTest, CatchesUpOnScheduleAndNeverWaitsLongerThanAnInterval) {
    Launch().SetCurrentValue(0);
    // Six a day is one every 4 hours. Nine hours bring two and leave one hour towards the third,
    // which is 3 hours away.
    _clock.Advance(9 * 3600);
    EXPECT_EQ(Launch().GetCurrentValue(), 2);
    EXPECT_NEAR(HoursToNext(), 3, 0.01);

    // Counted from the stored time, the next one would now be more than two days off; the wait is
    // held to one interval instead.
    _clock.SetUtc(_clock.UtcNow().AddDays(-2));
    Launch();
    EXPECT_NEAR(HoursToNext(), 4, 0.01);
    // Forty hours in a single frame are worth ten, but there is room for just one.
    RunFrame(40 * 3600);
    EXPECT_EQ(_currency->GetCurrentValue(), 3);
    EXPECT_FALSE(_currency->GetTimeToNextRecharge());
}

TEST_F(RegenerationTest, NoRateMeansNoRegenerationUntilThereIsOne) {
    for (const double rate : {0.0, -1.0}) {
        Launch(rate).SetCurrentValue(1);
        RunFrame(1000 * 3600);
        EXPECT_EQ(_currency->GetCurrentValue(), 1);
        EXPECT_FALSE(_currency->GetTimeToNextRecharge());
    }
    // The hours spent without a rate earn nothing, so the wait is a full 4 hours from now.
    _currency->Override(5, 9, 6);
    EXPECT_NEAR(HoursToNext(), 4, 0.01);
    // The raised deposit is paid once.
    Launch().Override(5, 9, 6);
    // The deposit rose from 3 to 5, and the difference of 2 went on top of the 1 that was there.
    // Paying it again after the relaunch would give 5.
    EXPECT_EQ(_currency->GetCurrentValue(), 3);
}

}  // namespace
}  // namespace test
