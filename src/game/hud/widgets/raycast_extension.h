#pragma once

#include "game/prelude.h"

namespace game {

// Makes a drop on its object count as a drop on another.
class RaycastExtension : public Component {
public:
    // What a hit on `hit` stands for: the target that it names, or else itself.
    static Ref<SceneObject> Resolve(const Ref<SceneObject>& hit);

    void Describe(Fields& f) override;

    Ref<SceneObject> TargetSceneObject;
};

}  // namespace game
