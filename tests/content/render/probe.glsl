// Shows whichever of its inputs the keywords choose.
#include "tint.glsl"
#pragma blend SrcAlpha _Destination

uniform sampler2D _Pattern;
uniform vec4 _Pattern_ST;
uniform sampler2D _Backdrop;
uniform vec4 _Target_TexelSize;

void main() {
#if defined(PATTERN)
    fragColor = texture(_Pattern, vUv0 * _Pattern_ST.xy + _Pattern_ST.zw);
#elif defined(INVERT)
    fragColor = vec4(1.0 - texture(_Backdrop, gl_FragCoord.xy * _Target_TexelSize.xy).rgb, 1.0);
#elif defined(CHANNELS)
    fragColor = vec4(vUv1.x, vUv2.y, vUv3.x, 1.0);
#else
    fragColor = Premultiply(_Color);
#endif
}
