/*
 * Keeps a picture's pixels in memory, sends them to the GL device when they are first bound, and
 * answers which parts of them are opaque. Apply records the changed area and drops the opacity
 * counts; the next Bind sends the rows. Create has to come before Upload, since it makes the
 * storage, binds it and sizes the counts that Upload adds to. The opacity questions read counts
 * kept per block of texels, and the tables derived from those are cleared whenever the counts
 * change. The codec at the end turns a content value into a texture.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <iterator>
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
        // Storage from glTexStorage2D cannot change its size, so the device's texture is dropped,
        // and the next Bind makes another and sends the whole bitmap.
        _onDevice = {};
    }
    Apply(_pixels.Area());
}

void Texture::Apply(const PixelRect& changed) {
    ++_version;
    ++_opacityVersion;
    // An empty list means unknown, unlike one of zeros: Upload then counts nothing, so opacity
    // stays unknown until Create runs again or the texels are counted anew.
    _opaqueTexels.clear();
    _unopaqueBelow.clear();
    _opaqueParts.clear();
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
    // Whole rows are sent, whatever the rectangle's X and Width, because the source is read as
    // packed rows as wide as the upload. A change of 3 texels in row 40 sends all of row 40.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, changed.Y, _width, changed.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                    &_pixels.At(0, changed.Y));
}

void Texture::Create(int width, int height, int mipLevels) {
    const gl::Calls calls;
    _onDevice = GlObject(GlObject::Kind::Texture);
    ++_opacityVersion;
    _unopaqueBelow.clear();
    _opaqueParts.clear();
    // Sized from what the device holds, not from _width: a 512 by 512 picture kept at 256 by 256
    // gets 16 x 16 = 256 counts where the opacity questions expect 32 x 32 = 1024, so they find
    // nothing opaque.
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
    // Only full-width rows of the first level count. The counts are added to, so a row must go up
    // just once after they were zeroed, or its texels count twice.
    if (level != 0 || _opaqueTexels.empty() || rows.Width() != _width) return;
    ++_opacityVersion;
    _unopaqueBelow.clear();
    _opaqueParts.clear();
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
    const int columns = (_width + OpacityBlock - 1) / OpacityBlock;
    const int rows = (_height + OpacityBlock - 1) / OpacityBlock;
    // A texture kept smaller on the device than it is counts nothing.
    if (_opaqueTexels.size() != static_cast<std::size_t>(columns) * rows || texels.IsEmpty() ||
        texels.Intersection(whole) != texels) {
        return false;
    }
    for (int row = texels.Y / OpacityBlock; row <= (texels.Y + texels.Height - 1) / OpacityBlock; ++row) {
        for (int column = texels.X / OpacityBlock; column <= (texels.X + texels.Width - 1) / OpacityBlock; ++column) {
            // Blocks at the right and top edges may be cut off. At a width of 100 there are 7
            // columns, and the last is 100 - 96 = 4 texels across, so in a full row of blocks 4 x
            // 16 = 64 opaque texels fill it.
            const int across = std::min(OpacityBlock, _width - column * OpacityBlock);
            const int up = std::min(OpacityBlock, _height - row * OpacityBlock);
            if (_opaqueTexels[static_cast<std::size_t>(row) * columns + column] != across * up) return false;
        }
    }
    return true;
}

void Texture::CountOpaqueTexels(const Bitmap& shown) {
    ForgetOpaqueTexels();
    // A picture of another size leaves the counts at zero, so that nothing passes for opaque.
    if (shown.Width() != _width || shown.Height() != _height) return;
    const int columns = (_width + OpacityBlock - 1) / OpacityBlock;
    for (int y = 0; y < _height; ++y) {
        std::uint16_t* blocks = &_opaqueTexels[static_cast<std::size_t>(y / OpacityBlock) * columns];
        for (int x = 0; x < _width; ++x) blocks[x / OpacityBlock] += shown.At(x, y).A == 255;
    }
}

void Texture::ForgetOpaqueTexels() {
    _opaqueTexels.assign(static_cast<std::size_t>((_width + OpacityBlock - 1) / OpacityBlock) *
                             ((_height + OpacityBlock - 1) / OpacityBlock),
                         0);
    _unopaqueBelow.clear();
    _opaqueParts.clear();
}

PixelRect Texture::OpaquePartWithin(const PixelRect& asked) const {
    const PixelRect texels = asked.Intersection({0, 0, _width, _height});
    const int columns = (_width + OpacityBlock - 1) / OpacityBlock;
    const int rows = (_height + OpacityBlock - 1) / OpacityBlock;
    // A texture kept smaller on the device than it is counts nothing.
    if (_opaqueTexels.size() != static_cast<std::size_t>(columns) * rows || texels.IsEmpty()) return {};
    for (const auto& [within, part] : _opaqueParts) {
        if (within == texels) return part;
    }
    const auto below = [&](int column, int row) -> int& {
        return _unopaqueBelow[static_cast<std::size_t>(row) * (columns + 1) + column];
    };
    if (_unopaqueBelow.empty()) {
        // One more column and row than there are blocks: the first of each stays zero, so that the
        // sums need no special case at the edges.
        _unopaqueBelow.assign(static_cast<std::size_t>(columns + 1) * (rows + 1), 0);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const int across = std::min(OpacityBlock, _width - column * OpacityBlock);
                const int up = std::min(OpacityBlock, _height - row * OpacityBlock);
                const bool isOpaque = _opaqueTexels[static_cast<std::size_t>(row) * columns + column] == across * up;
                below(column + 1, row + 1) =
                    !isOpaque + below(column, row + 1) + below(column + 1, row) - below(column, row);
            }
        }
    }
    // Blocks from left and bottom up to but not including right and top.
    const auto unopaque = [&](int left, int bottom, int right, int top) {
        // The count in a rectangle comes from its four corners: all up to the top right, less what
        // lies to the left and what lies below, plus the corner that was taken away twice.
        return below(right, top) - below(left, top) - below(right, bottom) + below(left, bottom);
    };
    int left = texels.X / OpacityBlock;
    int bottom = texels.Y / OpacityBlock;
    // One past the last texel's block: texels 10 to 39 touch blocks 0 to 2, so left is 0 and right
    // is 3. The result is clipped to the texels again at the end.
    int right = (texels.X + texels.Width - 1) / OpacityBlock + 1;
    int top = (texels.Y + texels.Height - 1) / OpacityBlock + 1;
    while (left < right && bottom < top && unopaque(left, bottom, right, top) > 0) {
        // The side with the largest share of such blocks goes.
        const double across = right - left;
        const double up = top - bottom;
        // Shares rather than counts, so that a long side does not go just for its length: 2 of 4
        // blocks (0.5) goes before 3 of 10 (0.3). On a tie the first listed goes. Each turn
        // removes a column or row, so the loop ends.
        const double shares[] = {
            unopaque(left, bottom, left + 1, top) / up, unopaque(right - 1, bottom, right, top) / up,
            unopaque(left, bottom, right, bottom + 1) / across, unopaque(left, top - 1, right, top) / across};
        switch (std::max_element(std::begin(shares), std::end(shares)) - std::begin(shares)) {
            case 0: ++left; break;
            case 1: --right; break;
            case 2: ++bottom; break;
            default: --top; break;
        }
    }
    const PixelRect part = left < right && bottom < top
                               ? PixelRect{left * OpacityBlock, bottom * OpacityBlock, (right - left) * OpacityBlock,
                                           (top - bottom) * OpacityBlock}
                                     .Intersection(texels)
                               : PixelRect{};
    // Few are asked for; a texture that is asked for many keeps only the latest.
    constexpr std::size_t MostKept = 64;
    if (_opaqueParts.size() >= MostKept) _opaqueParts.erase(_opaqueParts.begin());
    _opaqueParts.emplace_back(texels, part);
    return part;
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
