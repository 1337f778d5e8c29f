#pragma once

#include <memory>
#include <vector>

#include "engine/ui/image.h"
#include "game/world/views/unit_material.h"

namespace game {

// Hands a paint's shading values to the shader through the vertices, so that all parts of all units can share one
// material and one draw call.
class UIColorizedEffect : public MeshEffect {
public:
    void Describe(Fields& f) override;
    void ModifyMesh(Mesh& mesh) override;

    void ApplyMaterial(const UnitMaterial& material);

private:
    float _shininess = 0;
    float _glossiness = 0;
    float _divide = 1;
};

// Gives the image the paint's colour and shading, adding the effect if it lacks one.
void Colorize(Image& image, const UnitMaterial& material);

// Keeps hand-placed parts painted, so that a clip or a switcher need only change the paint.
class AUnitMaterialComponent : public Component {
public:
    void Describe(Fields& f) override;

    game::UnitMaterial UnitMaterial;

protected:
    void Paint(Image& image);

private:
    std::shared_ptr<Material> _srcMaterial;
    std::shared_ptr<Material> _materialInstance;
};

// Paints one image: the one on its own object, unless told otherwise.
class UnitMaterialComponent : public AUnitMaterialComponent {
public:
    void Describe(Fields& f) override;

    Ref<Image> TargetImage;

private:
    void Awake() override;
    void Update() override { Paint(*TargetImage); }
};

// Paints several images alike.
class UnitMaterialComponentMulti : public AUnitMaterialComponent {
public:
    void Describe(Fields& f) override;

    std::vector<Ref<Image>> TargetImages;

private:
    void Update() override;
};

}  // namespace game
