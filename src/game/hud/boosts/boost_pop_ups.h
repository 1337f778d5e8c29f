#pragma once

#include "game/board/track/track_events.h"
#include "game/hud/notifications/notification_display.h"
#include "game/model/modes/game_mode_term_selector.h"

namespace engine {
class Localize;
class Text;
}  // namespace engine

namespace game {

class CurrencyDisplay;

// "Turbo x2" or "Nitro x3", when speed-up time has been gained.
class SpeedUpPopUp : public ANotificationDisplay<EventSpeedUpNotify> {
public:
    void Describe(Fields& f) override;

private:
    void Display(const EventSpeedUpNotify& event) override;

    Ref<Localize> _title;
    Ref<Text> _subtitle;
    GameModeTermSelector _titleTermTurbo;
    GameModeTermSelector _titleTermNitro;
};

// How many golden boxes have been granted.
class GoldenBoxPopUp : public ANotificationDisplay<EventGoldenBoxGained> {
public:
    void Describe(Fields& f) override;

private:
    void Display(const EventGoldenBoxGained& event) override;

    Ref<Text> _numberOfBoxesText;
};

// The time that has been skipped, and what it paid.
class TimeSkipPopUp : public ANotificationDisplay<EventTimePotionClaimed> {
public:
    void Describe(Fields& f) override;

private:
    void Display(const EventTimePotionClaimed& event) override;

    Ref<Text> _skippedTime;
    Ref<CurrencyDisplay> _coinsGained;
};

}  // namespace game
