/*
 * Decides, for each kind of local notification, whether a reschedule request gets an answer and
 * with what delay. Each preset first tests the live game state (event, quests, track, timers) and
 * returns nothing as soon as a condition fails. Otherwise it takes the delay from a running timer,
 * a manager or its own configured seconds, and wraps it in an answer. Nothing is cached between
 * requests except a delay fetched from remote config, so an answer holds only for the state at the
 * moment of the request.
 */
#include "game/model/notifications/notification_presets.h"

#include <cmath>

#include "engine/core/fields.h"
#include "framework/core/timers/timer_manager.h"
#include "fx/helpers/string_helper.h"
#include "game/board/track/earning_area.h"
#include "game/board/track/lapping_areas.h"
#include "game/board/track/offline_earnings.h"
#include "game/model/economy/economy.h"
#include "game/model/modes/game_mode.h"
#include "game/model/modes/game_mode_definition.h"
#include "game/model/modes/game_mode_save_data.h"
#include "game/model/remote/remote_config_fetcher.h"
#include "game/progression/live_events/event_definitions.h"
#include "game/progression/live_events/event_manager.h"
#include "game/progression/lucky_wheel/lucky_wheel.h"
#include "game/progression/offers/special_offers_manager.h"
#include "game/progression/quests/quest.h"
#include "game/progression/quests/quests_manager.h"
#include "game/windows/iap_shop/shop_free_gems.h"

