// The picture's colour after the operations that keywords switch on. ADVANCED and BASIC each stand for three of them.
// The tint always comes from the vertices, so that objects with different tints can share a material.
#pragma default _Contrast 1
#pragma default _BrightnessMultiply 1
#pragma default _Cutoff 0.1

uniform float _Hue;         // radians round the grey axis
uniform float _Saturation;  // 1 is grey; below 0 is more colourful
uniform float _Contrast;
uniform float _BrightnessMultiply;
uniform float _BrightnessAdditive;
uniform float _Cutoff;  // with MASK, what is more transparent than this is not drawn at all

float Luminance(vec3 color) {
    return dot(color, vec3(0.3, 0.59, 0.11));
}

// With straight alpha.
vec4 OperatedColor() {
    vec4 color = Unpremultiply(MainTexture(vUv0));
#ifdef MASK
    if (color.a < _Cutoff) discard;
#endif
#if defined(HUE) || defined(ADVANCED)
    const vec3 grey = vec3(0.57735);
    color.rgb = mix(grey * dot(grey, color.rgb), color.rgb, cos(_Hue)) + cross(grey, color.rgb) * sin(_Hue);
#endif
#if defined(SATURATION) || defined(ADVANCED)
    color.rgb = mix(color.rgb, vec3(Luminance(color.rgb)), _Saturation);
#endif
#if defined(CONTRAST) || defined(ADVANCED)
    color.rgb = (color.rgb - 0.5) * _Contrast + 0.5;
#endif
    color *= vColor;
#if defined(BRIGHTNESS_MULTIPLY) || defined(BASIC)
    color.rgb *= _BrightnessMultiply;
#endif
#if defined(BRIGHTNESS_ADDITIVE) || defined(BASIC)
    color.rgb += _BrightnessAdditive;
#endif
    return clamp(color, 0.0, 1.0);
}
