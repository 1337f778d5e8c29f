#pragma once

#include <cstdint>
#include <memory>

#include "framework/prelude.h"

namespace engine {
class Material;
class RenderTexture;
}  // namespace engine

namespace framework {

BOOST_DEFINE_ENUM_CLASS(BlurKernelSize, Small, Medium, Big)

// How a still of the scene is blurred.
struct BlurSettings {
    std::shared_ptr<Material> BlurMaterial;
    // How many times the screen's size is halved for the capture.
    int Downsample = 2;
    int Iterations = 2;
    BlurKernelSize KernelSize = BlurKernelSize::Medium;
    // How much the radius grows with each iteration.
    float Interpolation = 1;
    bool GammaCorrection = false;
};

// Makes blurred stills in textures of the engine's pool, to which each returns when its holder lets go of it.
class CachedRenderTextures {
public:
    static std::shared_ptr<RenderTexture> GetRenderTexture(int width, int height);
    // Captures the cameras whose objects' layers are in the mask. Null without a material.
    static std::shared_ptr<RenderTexture> CreateBackground(const BlurSettings& settings, std::uint32_t cameraLayerMask);
    // How many of the textures handed out are still held.
    static int ActiveCount();
};

// Shows a blurred still of the scene in the raw image on its object, from a window's opening to its closing.
class WindowBackgroundBlur : public Component, public BlurSettings {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    // Does nothing without a material.
    void CreateBackground(std::uint32_t cameraLayerMask);
    void ReleaseBackground();
    bool HasBackground() const { return _texture != nullptr; }

private:
    void ShowTexture() const;

    std::shared_ptr<RenderTexture> _texture;
};

}  // namespace framework
