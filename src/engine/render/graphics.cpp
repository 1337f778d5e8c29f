#include "engine/render/graphics.h"

#include <memory>
#include <utility>

#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/stored_texture.h"

namespace engine {
namespace {

bool isCapturing = false;

RenderTexture& Offscreen() {
    static std::unique_ptr<RenderTexture> texture;
    if (!texture || texture->Width() != Screen::Width() || texture->Height() != Screen::Height()) {
        texture = std::make_unique<RenderTexture>(Screen::Width(), Screen::Height());
    }
    return *texture;
}

void DrawCameras() {
    RenderSystem& system = Engine::Use<RenderSystem>();
    system.RunWorkBeforeDrawing();
    gl::SetTarget(Graphics::ScreenTarget());
    gl::Clear({0, 0, Screen::Width(), Screen::Height()}, Color{0, 0, 0, 1});
    // By index: work that a camera finds waiting may bring other cameras along.
    for (std::size_t i = 0; i < system.SortedCameras().size(); ++i) system.Cameras[i]->Render();
}

}  // namespace

void Graphics::DrawFrame() {
    DrawCameras();
    const gl::Calls calls;
    Window::Require().Present();
    StoredTexture::ReleaseUnused();
}

Bitmap Graphics::CaptureScreen() {
    struct Capturing {
        Capturing() { isCapturing = true; }
        ~Capturing() { isCapturing = false; }
    } const capturing;
    DrawCameras();
    return Offscreen().ReadPixels();
}

void Graphics::BeforeNextDraw(Action work) {
    Engine::Use<RenderSystem>().WorkBeforeDrawing.push_back(std::move(work));
}

FrameStatistics Graphics::TakeStatistics() {
    return std::exchange(gl::Statistics(), {});
}

RenderTexture* Graphics::ScreenTarget() {
    // The pixels of a hidden window belong to nobody, and it cannot follow the size of the screen.
    return isCapturing || Window::Require().IsHidden() ? &Offscreen() : nullptr;
}

}  // namespace engine
