/*
 * Sells time skips for diamonds and pays out the earnings of the skipped time at once. As the
 * window is prepared, each entry loads the potion at its own position and works out what it would
 * earn. A successful purchase applies that stored result and sends CloseEvent, on which the window
 * closes.
 */
#include "game/windows/time_potions/time_potions_window_controller.h"

#include "engine/core/fields.h"
#include "engine/locale/localize.h"
#include "engine/ui/image.h"
#include "framework/core/format/date_time_helper.h"
#include "game/hud/buttons/purchase_with_diamonds_button.h"
#include "game/model/displays/currency_display.h"
#include "game/model/economy/economy.h"
#include "game/model/events/game_events.h"
#include "game/model/root/tavrin_game.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {

REGISTER_TYPE(TimePotionEntry);
REGISTER_TYPE(TimePotionsWindowController);

void TimePotionEntry::Describe(Fields& f) {
    ParentViewBehaviour::Describe(f);
    f.Required("BuyButton", BuyButton).Required("Title", Title)("Duration", Duration);
    f.Required("Icon", Icon).Required("CoinDisplay", CoinDisplay);
}

// The index picks both the definition and the sprite, so the order of Entries decides which potion
// an entry sells.
void TimePotionEntry::DisplayTimePotion(int index) {
    GameMode& mode = *GameMode::Current();
    const TimeskipDefinition& potion = mode.Economy()->GetTimeSkipDefinition(index);
    MinutesToSkip = potion.MinutesToSkip;
    // Worked out once and kept, so that OnBought pays the same result whose currency is on
    // display.
    _result = mode.EarningArea()->ComputeEarningsAfterTimeSkip(static_cast<float>(MinutesToSkip));

    BuyButton->SetDiamondCost(potion.CostInDiamonds);
    Title->SetTerm(potion.TitleTerm);
    // The formatter takes seconds: 90 minutes are passed as 5400.
    if (Duration) Duration->SetParameter("PARAM1", DateTimeHelper::TimeToStringReduct(MinutesToSkip * 60));
    Icon->SetSprite(mode.GameModeSkin()->GetTimeSkipSpriteByIndex(index));
    CoinDisplay->SetCurrency(_result.Currency);
}

void TimePotionEntry::OnShow() {
    BuyButton->SignalOnPurchaseSuccess.Add(this, &TimePotionEntry::OnBought);
}

void TimePotionEntry::OnHide() {
    if (BuyButton) BuyButton->SignalOnPurchaseSuccess.RemoveAll(this);
}

// Runs after the diamonds have been paid. The earnings are applied before the close event goes
// out.
void TimePotionEntry::OnBought() {
    _result.Apply();
    TavrinGame::Trigger(EventTimePotionBought{.GemsSpent = static_cast<double>(BuyButton->DiamondCost()),
                                              .TimeSkipSeconds = MinutesToSkip * 60});
    SendGameEvent(TimePotionsWindowController::CloseEvent);
}

void TimePotionsWindowController::Describe(Fields& f) {
    WindowControllerExtended::Describe(f);
    f("Entries", Entries);
}

void TimePotionsWindowController::PrepareToOpenWindow(const Payload&) {
    for (int i = 0; i < std::ssize(Entries); ++i) Entries[i]->DisplayTimePotion(i);
}

bool TimePotionsWindowController::HandleGameEvent(std::string_view eventId, const Payload& param) {
    // Other events are left to the base class.
    if (eventId != CloseEvent) return WindowControllerExtended::HandleGameEvent(eventId, param);
    CloseWindow();
    return true;
}

}  // namespace game
