// The outline of a picture, filled with the vertex colour. Faint parts, such as a ground shadow, are left out.
void main() {
    fragColor = vTint * smoothstep(0.3, 0.9, MainTexture(vUv0).a);
}
