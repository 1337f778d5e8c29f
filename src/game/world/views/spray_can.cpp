/*
 * Switches, runs and tints a spray can on behalf of the view that holds it.
 */
#include "game/world/views/spray_can.h"

#include "engine/core/fields.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"

namespace game {

void SprayCan::DescribeIn(Fields& f) {
    f("Spray", Can)("SprayColoredLabel", ColoredLabel)("SprayParticles", Particles);
}

void SprayCan::SetActive(bool active) const {
    if (Can) Can->SetActive(active);
}

void SprayCan::StartParticles() const {
    // Entries of Particles are used unchecked, here and below, so each must be set; the can and
    // its label may be missing.
    for (const Ref<ParticleSystem>& particles : Particles) particles->Play();
}

void SprayCan::StopParticles() const {
    for (const Ref<ParticleSystem>& particles : Particles) particles->Stop();
}

void SprayCan::Tint(const Color& color) const {
    if (ColoredLabel) ColoredLabel->SetColor(color);
    for (const Ref<ParticleSystem>& particles : Particles) particles->StartColor = color;
}

}  // namespace game
