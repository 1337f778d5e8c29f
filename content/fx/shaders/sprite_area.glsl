// For effects that must know where in its sprite a pixel lies.
#pragma default _TexcoordAtlas 0 0 1 1

uniform vec4 _TexcoordAtlas;  // the sprite's corner and size in its texture

// From 0 to 1 across the sprite.
vec2 SpriteUv() {
    return (vUv0 - _TexcoordAtlas.xy) / _TexcoordAtlas.zw;
}
