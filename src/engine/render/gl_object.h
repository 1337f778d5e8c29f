#pragma once

namespace engine {

// Owns the name of something on the graphics device. It reads as empty once its context has gone, so that assets may
// outlive the window.
class GlObject {
public:
    enum class Kind { Texture, Framebuffer, Renderbuffer, Buffer, Program };

    GlObject() = default;
    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept;
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject();

    explicit operator bool() const;
    unsigned Name() const { return _name; }

private:
    Kind _kind = Kind::Texture;
    unsigned _name = 0;
    int _context = 0;
};

}  // namespace engine
