/*
 * Turns three game events into the contents of three pop-ups, with one Display override for each.
 * Nothing is carried over from one event to the next, so a Display sets all the texts of its
 * pop-up anew.
 */
#include "game/hud/boosts/boost_pop_ups.h"

#include <fmt/format.h>

#include "engine/audio/sound.h"
#include "engine/core/fields.h"
#include "engine/locale/localize.h"
#include "engine/ui/text/text.h"
#include "framework/core/format/date_time_helper.h"
#include "game/model/displays/currency_display.h"
#include "game/world/skins/current_skin.h"

namespace game {

REGISTER_TYPE(SpeedUpPopUp);
REGISTER_TYPE(GoldenBoxPopUp);
REGISTER_TYPE(TimeSkipPopUp);

void SpeedUpPopUp::Describe(Fields& f) {
    ANotificationDisplay::Describe(f);
    f.Required("SpeedupPopUpTitle", _title).Required("SpeedupPopUpSubtitle", _subtitle);
    f("TitleTermTurbo", _titleTermTurbo)("TitleTermNitro", _titleTermNitro);
}

// IsNitro picks both the title and the factor. The factors are fixed texts that are not read from
// the event, so they have to be kept in step with the real ones by hand.
void SpeedUpPopUp::Display(const EventSpeedUpNotify& event) {
    Sound::Play(CurrentSounds().TurboEffect);
    _title->SetTerm((event.IsNitro ? _titleTermNitro : _titleTermTurbo).Term());
    _subtitle->SetText(event.IsNitro ? " x3" : " x2");
}

void GoldenBoxPopUp::Describe(Fields& f) {
    ANotificationDisplay::Describe(f);
    f.Required("NumberOfBoxesText", _numberOfBoxesText);
}

void GoldenBoxPopUp::Display(const EventGoldenBoxGained& event) {
    // The count is not shortened: 1500 boxes read x1500.
    _numberOfBoxesText->SetText(fmt::format("x{}", event.NumberOfBoxes));
}

void TimeSkipPopUp::Describe(Fields& f) {
    ANotificationDisplay::Describe(f);
    f.Required("SkippedTime", _skippedTime).Required("CoinsGained", _coinsGained);
}

void TimeSkipPopUp::Display(const EventTimePotionClaimed& event) {
    // The event counts in minutes and the helper is given seconds, so 90 minutes go in as 5400.
    _skippedTime->SetText("+" + DateTimeHelper::TimeToStringReduct(event.Minutes * 60));
    _coinsGained->SetCurrency(event.Currency);
}

}  // namespace game
