/*
 * Tests how the notifications manager decides which presets go to the back end, and what becomes
 * of them after a pause, a resume or a click. AddPreset fills the manager's list in order of
 * priority, Reschedule or a pause asks the presets that match the mode for their timing, and
 * RecordingBackEnd keeps the outcome. Clicks run the opposite way: the back end offers ids, a
 * frame picks them up and a registered listener gets the matching preset.
 */
#include "services/notifications/notifications.h"

#include "engine/core/clock.h"
#include "engine/platform/application.h"
#include "support/engine_test.h"

namespace test {
namespace {

using namespace services;

// Keeps what it is asked to do.
class RecordingBackEnd : public INotificationsBackEnd {
public:
    void Schedule(const Notification& notification) override { Scheduled.push_back(notification); }
    void Cancel(std::int32_t id) override { Cancelled.push_back(id); }
    void CancelAll() override { ++CancelledAll; }
    // Hands the clicks over and leaves the list empty, so that each is delivered once, however
    // many frames follow.
    std::vector<std::int32_t> TakeClicks() override { return std::exchange(Clicks, {}); }

    std::vector<Notification> Scheduled;
    std::vector<std::int32_t> Cancelled;
    int CancelledAll = 0;
    std::vector<std::int32_t> Clicks;

    // Ids in the order of scheduling, with repeats, since the records are never merged.
    std::vector<std::int32_t> Ids() const {
        std::vector<std::int32_t> ids;
        for (const Notification& notification : Scheduled) ids.push_back(notification.Id);
        return ids;
    }
};

// Answers as it is told, or throws.
class TestPreset : public ALocalNotificationPreset {
public:
    // Fails is looked at first, so a preset with a valid setup can still throw. No setup means
    // that the preset has nothing to schedule this time.
    std::optional<Answer> OnRescheduleRequest() override {
        if (Fails) throw std::runtime_error("broken");
        return Setup ? std::optional<Answer>(Answer{*Setup, {}}) : std::nullopt;
    }
    std::string GetLocalizedTitleString() const override { return "Title"; }
    std::string GetLocalizedTextString() const override { return "Text"; }

    std::optional<ScheduleSetup> Setup;
    bool Fails = false;
};
REGISTER_TYPE(TestPreset);

class ReminderSchedule : public EngineTest {
protected:
    // The order of the calls is the order of priority, as each preset goes to the end of the list.
    // The spacing is in seconds; skip is the chance, from 0 to 1, of being left out. The object's
    // name, such as P1, turns up in the report on duplicate ids.
    Ref<TestPreset> AddPreset(std::int32_t id, std::optional<ScheduleSetup> setup, int spacing = 0, float skip = 0,
                              ScheduleModes mode = ScheduleModes::OnSwitchToBackground) {
        const Ref<TestPreset> preset =
            Make("{name: P" + std::to_string(id) + ", components: {TestPreset: {}}}")->GetComponent<TestPreset>();
        preset->UniqueID = id;
        preset->ScheduleMode = mode;
        preset->Setup = setup;
        _manager->NotificationPresetsByPriority.push_back({preset, spacing, skip});
        return preset;
    }

    void SetUp() override {
        _manager = Make("{components: {NotificationsManager: {}}}")->GetComponent<NotificationsManager>();
        // The manager gets only an address, so the back end has to live for as long as the manager
        // may call it.
        _manager->SetBackEnd(&_backEnd);
    }

