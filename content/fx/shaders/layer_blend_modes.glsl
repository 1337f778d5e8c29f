// Colour operations, and then one of the layer modes of paint programs against what has been drawn so far.
#include "color_operations.glsl"

uniform sampler2D _Backdrop;
uniform vec4 _Target_TexelSize;

const float Tiny = 0.0001;

vec3 Screen(vec3 base, vec3 top) { return base + top - base * top; }
vec3 Burn(vec3 base, vec3 top) { return 1.0 - (1.0 - base) / max(top, Tiny); }
vec3 Dodge(vec3 base, vec3 top) { return base / max(1.0 - top, Tiny); }
vec3 ByHalf(vec3 top, vec3 whereDark, vec3 whereLight) { return mix(whereDark, whereLight, greaterThan(top, vec3(0.5))); }
vec3 HardLight(vec3 base, vec3 top) { return ByHalf(top, 2.0 * base * top, Screen(base, 2.0 * top - 1.0)); }

float Lowest(vec3 color) { return min(color.r, min(color.g, color.b)); }
float Highest(vec3 color) { return max(color.r, max(color.g, color.b)); }
float Chroma(vec3 color) { return Highest(color) - Lowest(color); }
vec3 WithChroma(vec3 color, float chroma) { return (color - Lowest(color)) * chroma / max(Chroma(color), Tiny); }

// A colour that would leave the range gives up chroma instead of luminance.
vec3 WithLuminance(vec3 color, float luminance) {
    vec3 spread = color - Luminance(color);
    float room = min(luminance / max(-Lowest(spread), Tiny), (1.0 - luminance) / max(Highest(spread), Tiny));
    return luminance + spread * min(room, 1.0);
}

vec3 Blended(vec3 base, vec3 top) {
#if defined(BLENDMODES_MODE_DARKEN)
    return min(base, top);
#elif defined(BLENDMODES_MODE_MULTIPLY)
    return base * top;
#elif defined(BLENDMODES_MODE_COLORBURN)
    return Burn(base, top);
#elif defined(BLENDMODES_MODE_LINEARBURN)
    return base + top - 1.0;
#elif defined(BLENDMODES_MODE_DARKERCOLOR)
    return Luminance(top) < Luminance(base) ? top : base;
#elif defined(BLENDMODES_MODE_LIGHTEN)
    return max(base, top);
#elif defined(BLENDMODES_MODE_SCREEN)
    return Screen(base, top);
#elif defined(BLENDMODES_MODE_COLORDODGE)
    return Dodge(base, top);
#elif defined(BLENDMODES_MODE_LINEARDODGE)
    return base + top;
#elif defined(BLENDMODES_MODE_LIGHTERCOLOR)
    return Luminance(top) > Luminance(base) ? top : base;
#elif defined(BLENDMODES_MODE_OVERLAY)
    return HardLight(top, base);
#elif defined(BLENDMODES_MODE_SOFTLIGHT)
    return (1.0 - 2.0 * top) * base * base + 2.0 * top * base;
#elif defined(BLENDMODES_MODE_HARDLIGHT)
    return HardLight(base, top);
#elif defined(BLENDMODES_MODE_VIVIDLIGHT)
    return ByHalf(top, Burn(base, 2.0 * top), Dodge(base, 2.0 * top - 1.0));
#elif defined(BLENDMODES_MODE_LINEARLIGHT)
    return base + 2.0 * top - 1.0;
#elif defined(BLENDMODES_MODE_PINLIGHT)
    return ByHalf(top, min(base, 2.0 * top), max(base, 2.0 * top - 1.0));
#elif defined(BLENDMODES_MODE_HARDMIX)
    return step(1.0, base + top);
#elif defined(BLENDMODES_MODE_DIFFERENCE)
    return abs(base - top);
#elif defined(BLENDMODES_MODE_EXCLUSION)
    return base + top - 2.0 * base * top;
#elif defined(BLENDMODES_MODE_SUBTRACT)
    return base - top;
#elif defined(BLENDMODES_MODE_DIVIDE)
    return base / max(top, Tiny);
#elif defined(BLENDMODES_MODE_HUE)
    return WithLuminance(WithChroma(top, Chroma(base)), Luminance(base));
#elif defined(BLENDMODES_MODE_SATURATION)
    return WithLuminance(WithChroma(base, Chroma(top)), Luminance(base));
#elif defined(BLENDMODES_MODE_COLOR)
    return WithLuminance(top, Luminance(base));
#elif defined(BLENDMODES_MODE_LUMINOSITY)
    return WithLuminance(base, Luminance(top));
#else
    return top;
#endif
}

void main() {
    vec4 top = OperatedColor();
    vec3 base = texture(_Backdrop, gl_FragCoord.xy * _Target_TexelSize.xy).rgb;
    fragColor = Premultiply(vec4(clamp(Blended(base, top.rgb), 0.0, 1.0), top.a));
}
