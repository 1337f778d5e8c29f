#pragma once

#include <memory>

#include "framework/view/views/parent_view_behaviour.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class FreeUnitOfferManager;
class GameMode;
class UnitFreeVideoButton;
class UnitPurchaseButton;
class UnitStore;

// One unit on sale: its picture, its level and the button that buys it.
class UnitPurchaseDisplay : public ParentViewBehaviour {
public:
    void Describe(Fields& f) override;

    // The button stays as it is until SetUnitLevel.
    virtual void Initialize(const Ref<GameMode>& gameMode, const Ref<UnitStore>& store,
                            const Ref<FreeUnitOfferManager>& offerManager, int level);
    void SetUnitLevel(int level);
    void SetUnitSprite(std::shared_ptr<Sprite> sprite);
    void ResetState();

    Ref<Image> ItemBackground;
    Ref<Image> ItemImage;
    Ref<Text> LevelText;
    Ref<UnitPurchaseButton> Button;
    // Optional. It stands in for the other while this level is the free offer.
    Ref<UnitFreeVideoButton> VideoButton;

protected:
    Ref<GameMode> _gameMode;
};

}  // namespace game
