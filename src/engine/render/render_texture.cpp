#include "engine/render/render_texture.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl.h"

namespace engine {
namespace {

// Render textures live in statics too, which may go after this list would: it is never destroyed.
std::vector<const RenderTexture*>& Instances() {
    static auto* const instances = new std::vector<const RenderTexture*>;
    return *instances;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int mipLevels, bool hasStencil)
    : Texture(std::max(1, width), std::max(1, height), TextureWrap::Clamp),
      _mipLevels(mipLevels),
      _hasStencil(hasStencil) {
    Instances().push_back(this);
}

RenderTexture::~RenderTexture() {
    std::erase(Instances(), this);
    gl::ForgetTargetsMarks();
}

void RenderTexture::HandBackReleased() {
    static RenderTexture pixel(1, 1);
    Mesh quad;
    quad.AddQuad({-1, -1, 2, 2}, {0, 0, 1, 1}, {255, 255, 255, 255});
    DrawList list;
    list.Begin(Mat4(1), {0, 0, 1, 1});
    list.Add(quad, &Texture::White(), nullptr);
    list.End();
    // Software GL gives a texture back once the batches of two draws after it no longer hold it, and those batches
    // are done with.
    for (int draw = 0; draw < 2; ++draw) {
        pixel.Draw(list);
        const gl::Calls calls;
        glFlush();
    }
    const gl::Calls calls;
    glFinish();
}

std::size_t RenderTexture::ResidentBytes() {
    std::size_t bytes = 0;
    for (const RenderTexture* texture : Instances()) {
        if (!texture->IsResident()) continue;
        const std::size_t pixels = static_cast<std::size_t>(texture->Width()) * texture->Height();
        // Each smaller level adds a quarter of the one above it; a stencil takes four bytes a pixel.
        std::size_t levels = pixels;
        for (int level = 1; level <= texture->_mipLevels; ++level) levels += pixels >> (2 * level);
        bytes += levels * sizeof(Color32) + (texture->_hasStencil ? pixels * 4 : 0);
    }
    return bytes;
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height) {
    static std::vector<std::shared_ptr<RenderTexture>> pool;
    const auto isFree = [](const auto& texture) { return texture.use_count() == 1; };
    for (const auto& texture : pool) {
        if (isFree(texture) && texture->Width() == width && texture->Height() == height) return texture;
    }
    // The free ones are of a size that is no longer asked for.
    std::erase_if(pool, isFree);
    return pool.emplace_back(std::make_shared<RenderTexture>(width, height));
}

void RenderTexture::Clear(const PixelRect& area, const Color& color) {
    gl::SetTarget(this);
    gl::Clear(area, color);
}

void RenderTexture::Draw(const DrawList& list, int pass) {
    gl::SetTarget(this);
    gl::Draw(list, nullptr, pass);
}

Bitmap RenderTexture::ReadPixels() {
    Bitmap pixels(Width(), Height());
    const gl::Calls calls;
    BindAsTarget();
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.Pixels().data());
    return pixels;
}

void RenderTexture::Bind() {
    // Once released, it shows nothing until it is drawn into again: a page that was let go and is still on screen
    // somewhere would otherwise take all its memory back just to be transparent.
    if (_isReleased) {
        static Texture nothing(Bitmap(1, 1, Color32{0, 0, 0, 0}));
        return nothing.Bind();
    }
    CreateIfMissing();
    Texture::Bind();
    if (!std::exchange(_levelsAreStale, false)) return;
    const gl::Calls calls;
    glGenerateMipmap(GL_TEXTURE_2D);
}

void RenderTexture::BindAsTarget() {
    const gl::Calls calls;
    gl::ForgetTargetsMarks();
    _isReleased = false;
    CreateIfMissing();
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    _levelsAreStale = _mipLevels > 0;
    ++_version;
    ForgetOpaqueTexels();
}

void RenderTexture::CopyToWindow() {
    const gl::Calls calls;
    CreateIfMissing();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTexture::Release() {
    _isReleased = true;
    _stencilMark = 0;
    _framebuffer = {};
    _onDevice = {};
    _levelsAreStale = false;
    ++_version;
    ForgetOpaqueTexels();
}

void RenderTexture::CreateIfMissing() {
    if (_framebuffer) return;
    const gl::Calls calls;
    // This may happen in the middle of drawing into another target.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    Create(Width(), Height(), _mipLevels);
    _framebuffer = GlObject(GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _onDevice.Name(), 0);
    if (_hasStencil) {
        _stencilMark = 0;
        _stencil = GlObject(GlObject::Kind::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, _stencil.Name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, Width(), Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencil.Name());
    }
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

void Blit(Texture& source, RenderTexture& target, const Material* material, int pass) {
    const PixelRect area{0, 0, target.Width(), target.Height()};
    Mesh quad;
    quad.AddQuad({-1, -1, 2, 2}, {0, 0, 1, 1}, {255, 255, 255, 255});
    DrawList list;
    list.Begin(Mat4(1), area);
    list.Add(quad, &source, material);
    list.End();

    target.Clear(area);
    target.Draw(list, pass);
}

}  // namespace engine
