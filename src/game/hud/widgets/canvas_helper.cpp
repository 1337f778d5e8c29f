/*
 * Converts positions between canvases by way of their local spaces, and copies textures into
 * readable memory.
 */
#include "game/hud/widgets/canvas_helper.h"

#include "engine/render/texture.h"
#include "engine/ui/canvas.h"

namespace game {

Vec3 CanvasHelper::TransformPosition(const Transform& source, const Canvas& target) {
    const Ref<Canvas> canvas = source.GetComponentInParent<Canvas>();
    return canvas ? TransformPosition(source.Position(), *canvas->RootCanvas(), target) : source.Position();
}

Vec3 CanvasHelper::TransformPosition(Vec3 position, const Canvas& source, const Canvas& target) {
    // With both canvases at the origin, unrotated, and scales of 2 and 1, (10, 0, 0) becomes (5,
    // 0, 0) locally and stays (5, 0, 0) on the target.
    return target.GetTransform().TransformPoint(source.GetTransform().InverseTransformPoint(position));
}

std::shared_ptr<Texture> ToReadable(Texture& texture) {
    return std::make_shared<Texture>(texture.ReadPixels());
}

}  // namespace game
