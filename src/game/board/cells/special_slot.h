#pragma once

#include "engine/anim/tween.h"
#include "game/prelude.h"

namespace engine {
class Transform;
}

namespace game {

// Something that takes a place in the board's grid. The first child of its object is scaled to fit that place.
class ISlotController {
public:
    virtual ~ISlotController() = default;
    virtual Transform& SlotTransform() const = 0;
};

// A panel that is laid out behind the cells, but holds no item.
class ISpecialSlot : public ISlotController {
public:
    // The lowest comes first.
    virtual int Priority() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual Tween FadeVisible(bool visible) = 0;
};

}  // namespace game
