#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

class SlotController;

// Added to a new cell for as long as it arrives: hides it while the others make room, then plays an animation in its
// place. An item that lands in the cell cuts this short.
class SlotArrival : public Component {
public:
    void Play(const Ref<SceneObject>& animationTemplate, float delay);

private:
    void OnDisable() override;

    Routine Arrive(Ref<SceneObject> animationTemplate, float delay);
    void OnContentChanged(SlotController& slot);

    Ref<SceneObject> _animation;
};

}  // namespace game
