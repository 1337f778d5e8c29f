#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/material.h"
#include "engine/scene/assets.h"
#include "fx/prelude.h"

namespace fx {

// An asset that content/fx/resources.yaml lists under this name; null if there is none.
template <class T>
std::shared_ptr<T> FindResource(std::string_view name) {
    return Assets::Find<T>("fx/resources/" + std::string(name));
}

// A private material for the shader of that name; a plain one if there is no such shader.
inline std::shared_ptr<Material> MakeMaterial(std::string_view shader) {
    const std::shared_ptr<Material> prototype = FindResource<Material>(shader);
    return (prototype ? prototype : Material::Default())->Clone();
}

}  // namespace fx
