/*
 * Translates a blend mode into the two factors by which the device weighs the new colour and the
 * one already there before adding them.
 */
#include "fx/materials/blend_modes.h"

#include "engine/render/material.h"

namespace fx::BlendModeFast {

void SetBlendMode(Material& material, BlendMode mode) {
    const auto set = [&](BlendFactor source, BlendFactor destination) {
        material.SetFloat("MySrcMode", static_cast<float>(source));
        material.SetFloat("MyDstMode", static_cast<float>(destination));
    };
    switch (mode) {
        case BlendMode::NoAlpha: return set(BlendFactor::SrcColor, BlendFactor::Zero);
        case BlendMode::Alpha: return set(BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha);
        case BlendMode::Additive: return set(BlendFactor::SrcAlpha, BlendFactor::One);
        // The product of both colours: 0.5 over 0.5 gives 0.25.
        case BlendMode::Multiply: return set(BlendFactor::DstColor, BlendFactor::Zero);
        case BlendMode::Overlay: return;
    }
}

}  // namespace fx::BlendModeFast
