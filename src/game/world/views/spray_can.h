#pragma once

#include <vector>

#include "engine/core/math.h"
#include "game/prelude.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

namespace game {

// The can that sprays a new vehicle's body in the new-unit window. The animation of the view's template switches it
// on and off; the paint tints its label and its mist.
struct SprayCan {
    // Into the fields of the view that holds it: "Spray", "SprayColoredLabel" and "SprayParticles".
    void DescribeIn(Fields& f);

    void SetActive(bool active) const;
    void StartParticles() const;
    void StopParticles() const;
    void Tint(const Color& color) const;

    Ref<SceneObject> Can;
    Ref<Image> ColoredLabel;
    std::vector<Ref<ParticleSystem>> Particles;
};

}  // namespace game
