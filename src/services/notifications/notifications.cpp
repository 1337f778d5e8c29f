#include "services/notifications/notifications.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <set>

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"

namespace services {

REGISTER_TYPE(LocalNotificationPreset);
REGISTER_TYPE(LocalAutoNotificationPreset);
REGISTER_TYPE(NotificationsManager);

namespace {

std::int32_t ClampedSeconds(double seconds) {
    if (std::isnan(seconds)) return 0;
    constexpr double Lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double Highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::trunc(std::clamp(seconds, Lowest, Highest)));
}

bool IsByDate(ScheduleTypes type) {
    return type == ScheduleTypes::SingleByDateTime || type == ScheduleTypes::RepeatingByDateTime;
}

}  // namespace

ScheduleSetup::ScheduleSetup(std::int64_t seconds)
    : FirstTriggerInSeconds(ClampedSeconds(static_cast<double>(seconds))) {}

ScheduleSetup::ScheduleSetup(double seconds) : FirstTriggerInSeconds(ClampedSeconds(seconds)) {}

ScheduleSetup::ScheduleSetup(DateTime firstTrigger)
    : Type(ScheduleTypes::SingleByDateTime), FirstTriggerInSeconds(0), FirstTrigger(firstTrigger) {}

ScheduleSetup::ScheduleSetup(std::int64_t seconds, std::int32_t intervalSeconds)
    : Type(ScheduleTypes::RepeatingAfterSeconds),
      FirstTriggerInSeconds(ClampedSeconds(static_cast<double>(seconds))),
      IntervalSeconds(intervalSeconds) {}

ScheduleSetup::ScheduleSetup(DateTime firstTrigger, std::int32_t intervalSeconds)
    : Type(ScheduleTypes::RepeatingByDateTime),
      FirstTriggerInSeconds(0),
      FirstTrigger(firstTrigger),
      IntervalSeconds(intervalSeconds) {}

void ScheduleSetup::Describe(Fields& f) {
    f("Type", Type)("FirstTriggerInSeconds", FirstTriggerInSeconds)("FirstTrigger", FirstTrigger)("IntervalSeconds",
                                                                                                  IntervalSeconds);
}

std::int64_t ScheduleSetup::SecondsFrom(DateTime now) const {
    if (!IsByDate(Type)) return FirstTriggerInSeconds;
    if (!FirstTrigger) return 0;
    return static_cast<std::int64_t>(std::floor((*FirstTrigger - now).TotalSeconds()));
}

std::string ScheduleSetup::PrintSchedule(DateTime now) const {
    if (static_cast<int>(Type) < 0 || static_cast<int>(Type) > 3) throw std::out_of_range("Unknown schedule type");
    const std::int64_t seconds = SecondsFrom(now);
    return fmt::format("trigger in {}d, {}h, {}m, {}s", seconds / 86400, seconds % 86400 / 3600, seconds % 3600 / 60,
                       seconds % 60);
}

void ALocalNotificationPreset::Describe(Fields& f) {
    f("UniqueID", UniqueID)("ScheduleMode", ScheduleMode)("NotificationProfile", NotificationProfile)("TrackingID",
                                                                                                      TrackingID);
}

void LocalNotificationPreset::Describe(Fields& f) {
    ALocalNotificationPreset::Describe(f);
    f("TitleTerm", TitleTerm)("TextTerm", TextTerm);
}

void LocalAutoNotificationPreset::Describe(Fields& f) {
    LocalNotificationPreset::Describe(f);
    f("ScheduleSetup", Setup);
}

void NotificationProbability::Describe(Fields& f) {
    f.Required("Notification", Notification)("MinSecondsFromOtherNotifications", MinSecondsFromOtherNotifications)(
        "ChanceToSkip", ChanceToSkip);
}

void NotificationsManager::Describe(Fields& f) {
    f("Enabled", Enabled)("NotificationPresetsByPriority", NotificationPresetsByPriority);
}

void NotificationsManager::Awake() {
    Singleton<NotificationsManager>::Awake();
}

void NotificationsManager::Start() {
    if (!Enabled || !_backEnd) return;
    _backEnd->CancelAll();
    Reschedule(ScheduleModes::OnGameStart);
}

void NotificationsManager::Update() {
    if (!_backEnd) return;
    for (const std::int32_t id : _backEnd->TakeClicks()) OnNotificationClicked(id);
}

void NotificationsManager::OnApplicationPause(bool paused) {
    if (paused) {
        Reschedule(ScheduleModes::OnSwitchToBackground);
        return;
    }
    for (const NotificationProbability& entry : NotificationPresetsByPriority) {
        if (_backEnd && entry.Notification && entry.Notification->ScheduleMode == ScheduleModes::OnSwitchToBackground) {
            _backEnd->Cancel(entry.Notification->UniqueID);
        }
    }
    _backgroundPending = false;
}

