#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

// Shows some scenery only while this object's rectangle is tall enough for it, as it is on long screens.
class ShownIfRoom : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override { Refresh(); }
    void OnRectChanged() override { Refresh(); }
    void Refresh();

    Ref<SceneObject> _target;
    float _minHeight = 0;
};

}  // namespace game
