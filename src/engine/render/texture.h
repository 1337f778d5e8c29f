#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/field.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl_object.h"

namespace engine {

enum class TextureWrap { Clamp, Repeat };

// A picture that shaders can sample; (0, 0) is its bottom left. It reaches the graphics device when it is first drawn.
class Texture : public Described {
public:
    // A texture that keeps its pixels in memory, where they may be changed: a glyph page, a download, a capture.
    explicit Texture(Bitmap pixels, TextureWrap wrap = TextureWrap::Clamp);

    static Texture& White();

    int Width() const { return _width; }
    int Height() const { return _height; }

    // Of a texture made from a bitmap; any other has none. Changes show after Apply.
    Bitmap& Pixels() { return _pixels; }
    void Apply();
    void Apply(const PixelRect& changed);

    // A copy of what the texture shows, for every kind of texture.
    virtual Bitmap ReadPixels() { return _pixels; }

    // Makes this the texture of the active texture unit, sending the device whatever it lacks.
    virtual void Bind();

    // Added to the level of detail that the default shaders sample at. Pictures made for the size they are shown at
    // keep their full resolution down to half size, where the smaller level would look soft.
    virtual float LevelBias() const { return -0.75f; }

    // Rises whenever what the texture shows may have changed.
    std::uint64_t Version() const { return _version; }

    // Whether every texel that these texels' blocks hold is known to be opaque: known of a texture once it has gone to
    // the device whole, and forgotten when its pixels change. In texels from the bottom left.
    bool IsOpaqueWithin(const PixelRect& asked) const;
    // Rises whenever what IsOpaqueWithin or OpaquePartWithin answers may have changed.
    std::uint64_t OpacityVersion() const { return _opacityVersion; }
    // A large part of those texels, in whole blocks, that is known to be opaque: what is left of them when their sides
    // are peeled off, the worst first, until no block that is not wholly opaque is left. Empty if none is.
    PixelRect OpaquePartWithin(const PixelRect& asked) const;

protected:
    Texture(int width, int height, TextureWrap wrap);
    // Makes and binds the device's texture, not yet filled, with room for that many smaller levels.
    void Create(int width, int height, int mipLevels);
    // To the bound texture; counts the opaque texels of the first level.
    void Upload(int level, int firstRow, const Bitmap& rows);
    // Counts them again from all of what the texture shows, or takes none to be opaque until they are counted again.
    void CountOpaqueTexels(const Bitmap& shown);
    void ForgetOpaqueTexels();

    GlObject _onDevice;
    int _width;
    int _height;
    TextureWrap _wrap;
    std::uint64_t _version = 0;

private:
    // Opaque texels are counted in square blocks of this many texels across.
    static constexpr int OpacityBlock = 16;

    Bitmap _pixels;
    PixelRect _changed;
    std::vector<std::uint16_t> _opaqueTexels;  // for each block, row by row from the bottom; empty when unknown
    std::uint64_t _opacityVersion = 0;
    // Made from those when first asked for: how many blocks that are not wholly opaque lie below and left of each
    // corner of the blocks, and the parts already found (the same few are asked for in every frame).
    mutable std::vector<int> _unopaqueBelow;
    mutable std::vector<std::pair<PixelRect, PixelRect>> _opaqueParts;
};

// Content names a texture by an SVG file that has `data-wrap`, and so a texture to itself.
template <>
struct Codec<std::shared_ptr<Texture>> {
    static void Read(std::shared_ptr<Texture>& field, const Value& value, Reader& reader);
};

}  // namespace engine
