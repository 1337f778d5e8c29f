#include "fx/materials/shared_material.h"

#include "engine/render/material.h"
#include "fx/core/resources.h"

namespace fx {

using BlendModeFast::BlendMode;

SharedMaterial::SharedMaterial()
    : DefaultSprite(MakeMaterial("Sprites/Default")), Fill(FindResource<Material>("Materials/Default/Fill")) {
    for (const auto& [mode, number] : Enumerators<BlendMode>) {
        const auto index = static_cast<std::size_t>(number);
        // Plain alpha blending is what a canvas draws with when it is given no material: being that very material, it
        // lets a picture that an effect leaves plain (a shine between its sweeps) join its neighbours' draw call.
        _plain[index] = index == static_cast<std::size_t>(BlendMode::Alpha)
                            ? Material::Default()
                            : FindResource<Material>(fmt::format("Materials/Default/{}", mode));
        _tint[index] = FindResource<Material>(fmt::format("Materials/Tint/{}Tint", mode));
        _maskTint[index] = FindResource<Material>(fmt::format("Materials/Tint/Mask/{}Mask", mode));
    }
}

const SharedMaterial& SharedMaterial::Instance() {
    static PerRun<SharedMaterial> instance;
    return *instance;
}

const SharedMaterial::MaterialPtr& SharedMaterial::Pick(const ByMode& materials, BlendMode mode) {
    const auto index = static_cast<std::size_t>(mode);
    return materials[index < materials.size() ? index : static_cast<std::size_t>(BlendMode::Alpha)];
}

}  // namespace fx
