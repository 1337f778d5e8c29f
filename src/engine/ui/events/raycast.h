#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

class Camera;

struct RaycastHit {
    Ref<SceneObject> Object;
    Ref<Camera> SeenBy;
};

// The objects whose graphics catch a touch at this screen point, on all canvases, topmost first. With `related`, only
// on the canvases whose objects lie above or below it: no other can hold a hit beneath it.
std::vector<RaycastHit> RaycastAll(Vec2 screenPoint, const SceneObject* related = nullptr);

// While it is disabled, nothing on or below its object catches touches. A root canvas adds one to itself.
class GraphicRaycaster : public Component {
public:
    // The objects at this screen point that have this as their nearest raycaster, topmost first.
    std::vector<Ref<SceneObject>> Raycast(Vec2 screenPoint) const;
};

}  // namespace engine
