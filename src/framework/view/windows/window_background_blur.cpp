/*
 * Draws the wanted cameras into a texture shrunk from the screen's size, blurs it in place and
 * shows it in a raw image. Ownership is by shared pointer: WindowBackgroundBlur holds its still
 * from CreateBackground to ReleaseBackground, while the list of active textures holds weak
 * pointers and serves only for counting.
 */
#include "framework/view/windows/window_background_blur.h"

#include "engine/core/fields.h"
#include "engine/core/per_run.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/ui/raw_image.h"

namespace framework {
namespace {

PerRun<std::vector<std::weak_ptr<RenderTexture>>> activeRenderTextures;

void Capture(const std::shared_ptr<RenderTexture>& target, std::uint32_t cameraLayerMask) {
    target->Clear({0, 0, target->Width(), target->Height()}, Color::Black());
    for (const Ref<Camera>& camera : Camera::All()) {
        // Picks the bit of the camera's layer: a mask of binary 101 wants layers 0 and 2 but not
        // 1.
        const bool isWanted = (cameraLayerMask >> camera->Object().Layer() & 1) != 0;
        // One with a target of its own is not part of what the player sees.
        if (!isWanted || camera->TargetTexture) continue;
        // The target is lent for one render. The check above lets through only cameras without
        // one, so putting back null restores what was there.
        camera->TargetTexture = target;
        camera->Render();
        camera->TargetTexture = nullptr;
    }
}

void Blur(RenderTexture& picture, const BlurSettings& settings) {
    Material& material = *settings.BlurMaterial;
    const auto halfDone = RenderTexture::GetTemporary(picture.Width(), picture.Height());
    // Each kernel size has a pair of passes: Small uses 1 and 2, Medium 3 and 4, Big 5 and 6.
    const int acrossPass = 2 * static_cast<int>(settings.KernelSize) + 1;

    material.SetKeyword("GAMMA_CORRECTION", settings.GammaCorrection);
    // With an Interpolation of 1 the radius is 1, then 2, and so on. Each round ends in picture,
    // so the result is there after any count; with none, the capture stays sharp.
    for (int i = 1; i <= settings.Iterations; ++i) {
        material.SetFloat("_Radius", static_cast<float>(i) * settings.Interpolation);
        Blit(picture, *halfDone, &material, acrossPass);
        Blit(*halfDone, picture, &material, acrossPass + 1);
    }
}

}  // namespace

REGISTER_TYPE(WindowBackgroundBlur);

std::shared_ptr<RenderTexture> CachedRenderTextures::GetRenderTexture(int width, int height) {
    // Entries of returned textures are dropped at each new request, which keeps the list from
    // growing for good.
    std::erase_if(*activeRenderTextures, [](const auto& texture) { return texture.expired(); });

    // The pool holds its textures for good, so those who borrow one share a count of their own.
    const auto loan = std::make_shared<std::shared_ptr<RenderTexture>>(RenderTexture::GetTemporary(width, height));
    // Points at the texture but shares the count of the loan. When the last holder lets go, the
    // loan dies and gives up its pointer to the pool's texture, and the weak entry below expires
    // with it.
    const std::shared_ptr<RenderTexture> texture(loan, loan->get());
    activeRenderTextures->push_back(texture);
    return texture;
}

std::shared_ptr<RenderTexture> CachedRenderTextures::CreateBackground(const BlurSettings& settings,
                                                                      std::uint32_t cameraLayerMask) {
    if (!settings.BlurMaterial) return nullptr;

    // A 1920 by 1080 screen with a Downsample of 2 gives 480 by 270. The lower bound keeps a side
    // from reaching 0.
    const glm::ivec2 size = glm::max(Screen::PixelSize() >> settings.Downsample, 1);
    const auto texture = GetRenderTexture(size.x, size.y);
    Capture(texture, cameraLayerMask);
    Blur(*texture, settings);
    // The still hides what goes on under it, which then need not be drawn again.
    texture->LearnWhatIsOpaque();
    return texture;
}

int CachedRenderTextures::ActiveCount() {
    // Expired entries may still be in the list until the next request, so its size alone would
    // count too many.
    return static_cast<int>(
        std::ranges::count_if(*activeRenderTextures, [](const auto& texture) { return !texture.expired(); }));
}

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
    // The old still goes before the new one is made, so the two are never held together here.
    // Without a material the return above leaves the old one in place.
    ReleaseBackground();
    _texture = CachedRenderTextures::CreateBackground(*this, cameraLayerMask);
    ShowTexture();
}

void WindowBackgroundBlur::ReleaseBackground() {
    _texture = nullptr;
    ShowTexture();
}

void WindowBackgroundBlur::ShowTexture() const {
    const Ref<RawImage> image = GetComponent<RawImage>();
    if (!image) return;
    image->SetTexture(_texture);
    // Without a texture it would be a white sheet.
    image->SetEnabled(HasBackground());
}

}  // namespace framework
