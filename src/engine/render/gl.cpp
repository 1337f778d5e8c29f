#include "engine/render/gl.h"

#include <cstddef>
#include <optional>
#include <utility>

#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader_program.h"

namespace engine::gl {
namespace {

int openCalls = 0;
PixelRect targetArea;

// The two buffers through which all geometry streams.
struct Buffers {
    GlObject Vertices;
    GlObject Indices;
};

void SetAttribute(GLuint location, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

// Nothing else binds buffers, so this holds for the life of the context.
Buffers CreateBuffers() {
    Buffers buffers{GlObject(GlObject::Kind::Buffer), GlObject(GlObject::Kind::Buffer)};
    glBindBuffer(GL_ARRAY_BUFFER, buffers.Vertices.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.Indices.Name());
    SetAttribute(0, 3, GL_FLOAT, offsetof(Vertex, Position));
    SetAttribute(1, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Color));
    SetAttribute(2, 4, GL_FLOAT, offsetof(Vertex, Uv));
    SetAttribute(3, 4, GL_FLOAT, offsetof(Vertex, Uv) + 2 * sizeof(Vec2));
    return buffers;
}

void Upload(const DrawList& list) {
    static Buffers buffers;
    if (!buffers.Vertices) buffers = CreateBuffers();
    glBufferData(GL_ARRAY_BUFFER, list.Vertices().size_bytes(), list.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.Indices().size_bytes(), list.Indices().data(), GL_STREAM_DRAW);
}

// Scissoring makes software GL do more for each triangle, so it is on only where it cuts something off.
void SetScissor(const PixelRect& area) {
    if (area == targetArea) return glDisable(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.X, area.Y, area.Width, area.Height);
}

}  // namespace

Calls::Calls() {
    if (openCalls == 0) {
        _start = std::chrono::steady_clock::now();
        Window::Require();
    }
    ++openCalls;
}

Calls::~Calls() {
    if (--openCalls > 0) return;
    Statistics().GlSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

FrameStatistics& Statistics() {
    static FrameStatistics statistics;
    return statistics;
}

void SetTarget(RenderTexture* target) {
    const Calls calls;
    if (target) {
        target->BindAsTarget();
        targetArea = {0, 0, target->Width(), target->Height()};
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        targetArea = {0, 0, Screen::Width(), Screen::Height()};
    }
}

Bitmap ReadWindow() {
    const Calls calls;
    Bitmap pixels(Screen::Width(), Screen::Height());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.Pixels().data());
    return pixels;
}

void Clear(const PixelRect& area, const Color& color) {
    const Calls calls;
    SetScissor(area);
    glClearColor(color.R * color.A, color.G * color.A, color.B * color.A, color.A);
    glClear(GL_COLOR_BUFFER_BIT);
}

namespace {

// Without areas, into the whole target.
void DrawBatches(const DrawList& list, const Material* replacement, int pass, std::span<const PixelRect> areas) {
    if (list.Batches().empty()) return;
    const Calls calls;
    Upload(list);
    const PixelRect& viewport = list.Viewport();
    glViewport(viewport.X, viewport.Y, viewport.Width, viewport.Height);
    const PixelRect whole[] = {targetArea};
    if (areas.empty()) areas = whole;
    for (const DrawList::Batch& batch : list.Batches()) {
        bool isUsed = false;
        for (const PixelRect& area : areas) {
            const PixelRect scissor = batch.With.Scissor.Intersection(area);
            if (scissor.IsEmpty() || batch.Covers.Intersection(area).IsEmpty()) continue;
            if (!std::exchange(isUsed, true)) {
                const Material& material = replacement ? *replacement : *batch.With.Material;
                ShaderProgram& program = material.GetShader().Program(material.Keywords(), pass);
                program.Use(material, *batch.With.Texture, list.WorldToClip(), targetArea);
            }
            SetScissor(scissor);
            glDrawElements(GL_TRIANGLES, batch.IndexCount, GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(batch.FirstIndex * sizeof(std::uint32_t)));
            ++Statistics().DrawCalls;
        }
    }
}

}  // namespace

void Draw(const DrawList& list, const Material* replacement, int pass) {
    DrawBatches(list, replacement, pass, {});
}

void DrawWithin(const DrawList& list, std::span<const PixelRect> areas) {
    DrawBatches(list, nullptr, 0, areas);
}

}  // namespace engine::gl
