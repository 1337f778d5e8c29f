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

// Shows a blurred still of the scene in the raw image on its object, from a window's opening to its closing.
class WindowBackgroundBlur : public Component {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    // Captures the cameras whose objects' layers are in the mask. Does nothing without a material.
    void CreateBackground(std::uint32_t cameraLayerMask);
    void ReleaseBackground();
    bool HasBackground() const { return _texture != nullptr; }

    std::shared_ptr<Material> BlurMaterial;
    // How many times the screen's size is halved for the capture.
    int Downsample = 2;
    int Iterations = 2;
    BlurKernelSize KernelSize = BlurKernelSize::Medium;
    // How much the radius grows with each iteration.
    float Interpolation = 1;
    bool GammaCorrection = false;

private:
    void Blur(RenderTexture& picture) const;
    void ShowTexture() const;

    // From the engine's pool, to which it returns when it is let go of.
    std::shared_ptr<RenderTexture> _texture;
};

}  // namespace framework
