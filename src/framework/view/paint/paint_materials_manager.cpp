/*
 * Returned copies wait in a first-in, first-out queue, and the template is cloned only when that
 * queue is empty.
 */
#include "framework/view/paint/paint_materials_manager.h"

#include "engine/core/fields.h"
#include "engine/render/material.h"

namespace framework {

REGISTER_TYPE(PaintMaterialsManager);

void PaintMaterialsManager::Describe(Fields& f) {
    f.Required("PaintMaterial", PaintMaterial).Required("UIColorizedMaterial", UIColorizedMaterial);
}

std::shared_ptr<Material> PaintMaterialsManager::GetPaintMaterialInstance() {
    if (_spare.empty()) return PaintMaterial->Clone();
    std::shared_ptr<Material> oldest = std::move(_spare.front());
    _spare.pop();
    return oldest;
}

}  // namespace framework
