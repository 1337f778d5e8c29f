#include "engine/render/gl_object.h"

#include <utility>

#include "engine/platform/window.h"
#include "engine/render/gl.h"

namespace engine {

GlObject::GlObject(Kind kind) : _kind(kind) {
    const gl::Calls calls;
    _context = Window::ContextId();
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &_name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
        case Kind::Buffer: glGenBuffers(1, &_name); break;
        case Kind::Program: _name = glCreateProgram(); break;
    }
}

GlObject::GlObject(GlObject&& other) noexcept {
    *this = std::move(other);
}

GlObject& GlObject::operator=(GlObject&& other) noexcept {
    std::swap(_kind, other._kind);
    std::swap(_name, other._name);
    std::swap(_context, other._context);
    return *this;
}

GlObject::~GlObject() {
    if (!*this) return;
    switch (_kind) {
        case Kind::Texture:
            gl::Forget(_name, false);
            // Software GL holds a deleted texture's memory until the drawing queued before it is done, and a change of
            // mode or the pictures of a mode queue much: finished first, the memory goes at once.
            glFinish();
            glDeleteTextures(1, &_name);
            break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
        case Kind::Buffer: glDeleteBuffers(1, &_name); break;
        case Kind::Program:
            gl::Forget(_name, true);
            glDeleteProgram(_name);
            break;
    }
}

GlObject::operator bool() const {
    return _name != 0 && _context == Window::ContextId();
}

}  // namespace engine
