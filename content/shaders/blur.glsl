// A separable Gaussian blur. Odd passes blur across and even ones up and down: 1 and 2 with a small kernel, 3 and 4
// with a medium one, 5 and 6 with a big one. Pass 0 copies.
#pragma default _Radius 1

uniform float _Radius;  // the distance between taps, in texels
uniform vec4 _MainTex_TexelSize;

const int Reach = PASS == 0 ? 0 : (PASS + 1) / 2 * 2;
const vec2 Axis = PASS % 2 == 1 ? vec2(1.0, 0.0) : vec2(0.0, 1.0);

void main() {
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int i = -Reach; i <= Reach; ++i) {
        float outward = float(i) / float(Reach + 1);
        float weight = exp(-3.0 * outward * outward);
        vec4 tap = MainTexture(vUv0 + Axis * _MainTex_TexelSize.xy * _Radius * float(i));
#ifdef GAMMA_CORRECTION
        // Mixing amounts of light keeps the borders between bright colours from going dark.
        tap.rgb *= tap.rgb;
#endif
        sum += tap * weight;
        total += weight;
    }
    fragColor = sum / total;
#ifdef GAMMA_CORRECTION
    fragColor.rgb = sqrt(fragColor.rgb);
#endif
}
