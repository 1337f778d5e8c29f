#pragma once

#include "fx/prelude.h"

namespace engine {
class Material;
}

namespace fx::BlendModeFast {

// What the graphics device can do by itself.
BOOST_DEFINE_ENUM_CLASS(BlendMode, NoAlpha, Alpha, Additive, Multiply, Overlay)
// The layer modes of paint programs, which need a copy of what has been drawn so far.
BOOST_DEFINE_ENUM_CLASS(LayerMode, Darken, Multiply, ColorBurn, LinearBurn, DarkerColor, Lighten, Screen, ColorDodge,
                        LinearDodge, LighterColor, Overlay, SoftLight, HardLight, VividLight, LinearLight, PinLight,
                        HardMix, Difference, Exclusion, Subtract, Divide, Hue, Saturation, Color, Luminosity)

// Sets the blend factors that the toolkit's shaders read. Overlay has a shader with fixed ones, and changes nothing.
void SetBlendMode(Material& material, BlendMode mode);

}  // namespace fx::BlendModeFast
