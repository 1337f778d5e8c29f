/*
 * Steps the renderers in the Simulate phase and draws in the Draw phase, with each renderer's step
 * run under its own guard.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <utility>

#include "engine/core/guard.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"

namespace engine {

void RenderSystem::Run(FramePhase phase) {
    if (phase == FramePhase::Draw) Graphics::DrawFrame();
    if (phase != FramePhase::Simulate) return;
    for (const Ref<Renderer>& renderer : Renderers) Guarded(*renderer, [&] { renderer->Simulate(); });
}

const std::vector<Ref<Camera>>& RenderSystem::SortedCameras() {
    const auto depth = [](const Ref<Camera>& camera) { return camera->Depth; };
    // Sorting by insertion is stable and allocates nothing.
    for (auto next = Cameras.begin(); next != Cameras.end(); ++next) {
        // Moves each camera behind the last one of equal or lower depth: 1, 3, 2 becomes 1, 2, 3.
        std::rotate(std::ranges::upper_bound(Cameras.begin(), next, depth(*next), {}, depth), next, next + 1);
    }
    return Cameras;
}

void RenderSystem::RunWorkBeforeDrawing() {
    // The list is emptied first, so work that queues more work leaves it for the next call.
    for (const Action& work : std::exchange(WorkBeforeDrawing, {})) Guarded("before drawing", work);
}

}  // namespace engine