    RecordingBackEnd _backEnd;
    Ref<NotificationsManager> _manager;
};

TEST_F(ReminderSchedule, ASpacingKeepsALaterPresetClearOfEarlierOnes) {
    struct Case {
        int Spacing;
        std::vector<std::int32_t> Scheduled;
    };
    // The presets are due at 3600, 3600 and 3601 seconds. With a spacing of 1800 both later ones
    // are too close. With 1, the second is 0 seconds away and dropped, while the third is 1 second
    // away and kept: a gap equal to the spacing is enough. With 0 even the same second is allowed.
    for (const Case& test : {Case{1800, {1}}, Case{0, {1, 2, 3}}, Case{1, {1, 3}}}) {
        // The cases share one manager and one back end, so both lists start empty each time.
        _manager->NotificationPresetsByPriority.clear();
        _backEnd.Scheduled.clear();
        AddPreset(1, ScheduleSetup(std::int64_t{3600}));
        AddPreset(2, ScheduleSetup(std::int64_t{3600}), test.Spacing);
        AddPreset(3, ScheduleSetup(std::int64_t{3601}), test.Spacing);
        _manager->Reschedule(ScheduleModes::OnSwitchToBackground);
        EXPECT_EQ(_backEnd.Ids(), test.Scheduled) << test.Spacing;
    }
}

TEST_F(ReminderSchedule, APresetByDateIsSpacedByWhenItIsDue) {
    AddPreset(1, ScheduleSetup(std::int64_t{0}));
    // A date has to be turned into seconds from now before the spacing is applied: two hours make
    // 7200, which is more than 1800 after the first preset at 0.
    AddPreset(2, ScheduleSetup(Time::UtcNow().AddHours(2)), 1800);
    _manager->Reschedule(ScheduleModes::OnSwitchToBackground);
    ASSERT_EQ(_backEnd.Ids(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(_backEnd.Scheduled[1].FirstInSeconds, 7200);
}

TEST_F(ReminderSchedule, ABrokenPresetIsLeftOutAndTheRestStillGo) {
    // Preset 1 throws, 2 has no setup and 4 belongs to another mode, so each is left out for a
    // different reason and only 3 remains.
    AddPreset(1, ScheduleSetup(std::int64_t{60}))->Fails = true;
    AddPreset(2, std::nullopt);
    AddPreset(3, ScheduleSetup(std::int64_t{60}));
    AddPreset(4, ScheduleSetup(std::int64_t{60}), 0, 0, ScheduleModes::OnGameStart);
    _manager->Reschedule(ScheduleModes::OnSwitchToBackground);
    ExpectError("Notification 1 could not be scheduled");
    EXPECT_EQ(_backEnd.Ids(), (std::vector<std::int32_t>{3}));
}

TEST_F(ReminderSchedule, ChanceSkipsAboutAsOftenAsItSays) {
    AddPreset(1, ScheduleSetup(std::int64_t{60}), 0, 0.5f);
    AddPreset(2, ScheduleSetup(std::int64_t{60}), 0, 0.0f);
    // Nothing is cleared between the passes, so the records add up to one count over 400 tries.
    for (int pass = 0; pass < 400; ++pass) _manager->Reschedule(ScheduleModes::OnSwitchToBackground);
    const auto count = [&](std::int32_t id) { return std::ranges::count(_backEnd.Ids(), id); };
    EXPECT_EQ(count(2), 400);
    // Half of 400 is 200, with a standard deviation of 10. Limits 60 away on either side make a
    // chance failure all but impossible.
    EXPECT_GT(count(1), 140);
    EXPECT_LT(count(1), 260);
}

TEST_F(ReminderSchedule, PausingSchedulesAndResumingTakesBackOnlyTheBackgroundOnes) {
    AddPreset(1, ScheduleSetup(std::int64_t{60}));
    AddPreset(2, ScheduleSetup(std::int64_t{60}), 0, 0, ScheduleModes::OnGameStart);
    // The pause alone sets off the scheduling, and resuming the cancelling; the test does not call
    // Reschedule.
    Application::SetPaused(true);
    Application::SetPaused(false);
    EXPECT_EQ(_backEnd.Ids(), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(_backEnd.Cancelled, (std::vector<std::int32_t>{1}));
    EXPECT_FALSE(_manager->AreBackgroundNotificationsPending());
    // The record of what went out in the background outlasts the cancelling, though nothing is
    // pending any more.
    EXPECT_EQ(_manager->ScheduledInBackground().size(), 1u);
}

TEST_F(ReminderSchedule, AClickReachesOneListenerAtATimeAndStaysKnown) {
    AddPreset(5, ScheduleSetup(std::int64_t{60}));
    std::vector<std::int32_t> heard;
    const auto listen = [&] {
        _manager->RegisterOnClickedNotificationWhenReady(
            {_manager.Get(), [&](const Ref<ALocalNotificationPreset>& preset) { heard.push_back(preset->UniqueID); }});
    };
    // No preset has the id 9, so this click must not be kept for the listener that registers next.
    _manager->OnNotificationClicked(9);
    listen();
    EXPECT_TRUE(heard.empty());
    _backEnd.Clicks = {5};
    RunFrames();
    EXPECT_EQ(heard, (std::vector<std::int32_t>{5}));
    // No frame runs after this: the new listener hears of the known click at once. A single
    // further 5 shows that the earlier listener was not called again.
    listen();
    EXPECT_EQ(heard, (std::vector<std::int32_t>{5, 5}));
}

TEST_F(ReminderSchedule, SetupsKeepTheirSecondsWithin32Bits) {
    // Values beyond the range stop at its ends: 2 to the power of 40 at the top, minus 1e12 at the
    // bottom. Fractions are cut off, not rounded, so 59.9 becomes 59.
    EXPECT_EQ(ScheduleSetup(std::int64_t{1} << 40).FirstTriggerInSeconds, INT32_MAX);
    EXPECT_EQ(ScheduleSetup(-1e12).FirstTriggerInSeconds, INT32_MIN);
    EXPECT_EQ(ScheduleSetup(59.9).FirstTriggerInSeconds, 59);
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit.
    EXPECT_EQ(ScheduleSetup(std::int64_t{90061}).PrintSchedule(Time::UtcNow()), "trigger in 1d, 1h, 1m, 1s");
}

TEST_F(ReminderSchedule, DuplicateIdsAreReported) {
    AddPreset(1, std::nullopt);
    AddPreset(2, std::nullopt);
    EXPECT_EQ(_manager->CheckIdDuplicity(), std::nullopt);
    // Id 1 now belongs to three presets; the report gives one line for the id and names each
    // holder.
    AddPreset(1, std::nullopt);
    AddPreset(1, std::nullopt);
    EXPECT_EQ(_manager->CheckIdDuplicity(),
              "ID duplication found! This will cause notification override.\nduplicate ID 1: P1, P1, P1");
}

}  // namespace
}  // namespace test
