#pragma once

#include <array>
#include <memory>

#include "fx/materials/blend_modes.h"

namespace fx {

// The materials that need no values of an object's own, so that all objects which use one can be drawn together.
class SharedMaterial {
public:
    using MaterialPtr = std::shared_ptr<Material>;

    SharedMaterial();
    static const SharedMaterial& Instance();

    const MaterialPtr& GetFast(BlendModeFast::BlendMode mode) const { return Pick(_plain, mode); }
    const MaterialPtr& GetTint(BlendModeFast::BlendMode mode) const { return Pick(_tint, mode); }
    const MaterialPtr& GetMaskTint(BlendModeFast::BlendMode mode) const { return Pick(_maskTint, mode); }
    const MaterialPtr& Alpha() const { return GetFast(BlendModeFast::BlendMode::Alpha); }

    MaterialPtr DefaultSprite;
    MaterialPtr Fill;

private:
    using ByMode = std::array<MaterialPtr, Enumerators<BlendModeFast::BlendMode>.size()>;

    static const MaterialPtr& Pick(const ByMode& materials, BlendModeFast::BlendMode mode);

    ByMode _plain;
    ByMode _tint;
    ByMode _maskTint;
};

}  // namespace fx
