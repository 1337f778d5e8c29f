#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl_object.h"

namespace engine {

class Material;
class Texture;

// One variant of a shader, compiled and linked with the vertex stage that all shaders share.
class ShaderProgram {
public:
    // Throws the compiler's messages if the source is at fault.
    ShaderProgram(std::string_view defines, std::string_view source);

    // False once the context has gone.
    bool IsLoaded() const { return static_cast<bool>(_program); }

    // Readies the device to draw with a material: program, uniforms, textures and blending.
    void Use(const Material& material, Texture& meshTexture, const Mat4& worldToClip, const PixelRect& target);

    // What it draws changes with the clock.
    bool ReadsTime() const { return _readsTime; }
    // What it draws depends on what has been drawn before it.
    bool ReadsBackdrop() const { return _readsBackdrop; }

private:
    // What the program was last given for it is kept, as the program keeps it, so that only a change is sent.
    struct Uniform {
        std::string Name;
        int Location;
        unsigned Type;
        std::optional<Vec4> Value;
        std::optional<Mat4> Matrix;
    };

    void FindUniforms();

    GlObject _program;
    std::vector<Uniform> _uniforms;
    bool _readsTime = false;
    bool _readsBackdrop = false;
};

}  // namespace engine
