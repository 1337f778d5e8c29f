#pragma once

#include <memory>
#include <queue>

#include "framework/core/root/singleton.h"

namespace engine {
class Material;
}

namespace framework {

// Lends out copies of the paint material for as long as a reveal runs, and holds the material of finished images.
// It must be awake before the first paint animation is enabled.
class PaintMaterialsManager : public Singleton<PaintMaterialsManager> {
public:
    void Describe(Fields& f) override;

    // The copy that has been spare the longest, with whatever values it last had, or else a new one.
    std::shared_ptr<Material> GetPaintMaterialInstance();
    void ReturnPaintMaterialInstance(std::shared_ptr<Material> material) { _spare.push(std::move(material)); }
    const std::shared_ptr<Material>& GetUIColorizedMaterial() const { return UIColorizedMaterial; }

    std::shared_ptr<Material> PaintMaterial;
    std::shared_ptr<Material> UIColorizedMaterial;

private:
    std::queue<std::shared_ptr<Material>> _spare;
};

}  // namespace framework
