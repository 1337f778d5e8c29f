/*
 * Displays the currency amount passed in and plays the cash register sound.
 */
#include "game/windows/rewards/claim_currency_window_controller.h"

#include "engine/core/fields.h"
#include "game/model/definitions/sound_model.h"
#include "game/model/displays/currency_display.h"
#include "game/world/skins/current_skin.h"

namespace game {

REGISTER_TYPE(ClaimCurrencyWindowController);

void ClaimCurrencyWindowController::Describe(Fields& f) {
    WindowControllerExtended::Describe(f);
    f("AmountDisplay", AmountDisplay);
}

void ClaimCurrencyWindowController::PrepareToOpenWindow(const Payload& context) {
    const auto* amount = context.Find<CurrencyAmount>();
    // Without an amount there is neither display nor sound; with one, the sound plays even if no
    // AmountDisplay is set.
    if (!amount) return;
    if (AmountDisplay) AmountDisplay->SetCurrency(*amount);
    Sound::Play(CurrentSounds().CashRegister);
}

}  // namespace game