namespace game {

REGISTER_TYPE(EventEndNotificationPreset);
REGISTER_TYPE(EventStartNotificationPreset);
REGISTER_TYPE(TimerExpireNotification);
REGISTER_TYPE(SpecialOfferAvailableNotificationPreset);
REGISTER_TYPE(FreeGemsNotificationPreset);
REGISTER_TYPE(OfflineEarningsNotificationPreset);
REGISTER_TYPE(LuckyWheelNotificationPreset);
REGISTER_TYPE(QuestReceivedNotificationPreset);
REGISTER_TYPE(LocalUnclaimedQuestReminderPreset);
REGISTER_TYPE(TavrinAutoNotificationPreset);
REGISTER_TYPE(TrackNotFullNotificationPreset);

namespace {

using Answer = ALocalNotificationPreset::Answer;

// Only the delay is filled in; the second part of the answer stays at its default.
Answer After(std::int64_t seconds) {
    return Answer{ScheduleSetup(seconds), {}};
}

// The seconds until a running timer expires; nothing when it does not run.
std::optional<double> SecondsLeftOn(const std::string& id) {
    const Ref<ITimerManager> timers = TimerManager::Active();
    if (!timers) return std::nullopt;
    const TimerInfo timer = timers->GetRunningTimerInfo(id);
    if (!timer) return std::nullopt;
    // The tick difference becomes a double before the division, so fractions survive: one and a
    // half times TicksPerSecond gives 1.5, and the caller chooses how to round.
    return static_cast<double>(timer->ExpireTicks - timers->GetCurrentTicks()) / TimeSpan::TicksPerSecond;
}

}  // namespace

// In the default rounding mode a half goes to the even neighbour: 2.5 gives 2, while 3.5 gives 4.
std::int64_t RoundedSeconds(double seconds) {
    return static_cast<std::int64_t>(std::nearbyint(seconds));
}

// The base call comes first in each of these overrides; without it the fields that the base
// describes would be missing from the preset.
void AEventNotificationPreset::Describe(Fields& f) {
    ALocalNotificationPreset::Describe(f);
    f("TitleTerm", TitleTerm);
}

void EventEndNotificationPreset::Describe(Fields& f) {
    AEventNotificationPreset::Describe(f);
    f("EventHasEndedTerm", EventHasEndedTerm);
}

// Needs a current event whose save set, found under the event's ID, is already loaded, because
// unloaded records hold only defaults. The player must also have got past the first unit level: a
// last discovered level of 1 gives no answer, 2 does.
std::optional<Answer> EventEndNotificationPreset::OnRescheduleRequest() {
    const Ref<EventManager> events = EventManager::Instance();
    if (!events || !events->CurrentEvent()) return std::nullopt;
    const Ref<GameModeSaveData> save = GameModeSaveData::GetSaveData(events->CurrentEvent()->EventID());
    if (!save || !save->IsLoaded() || !save->Economy() || save->Economy()->CurrentLastUnitLevelDiscovered() <= 1) {
        return std::nullopt;
    }
    // Only tests that the event timer is running; the delay itself comes from the event manager.
    if (!SecondsLeftOn(EventManager::TimerID)) return std::nullopt;
    return After(RoundedSeconds(events->GetSecondsRemaining()));
}

void EventStartNotificationPreset::Describe(Fields& f) {
    AEventNotificationPreset::Describe(f);
    f("EventHasStartedTerm", EventHasStartedTerm);
}

// The counterpart of the end preset: it needs a next event and no current one. Both use the same
// timer, so the presence of a current event decides which of the two can answer, and they never
// both do in the same state.
std::optional<Answer> EventStartNotificationPreset::OnRescheduleRequest() {
    const Ref<EventManager> events = EventManager::Instance();
    if (!events || events->CurrentEvent() || !events->NextEvent()) return std::nullopt;
    if (!SecondsLeftOn(EventManager::TimerID)) return std::nullopt;
    return After(RoundedSeconds(events->GetSecondsRemaining()));
}

void TimerExpireNotification::Describe(Fields& f) {
    LocalNotificationPreset::Describe(f);
    f("TimerID", TimerID);
}

std::optional<Answer> TimerExpireNotification::OnRescheduleRequest() {
    if (TimerID.empty()) return std::nullopt;
    const std::optional<double> left = SecondsLeftOn(TimerID);
    if (!left) return std::nullopt;
    return After(RoundedSeconds(*left));
}

std::optional<Answer> FreeGemsNotificationPreset::OnRescheduleRequest() {
    const std::optional<double> left = SecondsLeftOn(ShopFreeGems::TimerID);
    if (!left) return std::nullopt;
    return After(RoundedSeconds(*left));
}

// The delay is the time to the next recharge of the daily ads, not a timer looked up by ID; when
// there is no such time, there is no answer.
std::optional<Answer> LuckyWheelNotificationPreset::OnRescheduleRequest() {
    if (!TimerManager::Active()) return std::nullopt;
    const std::optional<TimeSpan> left = LuckyWheel::AdsPerDay().GetTimeToNextRecharge();
    if (!left) return std::nullopt;
    return After(RoundedSeconds(left->TotalSeconds()));
}

std::optional<Answer> QuestReceivedNotificationPreset::OnRescheduleRequest() {
    const Ref<GameMode> mode = GameMode::Current();
    const Ref<QuestsManager> quests = mode ? mode->QuestsManager() : nullptr;
    // A full quest board gives no answer: with a maximum of 3, two active quests pass and three do
    // not. The size is cast so that both sides of the comparison are signed.
    if (!quests || static_cast<int>(quests->ActiveQuests().size()) >= quests->MaxActiveQuestCount())
        return std::nullopt;
    const std::optional<double> left = SecondsLeftOn(QuestsManager::RefillTimerID);
    if (!left) return std::nullopt;
    // The cast drops the fraction where the other presets round: 59.7 gives 59 here, not 60.
    return After(static_cast<std::int64_t>(*left));
}

std::optional<Answer> SpecialOfferAvailableNotificationPreset::OnRescheduleRequest() {
    if (!TimerManager::Active() || !SpecialOffersManager::Instance()) return std::nullopt;
    const Ref<TimerController> cooldown = SpecialOffersManager::SpecialOfferCooldownTimerRef();
    // A cooldown in any state but Running gives no answer, even if the timer object exists.
    if (!cooldown || cooldown->State() != TimerState::Running) return std::nullopt;
    return After(RoundedSeconds(cooldown->GetRemainingTimeInSeconds()));
}

// One claimable quest is enough, and empty entries in the list are passed over. The answer carries
// the preset's configured Setup, since no timer determines when to remind.
std::optional<Answer> LocalUnclaimedQuestReminderPreset::OnRescheduleRequest() {
    const Ref<GameMode> mode = GameMode::Current();
    const Ref<QuestsManager> quests = mode ? mode->QuestsManager() : nullptr;
    if (!quests) return std::nullopt;
    const auto& active = quests->ActiveQuests();
    if (std::ranges::none_of(active, [](const auto& quest) { return quest && quest->IsClaimable(); })) {
        return std::nullopt;
    }
    return Answer{Setup, {}};
}

void OfflineEarningsNotificationPreset::Describe(Fields& f) {
    ALocalNotificationPreset::Describe(f);
    f("TitleTerm", TitleTerm)("YouEarnedTerm", YouEarnedTerm)("NotificationDelayInSeconds", NotificationDelayInSeconds);
}

// The cheap test of the raw rate comes first; the earnings are then evaluated for the very delay
// that will be scheduled, so a result of zero or less gives no answer.
std::optional<Answer> OfflineEarningsNotificationPreset::OnRescheduleRequest() {
    const Ref<GameMode> mode = GameMode::Current();
    if (!mode || !mode->EarningArea() || mode->EarningArea()->GetRawEarningsPerSec() <= 0) return std::nullopt;
    if (OfflineEarnings::Evaluate(*mode, NotificationDelayInSeconds) <= 0) return std::nullopt;
    return After(NotificationDelayInSeconds);
}

// Evaluates the amount again with the same delay as the request, so text and schedule refer to the
// same span of time. With no current mode the amount is 0.
std::string OfflineEarningsNotificationPreset::GetLocalizedTextString() const {
    const Ref<GameMode> mode = GameMode::Current();
    const double amount = mode ? OfflineEarnings::Evaluate(*mode, NotificationDelayInSeconds) : 0;
    return YouEarnedTerm.Translate() + " " + fx::StringHelper::FormatNumberToShortString(amount);
}

void TavrinLocalNotificationPreset::Describe(Fields& f) {
    ALocalNotificationPreset::Describe(f);
    f("TitleTerm", TitleTerm)("TextTerm", TextTerm);
}

void TavrinAutoNotificationPreset::Describe(Fields& f) {
    TavrinLocalNotificationPreset::Describe(f);
    // The member Setup is described under the name ScheduleSetup, so data must use that name.
    f("ScheduleSetup", Setup);
}

void TrackNotFullNotificationPreset::Describe(Fields& f) {
    TavrinLocalNotificationPreset::Describe(f);
    f("NotificationDelayInSeconds", NotificationDelayInSeconds)(
        "OverrideFirstTriggerFromRemoteConfig", OverrideFirstTriggerFromRemoteConfig)("FirstTriggerRemoteConfigID",
                                                                                      FirstTriggerRemoteConfigID);
}

// The remote value is requested before the track is examined, so the delay can be updated even
// when this request ends without an answer. A value that arrives after the return counts from the
// next request on.
std::optional<Answer> TrackNotFullNotificationPreset::OnRescheduleRequest() {
    if (OverrideFirstTriggerFromRemoteConfig && !FirstTriggerRemoteConfigID.empty()) {
        RemoteConfigFetcher::GetValue(FirstTriggerRemoteConfigID,
                                      {this, [this](const RemoteConfigValue& value) {
                                           // A missing value leaves the configured delay in place,
                                           // and so does one that fails to convert: the exception
                                           // is caught and logged here, not passed to whoever
                                           // delivers the value.
                                           if (!value.HasValue()) return;
                                           try {
                                               NotificationDelayInSeconds = value.AsAmount<int>();
                                           } catch (const std::exception& error) {
                                               Log::Warning("{} keeps {} s: {}", FirstTriggerRemoteConfigID,
                                                            NotificationDelayInSeconds, error.what());
                                           }
                                       }});
    }
    const Ref<GameMode> mode = GameMode::Current();
    if (!mode) return std::nullopt;
    const Ref<ABaseEarningArea> area = mode->EarningArea();
    // A dummy area is treated like no area at all.
    if (!area || area.As<DummyEarningArea>()) return std::nullopt;
    // Answers only while a road slot is free: with 10 slots, 9 units on the road pass and 10 do
    // not.
    if (area->GetNumberOfUnitsOnRoad() >= mode->Economy()->RoadSlots()) return std::nullopt;
    return After(NotificationDelayInSeconds);
}

}  // namespace game
