/*
 * Shares materials between particle systems: the first to need a certain texture, blend mode and
 * colouring makes the material, and later ones get the same object from the map. Enabling puts it
 * on the system and disabling takes it off. Both components ask on their updates whether the
 * system is still alive, and destroy the object when it is not.
 */
#include "fx/visuals/particle_components.h"

#include <map>

#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "fx/core/registration.h"
#include "fx/core/resources.h"

namespace fx {
namespace {

// The materials of one texture, each made when it is first needed.
struct MaterialStorage {
    std::shared_ptr<Material> Normal;
    std::shared_ptr<Material> Add;
    std::shared_ptr<Material> ColorizeAdd;
    std::shared_ptr<Material> ColorizeNormal;
};

// The map holds shared pointers to textures and materials, so both live at least as long as their
// entry.
PerRun<std::map<std::shared_ptr<Texture>, MaterialStorage>> materialsByTexture;

// Takes the whole object away, not just the system. An empty reference is passed over.
void DestroyIfFinished(const Ref<ParticleSystem>& system) {
    if (system && !system->IsAlive()) system->Object().Destroy();
}

}  // namespace

REGISTER_FX_TYPE(ParticleSystemAutoDestroy);
REGISTER_FX_TYPE(ParticleSystemAdvanced);

void ParticleSystemAutoDestroy::Start() {
    _system = GetComponent<ParticleSystem>();
}

void ParticleSystemAutoDestroy::Update() {
    DestroyIfFinished(_system);
}

void ParticleSystemAdvanced::Describe(Fields& f) {
    f("_AutoDestroy", _autoDestroy)("_BlendModeAdd", _blendModeAdd)("_Colorize", _colorize)("_Texture", _texture);
}

void ParticleSystemAdvanced::Init() {
    if (!_system) _system = GetComponent<ParticleSystem>();
}

void ParticleSystemAdvanced::Refresh() {
    if (_texture && _system) _system->Material = SharedMaterialForSettings();
}

const std::shared_ptr<Material>& ParticleSystemAdvanced::SharedMaterialForSettings() const {
    // Indexing adds an entry with empty slots for a new texture. A std::map does not move its
    // entries when others are added, so the reference returned from here stays good.
    MaterialStorage& storage = (*materialsByTexture)[_texture];
    const auto madeOf = [this](std::shared_ptr<Material>& slot, std::string_view shader) -> auto& {
        if (!slot) {
            slot = MakeMaterial(shader);
            slot->SetTexture("_MainTex", _texture);
        }
        return slot;
    };
    if (_blendModeAdd) return madeOf(_colorize ? storage.ColorizeAdd : storage.Add, "DynamicMaterial/Tint/Additive");
    if (_colorize) return madeOf(storage.ColorizeNormal, "DynamicMaterial/Tint/Alpha");
    return madeOf(storage.Normal, "DynamicMaterial/Default/Alpha");
}

void ParticleSystemAdvanced::OnEnable() {
    // Init has to come first, since Refresh does nothing without the system.
    Init();
    Refresh();
}

void ParticleSystemAdvanced::OnDisable() {
    // Only this system lets go of the material; the map keeps it for the others.
    if (_system) _system->Material = nullptr;
}

void ParticleSystemAdvanced::Update() {
    if (_autoDestroy) DestroyIfFinished(_system);
}

}  // namespace fx
