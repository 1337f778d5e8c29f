/*
 * Compiles a fragment source against a fixed vertex stage and readies the device to draw with the
 * result. The constructor links the program and lists its active uniforms. Use then walks that
 * list, takes values from the mesh texture, the target, the clock or the material, and sends those
 * that differ from what the program last received. Samplers are served in the same walk, where
 * each takes the next texture unit.
 */
#include "engine/render/shader_program.h"

#include <array>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/render/gl.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace engine {
namespace {

// Positions arrive in world space, so one matrix is enough. The colour goes out twice: vColor as
// it came and vTint multiplied by its alpha, so that (1, 0.5, 0, 0.5) becomes (0.5, 0.25, 0, 0.5).
constexpr std::string_view VertexStage = R"(#version 300 es
uniform mat4 _WorldToClip;
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec4 uv01;
layout(location = 3) in vec4 uv23;
out vec4 vColor;
out vec4 vTint;
out vec2 vUv0;
out vec2 vUv1;
out vec2 vUv2;
out vec2 vUv3;
out vec3 vWorld;
void main() {
    gl_Position = _WorldToClip * vec4(position, 1.0);
    vColor = color;
    vTint = vec4(color.rgb * color.a, color.a);
    vUv0 = uv01.xy;
    vUv1 = uv01.zw;
    vUv2 = uv23.xy;
    vUv3 = uv23.zw;
    vWorld = position;
}
)";

// Stands between the #define lines and the shader's source. The closing #line makes the compiler's
// messages count lines from the start of that source. Unpremultiply bounds its divisor so that an
// alpha of 0 does not divide by zero.
constexpr std::string_view FragmentPrelude = R"(
precision highp float;
uniform sampler2D _MainTex;
uniform float _MainTex_LevelBias;  // Texture::LevelBias
in vec4 vColor;
in vec4 vTint;
in vec2 vUv0;
in vec2 vUv1;
in vec2 vUv2;
in vec2 vUv3;
in vec3 vWorld;
out vec4 fragColor;
vec4 MainTexture(vec2 uv) { return texture(_MainTex, uv, _MainTex_LevelBias); }
vec4 Premultiply(vec4 color) { return vec4(color.rgb * color.a, color.a); }
vec4 Unpremultiply(vec4 color) { return vec4(color.rgb / max(color.a, 0.0001), color.a); }
#line 1
)";

using MessageBuffer = std::array<char, 2048>;

void Attach(GLuint program, GLenum stage, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    // A string_view need not end in a null, so the length is passed along.
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    MessageBuffer messages{};
    glGetShaderInfoLog(shader, messages.size(), nullptr, messages.data());
    glAttachShader(program, shader);
    // While attached, the shader is only marked for deletion and stays usable for linking. This
    // comes before the throw so that a failed compile does not skip it.
    glDeleteShader(shader);
    if (!isCompiled) throw std::runtime_error(messages.data());
}

GLenum ToGl(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::DstColor: return GL_DST_COLOR;
        case BlendFactor::SrcColor: return GL_SRC_COLOR;
        case BlendFactor::OneMinusDstColor: return GL_ONE_MINUS_DST_COLOR;
        case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSrcColor: return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::DstAlpha: return GL_DST_ALPHA;
        case BlendFactor::OneMinusDstAlpha: return GL_ONE_MINUS_DST_ALPHA;
        case BlendFactor::SrcAlphaSaturate: return GL_SRC_ALPHA_SATURATE;
        case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    }
    return GL_ONE;
}

void SetBlending(Blend blend) {
    // Shaders have multiplied by their alpha already.
    if (blend.Source == BlendFactor::SrcAlpha) blend.Source = BlendFactor::One;
    gl::SetBlend(ToGl(blend.Source), ToGl(blend.Destination));
}

// Binds a copy of what has been drawn so far.
void BindBackdrop(const PixelRect& target) {
    // A temporary has undefined contents, so the copy below fills it whole. Its holder is gone
    // after this statement, and the pool may hand it out again later.
    RenderTexture::GetTemporary(target.Width, target.Height)->Bind();
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, target.Width, target.Height);
}

// A size of 200 by 100 gives (0.005, 0.01, 200, 100). Neither side may be 0.
Vec4 TexelSize(float width, float height) {
    return {1 / width, 1 / height, width, height};
}