void NotificationsManager::Reschedule(ScheduleModes mode) {
    const DateTime now = Time::UtcNow();
    std::vector<std::int64_t> scheduled;
    if (mode == ScheduleModes::OnSwitchToBackground) {
        _scheduledInBackground.clear();
        _backgroundPending = true;
    }
    for (const NotificationProbability& entry : NotificationPresetsByPriority) {
        const Ref<ALocalNotificationPreset>& preset = entry.Notification;
        if (!preset || preset->ScheduleMode != mode) continue;
        if (entry.ChanceToSkip > _random.Value()) continue;
        // A preset that fails is left out of this pass; the others still go.
        try {
            const std::optional<ALocalNotificationPreset::Answer> answer = preset->OnRescheduleRequest();
            if (!answer) continue;
            const std::int64_t first = answer->Setup.SecondsFrom(now);
            const auto tooClose = [&](std::int64_t other) {
                return std::abs(other - first) < entry.MinSecondsFromOtherNotifications;
            };
            if (entry.MinSecondsFromOtherNotifications >= 1 && std::ranges::any_of(scheduled, tooClose)) continue;
            INotificationsBackEnd::Notification notification = Schedule(*preset, *answer);
            scheduled.push_back(first);
            if (mode == ScheduleModes::OnSwitchToBackground) _scheduledInBackground.push_back(std::move(notification));
        } catch (const std::exception& error) {
            Log::Error("Notification {} could not be scheduled: {}", preset->UniqueID, error.what());
        }
    }
}

INotificationsBackEnd::Notification NotificationsManager::Schedule(const ALocalNotificationPreset& preset,
                                                                   const ALocalNotificationPreset::Answer& answer) {
    if (static_cast<int>(answer.Setup.Type) < 0 || static_cast<int>(answer.Setup.Type) > 3) {
        throw std::out_of_range("Unknown schedule type");
    }
    INotificationsBackEnd::Notification notification{
        .Id = preset.UniqueID,
        .Title = preset.GetLocalizedTitleString(),
        .Text = preset.GetLocalizedTextString(),
        .Setup = answer.Setup,
        .FirstInSeconds = std::max<std::int64_t>(0, answer.Setup.SecondsFrom(Time::UtcNow())),
        .Options = answer.Options,
        .Profile = preset.NotificationProfile};
    if (_backEnd) _backEnd->Schedule(notification);
    return notification;
}

Ref<ALocalNotificationPreset> NotificationsManager::GetNotificationPresetByID(std::int32_t id) const {
    for (const NotificationProbability& entry : NotificationPresetsByPriority) {
        if (entry.Notification && entry.Notification->UniqueID == id) return entry.Notification;
    }
    return nullptr;
}

void NotificationsManager::RegisterOnClickedNotificationWhenReady(const ClickedCallback& callback) {
    _clickedCallback = callback;
    CheckClicked();
}

void NotificationsManager::OnNotificationClicked(std::int32_t id) {
    _clickedNotification = id;
    CheckClicked();
}

// The click stays known, so that a listener that registers later in the run hears of it too.
void NotificationsManager::CheckClicked() {
    if (!_clickedCallback || !_clickedNotification) return;
    const Ref<ALocalNotificationPreset> preset = GetNotificationPresetByID(*_clickedNotification);
    if (!preset) return;
    const ClickedCallback callback = std::exchange(_clickedCallback, {});
    callback(preset);
}

std::optional<std::string> NotificationsManager::CheckIdDuplicity() const {
    if (NotificationPresetsByPriority.empty()) return "No notification presets!";
    std::string text = "ID duplication found! This will cause notification override.";
    std::set<std::int32_t> reported;
    bool emptySeen = false;
    for (std::size_t i = 0; i < NotificationPresetsByPriority.size(); ++i) {
        const Ref<ALocalNotificationPreset>& preset = NotificationPresetsByPriority[i].Notification;
        if (!preset) {
            text += "\nEmpty array element";
            emptySeen = true;
            continue;
        }
        if (reported.contains(preset->UniqueID)) continue;
        for (std::size_t j = i + 1; j < NotificationPresetsByPriority.size(); ++j) {
            const Ref<ALocalNotificationPreset>& other = NotificationPresetsByPriority[j].Notification;
            if (!other || other->UniqueID != preset->UniqueID) continue;
            if (!reported.contains(preset->UniqueID)) {
                text += fmt::format("\nduplicate ID {}: {}", preset->UniqueID, preset->Object().Name());
                reported.insert(preset->UniqueID);
            }
            text += fmt::format(", {}", other->Object().Name());
        }
    }
    if (!reported.empty()) return text;
    if (emptySeen) return "Empty array element";
    return std::nullopt;
}

}  // namespace services
