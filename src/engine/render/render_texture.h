#pragma once

#include <cstddef>
#include <memory>

#include "engine/render/texture.h"

namespace engine {

class DrawList;
class Material;

// A texture that cameras and blits draw into. It starts out transparent.
class RenderTexture : public Texture {
public:
    // With mip levels, which follow whatever is drawn, it can be shown much smaller than it is. A stencil buffer lets
    // drawing into it be masked (gl::MaskTo).
    RenderTexture(int width, int height, int mipLevels = 0, bool hasStencil = false);
    ~RenderTexture() override;
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    // What the render textures that hold memory take on the device, their smaller levels and stencils included.
    static std::size_t ResidentBytes();
    // For after textures were let go: the device keeps those of its last draw calls until it draws again, which under
    // a still screen may be long. Two draws of a pixel take their place, so that their memory goes back now.
    static void HandBackReleased();

    // One from a pool, with undefined contents. It is free for reuse when its last holder lets go of it.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height);

    void Clear(const PixelRect& area, const Color& color = Color::Clear());
    // Draws a finished list into its viewport, without a camera.
    void Draw(const DrawList& list, int pass = 0);

    Bitmap ReadPixels() override;
    // Reads back what it holds now, so that what it shows opaque is known until it is next drawn into; for a picture
    // that is made once and then shown for long, such as a still behind a window.
    void LearnWhatIsOpaque() { CountOpaqueTexels(ReadPixels()); }
    void Bind() override;
    // Sends what is drawn from now on here.
    void BindAsTarget();
    // Replaces what the window shows, at the bottom left, with all of this.
    void CopyToWindow();
    // Gives its memory on the device back. It is transparent again when it is next used.
    void Release();
    // Whether it holds memory on the device: from when it is first drawn into until it is released.
    bool IsResident() const { return static_cast<bool>(_framebuffer); }
    // The value that the last mask left in its stencil (gl::MaskTo); 0 when it has been cleared or is not known.
    int& StencilMark() { return _stencilMark; }

private:
    void CreateIfMissing();

    GlObject _framebuffer;
    GlObject _stencil;
    int _mipLevels;
    bool _hasStencil;
    bool _levelsAreStale = false;
    bool _isReleased = false;
    int _stencilMark = 0;
};

// Replaces all of `target` with `source`, as a pass of the material's shader draws it.
void Blit(Texture& source, RenderTexture& target, const Material* material = nullptr, int pass = 0);

}  // namespace engine
