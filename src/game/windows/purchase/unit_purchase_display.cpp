/*
 * Ties together the picture, level text and buy button of one unit, passing the mode, store and
 * offer manager on to the button. Call Initialize before SetUnitLevel, so that the button has an
 * economy when its level arrives.
 */
#include "game/windows/purchase/unit_purchase_display.h"

#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "game/windows/free_unit/unit_free_video_button.h"
#include "game/windows/purchase/unit_purchase_button.h"

namespace game {

REGISTER_TYPE(UnitPurchaseDisplay);

void UnitPurchaseDisplay::Describe(Fields& f) {
    ParentViewBehaviour::Describe(f);
    f.Required("ItemImage", ItemImage).Required("Button", Button);
    f("ItemBackground", ItemBackground)("LevelText", LevelText)("VideoButton", VideoButton);
}

void UnitPurchaseDisplay::Initialize(const Ref<GameMode>& gameMode, const Ref<UnitStore>& store,
                                     const Ref<FreeUnitOfferManager>& offerManager, int level) {
    _gameMode = gameMode;
    Button->Initialize(gameMode, store, offerManager);
    // The level given here reaches just the optional video button; the buy button gets its own
    // from SetUnitLevel.
    if (VideoButton) VideoButton->Initialize(gameMode, level);
}

void UnitPurchaseDisplay::SetUnitLevel(int level) {
    Button->SetLevel(level);
    if (LevelText) LevelText->SetText(std::to_string(level));
}

void UnitPurchaseDisplay::SetUnitSprite(std::shared_ptr<Sprite> sprite) {
    ItemImage->SetSprite(std::move(sprite));
}

void UnitPurchaseDisplay::ResetState() {
    // The button drops its listeners, mode and economy here, so Initialize is needed again before
    // reuse.
    Button->ResetState();
    _gameMode = nullptr;
}

}  // namespace game
