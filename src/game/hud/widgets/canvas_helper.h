#pragma once

#include "game/prelude.h"

namespace engine {
class Canvas;
class Texture;
}  // namespace engine

namespace game {

// Carries a world position from one canvas to the same place on another.
class CanvasHelper {
public:
    // A transform outside any canvas keeps its position.
    static Vec3 TransformPosition(const Transform& source, const Canvas& target);
    static Vec3 TransformPosition(Vec3 position, const Canvas& source, const Canvas& target);
};

// A copy that keeps its pixels in memory, whatever kind of texture the source is.
std::shared_ptr<Texture> ToReadable(Texture& texture);

}  // namespace game
