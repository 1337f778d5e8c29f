// Paints the grey-scale parts of units with the vertex colour.
//
// Only neutral greys take paint: mid grey becomes the colour itself, darker greys a deeper shade of it, lighter ones
// run to white. Whatever has a hue of its own keeps it, which is how ink outlines, glass, lamps and tyres survive.
//
// With PAINTING, the part appears as _BlendParam passes the values of _BlendMap. The map lies over the whole screen,
// so that all the layers of a unit are reached at the same moment.
//
// A part that takes no paint (vUv3.x of 0: no UIColorizedEffect wrote its vertices) is drawn as the default material
// draws it, to the bit, so that a unit's plain and painted parts share one material and one draw call.

const vec3 Ink = vec3(0.122, 0.165, 0.290);

#ifdef PAINTING
uniform sampler2D _BlendMap;
uniform float _BlendParam;
uniform float _BlendRadius;
uniform vec4 _Target_TexelSize;
#endif

vec3 Shade(vec3 paint, float grey) {
    float shininess = vUv2.x;         // more contrast, as on metal
    float glossiness = 1.0 - vUv2.y;  // harder highlights, as on lacquer
    float midtoneBoost = vUv3.y;      // lifts all but the darkest and the lightest greys

    grey += midtoneBoost * grey * (1.0 - grey);
    float tone = clamp((grey * 2.0 - 1.0) * (1.0 + 0.6 * shininess), -1.0, 1.0);
    float shadow = clamp(-1.25 * tone, 0.0, 1.0);
    float light = mix(max(tone, 0.0), smoothstep(0.0, 0.8, tone), glossiness);
    vec3 deepShade = 0.35 * paint * paint + 0.45 * Ink;
    return mix(mix(paint, deepShade, shadow), vec3(1.0), light);
}

float Revealed() {
#ifdef PAINTING
    float reachedAt = texture(_BlendMap, gl_FragCoord.xy * _Target_TexelSize.xy).r;
    return smoothstep(reachedAt, reachedAt + _BlendRadius, _BlendParam * (1.0 + _BlendRadius));
#else
    return 1.0;
#endif
}

void main() {
    if (vUv3.x < 0.5) {
        fragColor = MainTexture(vUv0) * vTint;
#ifdef PAINTING
        fragColor *= Revealed();
#endif
        return;
    }
    vec4 art = Unpremultiply(MainTexture(vUv0));
    float high = max(art.r, max(art.g, art.b));
    float low = min(art.r, min(art.g, art.b));
    float ownHue = smoothstep(0.02, 0.14, high - low);
    vec3 color = mix(Shade(vColor.rgb, (high + low) / 2.0), art.rgb, ownHue);
    float alpha = art.a * vColor.a;

#ifdef PAINTING
    alpha *= Revealed();
#endif

    fragColor = Premultiply(vec4(color, alpha));
}
