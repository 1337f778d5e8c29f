// Colour operations and a shine, put out for one of the fast blend modes.
#include "color_operations.glsl"
#include "sprite_area.glsl"
#pragma blend MySrcMode MyDstMode

uniform sampler2D _MainTex2;  // when the shine reaches each place, from 0 to 1
uniform vec4 _ColorShiny;
uniform float _Distortion;  // falls from ShineStart, before the sprite, to 0, beyond it
uniform float _LightSize;
uniform float _LightBump;  // how far bright parts of the picture bend the shine
uniform float _Intensity;
uniform float _OnlyLight;  // 1 leaves out the picture itself

const float ShineStart = 1.18;

vec4 WithShine(vec4 color) {
    // The texture repeats, so its very edge is mixed with the opposite one.
    float order = texture(_MainTex2, clamp(SpriteUv(), 0.02, 0.98)).r;
    order += (Luminance(color.rgb) - 0.5) * _LightBump;
    float margin = _LightSize + abs(_LightBump) * 0.5;
    float centre = mix(1.0 + margin, -margin, _Distortion / ShineStart);
    float band = 1.0 - smoothstep(0.0, max(_LightSize, 0.0001), abs(order - centre));
    float light = clamp(band * _Intensity * _ColorShiny.a, 0.0, 1.0);

    vec4 lit = vec4(color.rgb + (1.0 - color.rgb) * _ColorShiny.rgb * light, color.a);
    return mix(lit, vec4(_ColorShiny.rgb, color.a * light), _OnlyLight);
}

void main() {
    vec4 color = OperatedColor();
#ifdef SHINY
    color = WithShine(color);
#endif

#if defined(OUTPUT_MULTIPLY)
    fragColor = vec4(mix(vec3(1.0), color.rgb, color.a), color.a);
#elif defined(OUTPUT_OVERLAY)
    // Blended as twice the product, so mid grey changes nothing.
    fragColor = vec4(mix(vec3(0.5), color.rgb, color.a), color.a);
#else
    fragColor = Premultiply(color);
#endif
}
