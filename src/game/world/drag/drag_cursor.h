#pragma once

#include <memory>

#include "engine/ui/events/pointer_events.h"
#include "framework/view/views/view_behaviour.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

class SlotController;

// Carries the dragged item's picture under the finger, at the scale of the board's cells.
class DragCursor : public AViewBehaviour {
public:
    void Describe(Fields& f) override;

    // Null shows nothing.
    void SetSprite(std::shared_ptr<Sprite> sprite);
    void SetScale(float scale) { GetTransform().SetLocalScale(scale); }

private:
    void Awake() override;
    void OnShow() override;
    void OnHide() override;

    void OnDragStart(SlotController& origin, PointerEventData& data);
    void OnDragContinue(SlotController& origin, PointerEventData& data);
    void Clear() { SetSprite(nullptr); }

    Ref<Image> _image;
};

}  // namespace game
