/*
 * Carries a paint to an image by two ways. The colour goes on the image itself, and the shading
 * values go into the third and fourth texture coordinates of its vertices through a mesh effect.
 * Colorize does both, and the components call it from Update, so a paint changed by a clip shows
 * at the next update.
 */
#include "game/world/views/colorized_effect.h"

#include "engine/core/fields.h"
#include "engine/render/material.h"

namespace game {

REGISTER_TYPE(UIColorizedEffect);
REGISTER_TYPE(UnitMaterialComponent);
REGISTER_TYPE(UnitMaterialComponentMulti);

void UIColorizedEffect::Describe(Fields& f) {
    f("Shininess", _shininess)("Glossiness", _glossiness)("Divide", _divide);
}

void UIColorizedEffect::ModifyMesh(Mesh& mesh) {
    for (Vertex& vertex : mesh.Vertices) {
        // Glossiness goes in inverted: 0.8 is written as 0.2.
        vertex.Uv[2] = {_shininess, 1 - _glossiness};
        vertex.Uv[3] = {1, 1 - _divide};  // x: takes paint
    }
}

void UIColorizedEffect::ApplyMaterial(const UnitMaterial& material) {
    // ModifyMesh inverts this back: a boost of 0.3 is kept as 0.7 and reaches the vertex as 0.3.
    const float divide = 1 - material.MidtoneBoost;
    // The components repaint at each update, so an unchanged paint has to stop here, or the
    // vertices would be marked dirty every time.
    if (_shininess == material.Shininess && _glossiness == material.Glossiness && _divide == divide) return;
    _shininess = material.Shininess;
    _glossiness = material.Glossiness;
    _divide = divide;
    SetVerticesDirty();
}

void Colorize(Image& image, const UnitMaterial& material) {
    image.SetColor(material.Color);
    image.Object().GetOrAddComponent<UIColorizedEffect>()->ApplyMaterial(material);
}

void AUnitMaterialComponent::Describe(Fields& f) {
    f("UnitMaterial", UnitMaterial);
}

void AUnitMaterialComponent::Paint(Image& image) {
    if (image.GetMaterial() != _srcMaterial && image.GetMaterial() != _materialInstance) {
        _srcMaterial = image.GetMaterial();
        _materialInstance = _srcMaterial->Clone();
        image.SetMaterial(_materialInstance);
    }
    Colorize(image, UnitMaterial);
}

void UnitMaterialComponent::Describe(Fields& f) {
    AUnitMaterialComponent::Describe(f);
    f("TargetImage", TargetImage);
}

void UnitMaterialComponent::Awake() {
    if (!TargetImage) TargetImage = GetComponent<Image>();
}

void UnitMaterialComponentMulti::Describe(Fields& f) {
    AUnitMaterialComponent::Describe(f);
    f("TargetImages", TargetImages);
}

void UnitMaterialComponentMulti::Update() {
    for (const Ref<Image>& image : TargetImages) Paint(*image);
}

}  // namespace game
