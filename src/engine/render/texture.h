#pragma once

#include <cstdint>
#include <memory>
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

    // Rises whenever what the texture shows may have changed.
    std::uint64_t Version() const { return _version; }

    // Whether every texel that these texels' blocks hold is known to be opaque: known of a texture once it has gone to
    // the device whole, and forgotten when its pixels change. In texels from the bottom left.
    bool IsOpaqueWithin(const PixelRect& asked) const;
    // Rises whenever what IsOpaqueWithin answers may have changed.
    std::uint64_t OpacityVersion() const { return _opacityVersion; }

protected:
    Texture(int width, int height, TextureWrap wrap);
    // Makes and binds the device's texture, not yet filled, with room for that many smaller levels.
    void Create(int width, int height, int mipLevels);
    // To the bound texture; counts the opaque texels of the first level.
    void Upload(int level, int firstRow, const Bitmap& rows);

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
};

// Content names a texture by an SVG file that has `data-wrap`, and so a texture to itself.
template <>
struct Codec<std::shared_ptr<Texture>> {
    static void Read(std::shared_ptr<Texture>& field, const Value& value, Reader& reader);
};

}  // namespace engine
