// Cuts off what lies above a line that turns about the picture's middle.
#include "sprite_area.glsl"

uniform float _ClipY;     // the line's distance from the middle; the picture is 1 high
uniform float _Rotation;  // degrees anticlockwise

void main() {
    float angle = radians(mod(_Rotation, 360.0));
    float beyond = dot(SpriteUv() - 0.5, vec2(-sin(angle), cos(angle))) - _ClipY;
    fragColor = MainTexture(vUv0) * vTint * clamp(0.5 - beyond / max(fwidth(beyond), 0.00001), 0.0, 1.0);
}