void SetUniform(GLint location, GLenum type, const Vec4& value) {
    switch (type) {
        case GL_FLOAT: glUniform1f(location, value.x); break;
        case GL_FLOAT_VEC2: glUniform2f(location, value.x, value.y); break;
        case GL_FLOAT_VEC3: glUniform3f(location, value.x, value.y, value.z); break;
        case GL_FLOAT_VEC4: glUniform4f(location, value.x, value.y, value.z, value.w); break;
        // Takes the types not listed above, and the unit numbers of samplers, which Use passes as
        // GL_INT. The fraction is dropped: 2.7 is sent as 2.
        default: glUniform1i(location, static_cast<GLint>(value.x)); break;
    }
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view defines, std::string_view source) : _program(GlObject::Kind::Program) {
    const gl::Calls calls;
    // GLSL wants #version before all else, and the defines must precede the source that tests
    // them.
    std::string fragmentStage = "#version 300 es\n";
    fragmentStage.append(defines).append(FragmentPrelude).append(source);
    Attach(_program.Name(), GL_VERTEX_SHADER, VertexStage);
    Attach(_program.Name(), GL_FRAGMENT_SHADER, fragmentStage);
    glLinkProgram(_program.Name());
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_program.Name(), GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        MessageBuffer messages{};
        glGetProgramInfoLog(_program.Name(), messages.size(), nullptr, messages.data());
        throw std::runtime_error(messages.data());
    }
    FindUniforms();
}

void ShaderProgram::FindUniforms() {
    GLint count = 0;
    glGetProgramiv(_program.Name(), GL_ACTIVE_UNIFORMS, &count);
    // Uniforms that the linked program does not use are not active, so one that is merely declared
    // may be missing here and does not set the flags below.
    for (GLint i = 0; i < count; ++i) {
        MessageBuffer name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_program.Name(), i, name.size(), nullptr, &size, &type, name.data());
        // Both kept values start empty, which makes the first Use send this uniform whatever its
        // value.
        _uniforms.push_back({name.data(), glGetUniformLocation(_program.Name(), name.data()), type, {}, {}});
        _readsTime |= _uniforms.back().Name == "_Time";
        _readsBackdrop |= _uniforms.back().Name == "_Backdrop";
    }
}

void ShaderProgram::Use(const Material& material, Texture& meshTexture, const Mat4& worldToClip,
                        const PixelRect& target) {
    const gl::Calls calls;
    // The glUniform calls below act on the program in use, so this must precede them.
    gl::UseProgram(_program.Name());
    SetBlending(material.GetBlend());

    // The material's own _MainTex takes the place of the mesh's. The pointer is held here because
    // mainTexture refers to what it owns until the end of the call.
    const std::shared_ptr<Texture> replacement = material.GetTexture("_MainTex");
    Texture& mainTexture = replacement ? *replacement : meshTexture;
    const auto bindTexture = [&](std::string_view name) {
        if (name == "_MainTex") return mainTexture.Bind();
        if (name == "_Backdrop") return BindBackdrop(target);
        // A sampler that the material leaves unset reads white, which changes nothing when
        // multiplied.
        const std::shared_ptr<Texture> texture = material.GetTexture(name);
        (texture ? *texture : Texture::White()).Bind();
    };
    // The names answered here take precedence over a material property of the same name.
    const auto valueOf = [&](std::string_view name) {
        if (name == "_MainTex_TexelSize") return TexelSize(mainTexture.Width(), mainTexture.Height());
        if (name == "_MainTex_LevelBias") return Vec4(mainTexture.LevelBias());
        if (name == "_Target_TexelSize") return TexelSize(target.Width, target.Height);
        if (name == "_Time") return Vec4(static_cast<float>(Time::Unscaled()));
        return material.GetVector(name);
    };

    // Compared bit for bit: a value that is not a number is sent once, like any other.
    const auto isSame = [](const auto& kept, const auto& value) {
        return kept && std::memcmp(&*kept, &value, sizeof value) == 0;
    };
    GLint unit = 0;
    for (Uniform& uniform : _uniforms) {
        // Any mat4 uniform receives worldToClip, whatever its name.
        if (uniform.Type == GL_FLOAT_MAT4) {
            if (isSame(uniform.Matrix, worldToClip)) continue;
            glUniformMatrix4fv(uniform.Location, 1, GL_FALSE, &worldToClip[0][0]);
            uniform.Matrix = worldToClip;
        } else if (uniform.Type == GL_SAMPLER_2D) {
            // Binding acts on the active unit, so the unit is chosen first. Two samplers get units
            // 0 and 1, in the order of the list.
            gl::SetActiveUnit(unit);
            bindTexture(uniform.Name);
            // The unit is counted up before the check below, so a sampler whose number is
            // unchanged still uses up its unit. Its texture has been bound by then regardless,
            // since other draws may have put theirs on the same unit.
            const Vec4 value(static_cast<float>(unit++));
            if (isSame(uniform.Value, value)) continue;
            SetUniform(uniform.Location, GL_INT, value);
            uniform.Value = value;
        } else {
            const Vec4 value = valueOf(uniform.Name);
            if (isSame(uniform.Value, value)) continue;
            SetUniform(uniform.Location, uniform.Type, value);
            uniform.Value = value;
        }
    }
}

}  // namespace engine
