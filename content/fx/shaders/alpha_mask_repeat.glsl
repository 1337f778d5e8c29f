// Shows a picture through the alpha of a mask that slides over it.
#include "sprite_area.glsl"
#pragma blend MySrcMode MyDstMode

uniform sampler2D _MainTex2;
uniform float _OffestX;
uniform float _OffestY;

void main() {
    fragColor = MainTexture(vUv0) * vTint * texture(_MainTex2, SpriteUv() + fract(vec2(_OffestX, _OffestY))).a;
}
