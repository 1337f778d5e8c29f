#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/engine.h"

namespace engine {

class Camera;
class Renderer;

// Keeps the enabled cameras and renderers, steps the renderers that move by themselves, and draws the drawn frames.
class RenderSystem : public System {
public:
    void Run(FramePhase phase) override;

    // By rising depth; those of equal depth in the order in which they were enabled.
    const std::vector<Ref<Camera>>& SortedCameras();
    void RunWorkBeforeDrawing();

    std::vector<Ref<Camera>> Cameras;
    std::vector<Ref<Renderer>> Renderers;
    std::vector<Action> WorkBeforeDrawing;
};

}  // namespace engine
