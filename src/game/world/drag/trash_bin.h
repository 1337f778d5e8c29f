#pragma once

#include <memory>

#include "engine/ui/events/pointer_events.h"
#include "game/world/scenery/coin_emitter.h"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
class Sprite;
}  // namespace engine

namespace game {

class SlotController;

// Pops up during a drag, opens under the finger, and shows the coins of a sale. The board makes the sale itself.
class TrashBin : public CoinEmitter {
public:
    void Describe(Fields& f) override;

    void SetHoverHighlightActive(bool active);

private:
    void OnShow() override;
    void OnHide() override;

    void OnDragStart();
    void OnDragContinue(SlotController& origin, PointerEventData& data);
    void OnDragEnd() { SetHoverHighlightActive(false); }

    Ref<Image> _mainGraphic;
    Ref<Image> _buttonGraphic;
    Ref<CanvasGroup> _hoverHighlight;
    std::shared_ptr<Sprite> _closedSprite;
    std::shared_ptr<Sprite> _openedSprite;
    Ref<Animator> _animator;
    bool _isHovered = false;
};

}  // namespace game
