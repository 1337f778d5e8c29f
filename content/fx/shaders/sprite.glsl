// A picture times a colour of the material's, whose alpha makes it glow when it is above 1.
// FILL draws only its outline, filled with the vertex colour; UNTINTED takes only the alpha from the vertices.
#pragma default _Color 1 1 1 1

uniform vec4 _Color;

void main() {
    vec4 picture = MainTexture(vUv0);
#if defined(FILL)
    picture = picture.a * vTint;
#elif defined(UNTINTED)
    picture *= vColor.a;
#else
    picture *= vTint;
#endif
    fragColor = picture * vec4(_Color.rgb * _Color.a, min(_Color.a, 1.0));
}
