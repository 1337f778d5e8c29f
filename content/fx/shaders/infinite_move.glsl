// Scrolls and tiles a repeating texture, behind a mask that stands still.
#pragma blend MySrcMode MyDstMode
#pragma default _Brightness 1

uniform sampler2D _MainTex2;
uniform vec4 _MainTex_ST;
uniform float _Brightness;

void main() {
    fragColor = MainTexture(vUv0 * _MainTex_ST.xy + fract(_MainTex_ST.zw)) * vTint;
    fragColor.rgb *= _Brightness;
#ifdef ALPHA_MASK
    fragColor *= texture(_MainTex2, vUv0).a;
#endif
}
