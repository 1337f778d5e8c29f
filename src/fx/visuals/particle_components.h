#pragma once

#include <memory>

#include "fx/prelude.h"

namespace engine {
class Material;
class ParticleSystem;
class Texture;
}  // namespace engine

namespace fx {

// Destroys the object once its particle system has finished.
class ParticleSystemAutoDestroy : public Component {
private:
    void Start() override;
    void Update() override;

    Ref<ParticleSystem> _system;
};

// Gives the object's particle system a material that it shares with all those of the same texture and settings.
class ParticleSystemAdvanced : public Component {
public:
    void Describe(Fields& f) override;

    void Init();
    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    const std::shared_ptr<Material>& SharedMaterialForSettings() const;

    bool _autoDestroy = true;
    bool _blendModeAdd = false;
    bool _colorize = true;
    std::shared_ptr<Texture> _texture;
    Ref<ParticleSystem> _system;
};

}  // namespace fx
