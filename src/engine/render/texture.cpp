#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

#include "engine/render/gl.h"
#include "engine/render/sprite.h"

namespace engine {

Texture::Texture(int width, int height, TextureWrap wrap) : _width(width), _height(height), _wrap(wrap) {}

Texture::Texture(Bitmap pixels, TextureWrap wrap) : Texture(pixels.Width(), pixels.Height(), wrap) {
    _pixels = std::move(pixels);
}

Texture& Texture::White() {
    static Texture white(Bitmap(1, 1, {255, 255, 255, 255}));
    return white;
}

void Texture::Apply() {
    // The bitmap may have been replaced by one of another size.
    if (_pixels.Width() != _width || _pixels.Height() != _height) {
        _width = _pixels.Width();
        _height = _pixels.Height();
        _onDevice = {};
    }
    Apply(_pixels.Area());
}

void Texture::Apply(const PixelRect& changed) {
    ++_version;
    ++_opacityVersion;
    _opaqueTexels.clear();
    _changed = _changed.Union(changed).Intersection(_pixels.Area());
}

void Texture::Bind() {
    const gl::Calls calls;
    const PixelRect changed = std::exchange(_changed, {});
    if (!_onDevice) {
        Create(_pixels.Width(), _pixels.Height(), 0);
        return Upload(0, 0, _pixels);
    }

    gl::BindTexture(_onDevice.Name());
    if (changed.IsEmpty()) return;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, changed.Y, _width, changed.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                    &_pixels.At(0, changed.Y));
}

void Texture::Create(int width, int height, int mipLevels) {
    const gl::Calls calls;
    _onDevice = GlObject(GlObject::Kind::Texture);
    ++_opacityVersion;
    _opaqueTexels.assign(static_cast<std::size_t>((width + OpacityBlock - 1) / OpacityBlock) *
                             ((height + OpacityBlock - 1) / OpacityBlock),
                         0);
    gl::BindTexture(_onDevice.Name());
    glTexStorage2D(GL_TEXTURE_2D, mipLevels + 1, GL_RGBA8, width, height);

    const GLint wrap = _wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Blending two levels would cost software GL a quarter more for every pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipLevels > 0 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void Texture::Upload(int level, int firstRow, const Bitmap& rows) {
    const gl::Calls calls;
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, firstRow, rows.Width(), rows.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    rows.Pixels().data());
    if (level != 0 || _opaqueTexels.empty() || rows.Width() != _width) return;
    ++_opacityVersion;
    const int columns = (_width + OpacityBlock - 1) / OpacityBlock;
    for (int y = 0; y < rows.Height(); ++y) {
        const int row = firstRow + y;
        if (row >= _height) break;
        std::uint16_t* blocks = &_opaqueTexels[static_cast<std::size_t>(row / OpacityBlock) * columns];
        for (int x = 0; x < _width; ++x) blocks[x / OpacityBlock] += rows.At(x, y).A == 255;
    }
}

bool Texture::IsOpaqueWithin(const PixelRect& asked) const {
    const PixelRect whole{0, 0, _width, _height};
    // Beyond its edges, a clamped texture reads its edges' texels.
    const PixelRect texels = _wrap == TextureWrap::Clamp ? asked.Intersection(whole) : asked;
    if (_opaqueTexels.empty() || texels.IsEmpty() || texels.Intersection(whole) != texels) return false;
    const int columns = (_width + OpacityBlock - 1) / OpacityBlock;
    for (int row = texels.Y / OpacityBlock; row <= (texels.Y + texels.Height - 1) / OpacityBlock; ++row) {
        for (int column = texels.X / OpacityBlock; column <= (texels.X + texels.Width - 1) / OpacityBlock; ++column) {
            const int across = std::min(OpacityBlock, _width - column * OpacityBlock);
            const int up = std::min(OpacityBlock, _height - row * OpacityBlock);
            if (_opaqueTexels[static_cast<std::size_t>(row) * columns + column] != across * up) return false;
        }
    }
    return true;
}

void Codec<std::shared_ptr<Texture>>::Read(std::shared_ptr<Texture>& field, const Value& value, Reader& reader) {
    if (value.IsNull()) return field.reset();
    const std::shared_ptr<Described> asset = reader.LoadAsset(value);
    const auto sprite = std::dynamic_pointer_cast<Sprite>(asset);
    if (sprite && sprite->Uv != Rect{0, 0, 1, 1}) {
        value.Fail("'" + value.AsText() + "' shares an atlas; data-wrap=\"clamp\" or \"repeat\" makes it a texture");
    }
    field = sprite ? sprite->Texture : std::dynamic_pointer_cast<Texture>(asset);
    if (!field) value.Fail("'" + value.AsText() + "' is not a texture");
}

}  // namespace engine
