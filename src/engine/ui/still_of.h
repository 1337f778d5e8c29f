#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

class Camera;

// Draws what lies under `what` once, as `camera` shows it now, into a picture of the screen's size, and puts that
// picture in its place: a new sibling just after it, on its layer, with `what` hidden. What it was drawn from may
// then let its pages go while the picture stands in for it. Undo with `RemoveStill`. Null when `what` has no parent.
Ref<SceneObject> ReplaceWithStill(SceneObject& what, const Camera& camera);

// Takes the picture away and shows what it stood in for again.
void RemoveStill(Ref<SceneObject>& still, SceneObject& what);

}  // namespace engine
