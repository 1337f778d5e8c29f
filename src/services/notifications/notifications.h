#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "engine/locale/term.h"
#include "framework/core/root/singleton.h"
#include "services/prelude.h"

namespace services {

BOOST_DEFINE_ENUM_CLASS(ScheduleModes, DoNotSchedule, OnGameStart, OnSwitchToBackground)
BOOST_DEFINE_ENUM_CLASS(ScheduleTypes, SingleAfterSeconds, SingleByDateTime, RepeatingAfterSeconds, RepeatingByDateTime)

// When a notification first fires, and how often after that.
struct ScheduleSetup {
    ScheduleSetup() = default;
    // Seconds beyond what 32 bits hold are kept at the largest; a fraction is cut off.
    explicit ScheduleSetup(std::int64_t seconds);
    explicit ScheduleSetup(double seconds);
    explicit ScheduleSetup(DateTime firstTrigger);
    ScheduleSetup(std::int64_t seconds, std::int32_t intervalSeconds);
    ScheduleSetup(DateTime firstTrigger, std::int32_t intervalSeconds);

    void Describe(Fields& f);

    // The seconds from `now` to the first trigger, whatever the type.
    std::int64_t SecondsFrom(DateTime now) const;
    // "trigger in 1d, 1h, 1m, 1s"
    std::string PrintSchedule(DateTime now) const;

    ScheduleTypes Type = ScheduleTypes::SingleAfterSeconds;
    std::int32_t FirstTriggerInSeconds = 60;
    std::optional<DateTime> FirstTrigger;
    std::int32_t IntervalSeconds = 0;
};

// One kind of notification: it decides, each time it is asked, whether and when it fires.
class ALocalNotificationPreset : public Component {
public:
    struct Answer {
        ScheduleSetup Setup;
        std::map<std::string, std::string> Options;
    };

    void Describe(Fields& f) override;

    // Nothing means not this time.
    virtual std::optional<Answer> OnRescheduleRequest() { return std::nullopt; }
    virtual std::string GetLocalizedTitleString() const = 0;
    virtual std::string GetLocalizedTextString() const = 0;

    std::int32_t UniqueID = 0;
    ScheduleModes ScheduleMode = ScheduleModes::OnSwitchToBackground;
    std::string NotificationProfile;
    std::string TrackingID;
};

// A notification with a fixed title and text.
class LocalNotificationPreset : public ALocalNotificationPreset {
public:
    void Describe(Fields& f) override;
    std::string GetLocalizedTitleString() const override { return TitleTerm.Translate(); }
    std::string GetLocalizedTextString() const override { return TextTerm.Translate(); }

    Term TitleTerm;
    Term TextTerm;
};

// The same, always due after its own setup.
class LocalAutoNotificationPreset : public LocalNotificationPreset {
public:
    void Describe(Fields& f) override;
    std::optional<Answer> OnRescheduleRequest() override { return Answer{Setup, {}}; }

    ScheduleSetup Setup;
};

struct NotificationProbability {
    void Describe(Fields& f);

    Ref<ALocalNotificationPreset> Notification;
    std::int32_t MinSecondsFromOtherNotifications = 0;
    float ChanceToSkip = 0;
};

// What the desktop or the phone does with a notification once it is scheduled.
class INotificationsBackEnd {
public:
    struct Notification {
        std::int32_t Id = 0;
        std::string Title;
        std::string Text;
        ScheduleSetup Setup;
        std::int64_t FirstInSeconds = 0;
        std::map<std::string, std::string> Options;
        std::string Profile;
    };

    virtual ~INotificationsBackEnd() = default;
    virtual void Schedule(const Notification& notification) = 0;
    virtual void Cancel(std::int32_t id) = 0;
    virtual void CancelAll() = 0;
    // The ids of the notifications clicked since the last call.
    virtual std::vector<std::int32_t> TakeClicks() = 0;
};

// Schedules the game's notifications: those of one mode at the start, the others whenever the game goes to the
// background, when they are taken back again. Highest priority first, some left out by chance, and kept apart by a
// spacing each. It also remembers which notification brought the player back, for one listener.
class NotificationsManager : public Singleton<NotificationsManager> {
public:
    using ClickedCallback = Callback<void(const Ref<ALocalNotificationPreset>&)>;

    void Describe(Fields& f) override;

    // Replaces any earlier callback, and is answered at once when a click is already known.
    void RegisterOnClickedNotificationWhenReady(const ClickedCallback& callback);
    void UnRegisterOnClickedNotificationWhenReady() { _clickedCallback = {}; }

    Ref<ALocalNotificationPreset> GetNotificationPresetByID(std::int32_t id) const;
    // Nothing when no two presets share an id, or else what is wrong.
    std::optional<std::string> CheckIdDuplicity() const;

    // What the last pass for the background scheduled, and whether it still waits: a resume takes it back.
    const std::vector<INotificationsBackEnd::Notification>& ScheduledInBackground() const {
        return _scheduledInBackground;
    }
    bool AreBackgroundNotificationsPending() const { return _backgroundPending; }

    void Reschedule(ScheduleModes mode);
    void SetBackEnd(INotificationsBackEnd* backEnd) { _backEnd = backEnd; }
    // A notification that brought the game back; from the back end, or from a test.
    void OnNotificationClicked(std::int32_t id);

    bool Enabled = true;
    std::vector<NotificationProbability> NotificationPresetsByPriority;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    INotificationsBackEnd::Notification Schedule(const ALocalNotificationPreset& preset,
                                                 const ALocalNotificationPreset::Answer& answer);
    void CheckClicked();

    INotificationsBackEnd* _backEnd = nullptr;
    // The skips draw from a source of their own, so that the game's chances stay as they were.
    Random _random{0x72656d696e64};
    std::optional<std::int32_t> _clickedNotification;
    ClickedCallback _clickedCallback;
    std::vector<INotificationsBackEnd::Notification> _scheduledInBackground;
    bool _backgroundPending = false;
};

}  // namespace services
