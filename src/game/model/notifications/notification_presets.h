#pragma once

#include <string>

#include "game/model/modes/game_mode_term_selector.h"
#include "game/prelude.h"
#include "services/notifications/notifications.h"

namespace game {

// Seconds to the nearest whole one, halves to the even neighbour.
std::int64_t RoundedSeconds(double seconds);

// Base of the presets whose text says whether an event starts or ends.
class AEventNotificationPreset : public ALocalNotificationPreset {
public:
    void Describe(Fields& f) override;
    std::string GetLocalizedTitleString() const override { return TitleTerm.Translate(); }

    Term TitleTerm;
};

// The running event ends, once the player has merged something in it.
class EventEndNotificationPreset : public AEventNotificationPreset {
public:
    void Describe(Fields& f) override;
    std::optional<Answer> OnRescheduleRequest() override;
    std::string GetLocalizedTextString() const override { return EventHasEndedTerm.Translate(); }

    Term EventHasEndedTerm;
};

// The next event begins.
class EventStartNotificationPreset : public AEventNotificationPreset {
public:
    void Describe(Fields& f) override;
    std::optional<Answer> OnRescheduleRequest() override;
    std::string GetLocalizedTextString() const override { return EventHasStartedTerm.Translate(); }

    Term EventHasStartedTerm;
};

// A timer of the game runs out: the shop's free diamonds, say.
class TimerExpireNotification : public LocalNotificationPreset {
public:
    void Describe(Fields& f) override;
    std::optional<Answer> OnRescheduleRequest() override;

    std::string TimerID;
};

// The free diamonds of the shop are there again.
class FreeGemsNotificationPreset : public LocalNotificationPreset {
public:
    std::optional<Answer> OnRescheduleRequest() override;
};

// A spin of the lucky wheel for a video is there again.
class LuckyWheelNotificationPreset : public LocalNotificationPreset {
public:
    std::optional<Answer> OnRescheduleRequest() override;
};

// New quests come with the next refill, and the board has room for them.
class QuestReceivedNotificationPreset : public LocalNotificationPreset {
public:
    std::optional<Answer> OnRescheduleRequest() override;
};

// The special offers' pause is over, and a new offer is about to come.
class SpecialOfferAvailableNotificationPreset : public LocalNotificationPreset {
public:
    std::optional<Answer> OnRescheduleRequest() override;
};

// A quest is done and waits to be claimed.
class LocalUnclaimedQuestReminderPreset : public LocalAutoNotificationPreset {
public:
    std::optional<Answer> OnRescheduleRequest() override;
};

// The track has earned a good sum.
class OfflineEarningsNotificationPreset : public ALocalNotificationPreset {
public:
    void Describe(Fields& f) override;
    std::optional<Answer> OnRescheduleRequest() override;
    std::string GetLocalizedTitleString() const override { return TitleTerm.Translate(); }
    // "You earned 1.2K", evaluated when it is asked for.
    std::string GetLocalizedTextString() const override;

    Term TitleTerm;
    Term YouEarnedTerm;
    int NotificationDelayInSeconds = 28800;
};

// Texts that follow the mode being played.
class TavrinLocalNotificationPreset : public ALocalNotificationPreset {
public:
    void Describe(Fields& f) override;
    std::string GetLocalizedTitleString() const override { return TitleTerm.GetTranslation(); }
    std::string GetLocalizedTextString() const override { return TextTerm.GetTranslation(); }

    GameModeTermSelector TitleTerm;
    GameModeTermSelector TextTerm;
};

// Always due, after its own setup.
class TavrinAutoNotificationPreset : public TavrinLocalNotificationPreset {
public:
    void Describe(Fields& f) override;
    std::optional<Answer> OnRescheduleRequest() override { return Answer{Setup, {}}; }

    ScheduleSetup Setup;
};

// The track has a free place. The delay may come from a remote value.
class TrackNotFullNotificationPreset : public TavrinLocalNotificationPreset {
public:
    void Describe(Fields& f) override;
    std::optional<Answer> OnRescheduleRequest() override;

    int NotificationDelayInSeconds = 30;
    bool OverrideFirstTriggerFromRemoteConfig = false;
    std::string FirstTriggerRemoteConfigID;
};

}  // namespace game
