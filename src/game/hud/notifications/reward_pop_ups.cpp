/*
 * Fills the reward pop-ups, each from the one event type its base class is bound to. A Display
 * override copies the plain values out of the event and looks up sprites, names and colours in the
 * currency definitions or the current skin. The widgets it writes to are bound by Describe, which
 * lets the base class bind its own fields first.
 */
#include "game/hud/notifications/reward_pop_ups.h"

#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "game/model/displays/currency_display.h"
#include "game/model/wallet/currency.h"
#include "game/world/skins/current_skin.h"

namespace game {

REGISTER_TYPE(CurrencyInfoPopUp);
REGISTER_TYPE(EarningMultiplierPopUp);
REGISTER_TYPE(UnitReceivedPopUp);
REGISTER_TYPE(UpgradePopUp);

void CurrencyInfoPopUp::Describe(Fields& f) {
    ANotificationDisplay::Describe(f);
    f.Required("RewardImage", RewardImage).Required("Pulse", Pulse).Required("CurrencyDisplay", CurrencyDisplay);
}

void CurrencyInfoPopUp::Display(const EventRewardCurrencyReceived& event) {
    CurrencyDisplay->SetCurrency(event.CurrencyAmount);
    // A currency without a definition still shows its amount, while the image and the pulse keep
    // the look they had.
    if (const auto definition = Currency::Instance()->GetCurrencyDefinition(event.CurrencyAmount.ID)) {
        RewardImage->SetSprite(definition->GetSprite(event.SpriteSize));
        Pulse->SetColor(definition->BackgroundColor());
    }
}

void UnitReceivedPopUp::Describe(Fields& f) {
    ANotificationDisplay::Describe(f);
    f("UnitNameDisplay", UnitNameDisplay)("UnitImage", UnitImage);
}

void UnitReceivedPopUp::Display(const EventFreeUnitReceived& event) {
    const std::shared_ptr<AUnitSkinDefinition> unit = CurrentSkin()->GetUnitSkinByLevel(event.UnitLevel);
    // Describe binds both widgets without Required, so a pop-up may lack either one.
    if (UnitImage) UnitImage->SetSprite(unit->SpriteFront());
    if (UnitNameDisplay) UnitNameDisplay->SetText(unit->DisplayName.Translate());
}

void UpgradePopUp::Describe(Fields& f) {
    ANotificationDisplay::Describe(f);
    f.Required("LevelNumber", _levelNumber).Required("Icon", _icon);
}

void UpgradePopUp::Display(const EventShopUpgradePurchased& event) {
    _levelNumber->SetText(std::to_string(event.Level));
    _icon->SetSprite(CurrentSkin()->GetUpgradeSkinByType(event.UpgradeType).Sprite);
}

}  // namespace game
