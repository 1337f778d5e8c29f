#include "framework/view/windows/window_background_blur.h"

#include "engine/core/fields.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/ui/raw_image.h"

namespace framework {
namespace {

void Capture(const std::shared_ptr<RenderTexture>& target, std::uint32_t cameraLayerMask) {
    target->Clear({0, 0, target->Width(), target->Height()}, Color::Black());
    for (const Ref<Camera>& camera : Camera::All()) {
        const bool isWanted = (cameraLayerMask >> camera->Object().Layer() & 1) != 0;
        // One with a target of its own is not part of what the player sees.
        if (!isWanted || camera->TargetTexture) continue;
        camera->TargetTexture = target;
        camera->Render();
        camera->TargetTexture = nullptr;
    }
}

}  // namespace

REGISTER_TYPE(WindowBackgroundBlur);

void WindowBackgroundBlur::Describe(Fields& f) {
    f("BlurMaterial", BlurMaterial)("Downsample", Downsample)("Iterations", Iterations)("KernelSize", KernelSize);
    f("Interpolation", Interpolation)("GammaCorrection", GammaCorrection);
}

void WindowBackgroundBlur::Check() const {
    Require(Downsample >= 0 && Downsample <= 8, "Downsample must be from 0 to 8");
    Require(static_cast<bool>(GetComponent<RawImage>()), "A blurred background needs a RawImage on its object");
}

void WindowBackgroundBlur::CreateBackground(std::uint32_t cameraLayerMask) {
    if (!BlurMaterial) return;
    ReleaseBackground();
    const glm::ivec2 size = glm::max(Screen::PixelSize() >> Downsample, 1);
    _texture = RenderTexture::GetTemporary(size.x, size.y);
    Capture(_texture, cameraLayerMask);
    Blur(*_texture);
    ShowTexture();
}

void WindowBackgroundBlur::ReleaseBackground() {
    _texture = nullptr;
    ShowTexture();
}

void WindowBackgroundBlur::Blur(RenderTexture& picture) const {
    const auto halfDone = RenderTexture::GetTemporary(picture.Width(), picture.Height());
    const int acrossPass = 2 * static_cast<int>(KernelSize) + 1;
    BlurMaterial->SetKeyword("GAMMA_CORRECTION", GammaCorrection);
    for (int i = 1; i <= Iterations; ++i) {
        BlurMaterial->SetFloat("_Radius", static_cast<float>(i) * Interpolation);
        Blit(picture, *halfDone, BlurMaterial.get(), acrossPass);
        Blit(*halfDone, picture, BlurMaterial.get(), acrossPass + 1);
    }
}

void WindowBackgroundBlur::ShowTexture() const {
    const Ref<RawImage> image = GetComponent<RawImage>();
    if (!image) return;
    image->SetTexture(_texture);
    // Without a texture it would be a white sheet.
    image->SetEnabled(HasBackground());
}

}  // namespace framework
