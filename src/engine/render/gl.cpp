#include "engine/render/gl.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_damage.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/shader_program.h"

namespace engine::gl {
namespace {

int openCalls = 0;
PixelRect targetArea;

// The values that masks have left in a stencil buffer: each marks its areas with the next, and since every pixel
// holds 0 or one used since the last clear, none outside the areas holds the new one.
struct StencilMarks {
    int Last = 0;  // none since the last clear; unknown buffers start so too, and are cleared first
};

// The window's stencil, for as long as its context and size last.
struct WindowStencil {
    StencilMarks Marks;
    int Context = 0;
    glm::ivec2 Size{};
    bool IsKept = false;  // across showing a frame
};

WindowStencil windowStencil;
int* targetMarks = nullptr;

WindowStencil& FollowWindowStencil() {
    if (windowStencil.Context != Window::ContextId() || windowStencil.Size != Screen::PixelSize()) {
        windowStencil = {.Context = Window::ContextId(), .Size = Screen::PixelSize()};
    }
    return windowStencil;
}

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

// `more` follow the list's own vertices.
void Upload(std::span<const Vertex> vertices, std::span<const Vertex> more, std::span<const std::uint32_t> indices) {
    static Buffers buffers;
    if (!buffers.Vertices) buffers = CreateBuffers();
    if (more.empty()) {
        glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    } else {
        glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes() + more.size_bytes(), nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, vertices.size_bytes(), vertices.data());
        glBufferSubData(GL_ARRAY_BUFFER, vertices.size_bytes(), more.size_bytes(), more.data());
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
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
        targetMarks = &target->StencilMark();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        targetArea = {0, 0, Screen::Width(), Screen::Height()};
        WindowStencil& window = FollowWindowStencil();
        // What showing a frame leaves there is not known.
        if (!window.IsKept) window.Marks.Last = 0;
        targetMarks = &window.Marks.Last;
    }
}

void ForgetTargetsMarks() {
    targetMarks = nullptr;
}

Bitmap ReadWindow() {
    const Calls calls;
    Bitmap pixels(Screen::Width(), Screen::Height());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.Pixels().data());
    return pixels;
}

bool WindowHasStencil() {
    const Calls calls;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint bits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, &bits);
    return bits > 0;
}

namespace {

// A value that masks leave in the window's stencil only after many frames.
constexpr GLint WindowProbe = 0xa5;

}  // namespace

void MarkWindowStencil() {
    SetTarget(nullptr);
    const Calls calls;
    SetScissor(targetArea);
    glStencilMask(0xff);
    glClearStencil(WindowProbe);
    glClear(GL_STENCIL_BUFFER_BIT);
    FollowWindowStencil().IsKept = false;
}

bool WindowStencilIsKept() {
    SetTarget(nullptr);
    {
        const Calls calls;
        Clear(targetArea, Color{1, 1, 1, 1});
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_NOTEQUAL, WindowProbe, 0xff);
        glStencilMask(0);
        FillMasked(targetArea, Color{0, 0, 0, 1});
        glDisable(GL_STENCIL_TEST);
        glStencilMask(0xff);
    }
    const Bitmap pixels = ReadWindow();
    const bool isKept =
        std::ranges::all_of(pixels.Pixels(), [](const Color32& pixel) { return pixel == Color32(255, 255, 255, 255); });
    WindowStencil& window = FollowWindowStencil();
    window.IsKept = isKept;
    window.Marks.Last = 0;
    return isKept;
}

void Clear(const PixelRect& area, const Color& color) {
    const Calls calls;
    SetScissor(area);
    glClearColor(color.R * color.A, color.G * color.A, color.B * color.A, color.A);
    glClear(GL_COLOR_BUFFER_BIT);
}

namespace {

// Draws the batches of the list's vertices with the indices given; cut to what each covers, or else only to its clip.
void DrawBatches(const DrawList& list, std::span<const Vertex> more, std::span<const DrawList::Batch> batches,
                 std::span<const std::uint32_t> indices, const Material* replacement, int pass, bool isCutToCovers) {
    if (batches.empty()) return;
    const Calls calls;
    Upload(list.Vertices(), more, indices);
    const PixelRect& viewport = list.Viewport();
    glViewport(viewport.X, viewport.Y, viewport.Width, viewport.Height);
    for (const DrawList::Batch& batch : batches) {
        const PixelRect cut = batch.With.Scissor.Intersection(isCutToCovers ? batch.Covers : targetArea);
        if (cut.IsEmpty() || (!isCutToCovers && batch.Covers.Intersection(targetArea).IsEmpty())) continue;
        const Material& material = replacement ? *replacement : *batch.With.Material;
        ShaderProgram& program = material.GetShader().Program(material.Keywords(), pass);
        program.Use(material, *batch.With.Texture, list.WorldToClip(), targetArea);
        SetScissor(cut);
        if (isCutToCovers) Statistics().PixelsScissored += static_cast<std::int64_t>(cut.Width) * cut.Height;
        glDrawElements(GL_TRIANGLES, batch.IndexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.FirstIndex * sizeof(std::uint32_t)));
        ++Statistics().DrawCalls;
    }
}

void DrawBatches(const DrawList& list, const Material* replacement, int pass) {
    DrawBatches(list, {}, list.Batches(), list.Indices(), replacement, pass, false);
}

// Writes over what is there, so that a quad of an opaque colour does what clearing would.
const Material& Replacing() {
    static const std::shared_ptr<Material> material = [] {
        auto replacing = std::make_shared<Material>();
        replacing->SetBlend({BlendFactor::One, BlendFactor::Zero});
        return replacing;
    }();
    return *material;
}

// From the target's pixels to clip space.
Mat4 TargetToClip() {
    Mat4 toClip(1);
    toClip[0][0] = 2.0f / static_cast<float>(targetArea.Width);
    toClip[1][1] = 2.0f / static_cast<float>(targetArea.Height);
    toClip[3] = {-1, -1, 0, 1};
    return toClip;
}

// Draws quads over the areas in one draw call: of opaque colours, one for all or one for each, that replace what is
// there; or with a material and a texture instead.
void Fill(std::span<const PixelRect> areas, std::span<const Color> colors, Texture* texture = nullptr,
          const Material* material = nullptr) {
    // Both keep their memory from one frame to the next.
    static Mesh quads;
    static DrawList list;
    quads.Clear();
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const PixelRect& area = areas[i];
        quads.AddQuad(Rect{static_cast<float>(area.X), static_cast<float>(area.Y), static_cast<float>(area.Width),
                           static_cast<float>(area.Height)},
                      {0, 0, 1, 1}, Color32(colors[colors.size() == 1 ? 0 : i]));
    }
    list.Begin(TargetToClip(), targetArea);
    list.Add(quads, texture, material ? material : &Replacing());
    list.End();
    DrawBatches(list, nullptr, 0);
}

// Replaces each pixel with the one at the same place in the texture: no filtering, no smaller levels.
const Material& Copying() {
    static const std::shared_ptr<Material> material = [] {
        auto copying = std::make_shared<Material>(std::make_shared<Shader>(
            "copy", "void main() { fragColor = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0); }\n"));
        copying->SetBlend({BlendFactor::One, BlendFactor::Zero});
        return copying;
    }();
    return *material;
}

}  // namespace

void Draw(const DrawList& list, const Material* replacement, int pass) {
    DrawBatches(list, replacement, pass);
}

namespace {

// What DrawWithin draws of the list: null where that is the whole list as it is.
const DrawList::Culled* CullWithin(const DrawList& list, std::span<const PixelRect> areas, const StillSplit* split,
                                   std::span<const PixelRect> hiddenAfter) {
    // Both keep their memory from one frame to the next.
    static TileMask mask;
    static DrawList::Culled culled;
    const std::span<const DrawList::Drawn> drawn = list.DrawnMeshes();
    const bool isWhole = areas.size() == 1 && areas.front() == targetArea;
    const bool hidesAny = std::ranges::any_of(drawn, [](const DrawList::Drawn& item) { return !item.Hides.IsEmpty(); });
    // Culling would keep all of it as it is.
    if (!split && isWhole && !hidesAny && hiddenAfter.empty() && !list.HasQuadsToCut()) return nullptr;
    mask.Mark(targetArea, areas, FrameDamage::TileSize);
    // In the picture only what is in it hides anything.
    const bool isPicture = split && split->IsPicture;
    for (std::size_t i = 0; hidesAny && i < drawn.size(); ++i) {
        const std::span<const std::uint8_t> whollyStill =
            isPicture ? split->Share->WhollyStill : std::span<const std::uint8_t>();
        if (isPicture && (i >= whollyStill.size() || whollyStill[i] == 0)) continue;
        if (!drawn[i].Hides.IsEmpty()) mask.Hide(drawn[i].Hides, static_cast<int>(i));
    }
    // What a later list paints comes after every item of this one.
    for (const PixelRect& hides : hiddenAfter) mask.Hide(hides, static_cast<int>(drawn.size()));
    list.CullTo(mask, culled, split ? split->Share : nullptr, split && !split->IsPicture);
    return &culled;
}

}  // namespace

void DrawWithin(const DrawList& list, std::span<const PixelRect> areas, const StillSplit* split,
                std::span<const PixelRect> hiddenAfter) {
    const DrawList::Culled* culled = CullWithin(list, areas, split, hiddenAfter);
    if (!culled) return DrawBatches(list, nullptr, 0);
    Statistics().PixelsCovered += culled->PixelsCovered;
    DrawBatches(list, culled->Vertices, culled->Batches, culled->Indices, nullptr, 0, true);
}

int CallsWithin(const DrawList& list, std::span<const PixelRect> areas, const StillSplit* split,
                std::span<const PixelRect> hiddenAfter) {
    const DrawList::Culled* culled = CullWithin(list, areas, split, hiddenAfter);
    return static_cast<int>(culled ? culled->Batches.size() : list.Batches().size());
}

void MaskTo(std::span<const PixelRect> areas, std::span<const std::optional<Color>> colors, Texture* picture) {
    // Both keep their memory from one frame to the next.
    static std::vector<PixelRect> filled;
    static std::vector<Color> fills;
    static std::vector<PixelRect> copied;
    filled.clear();
    fills.clear();
    copied.clear();
    for (std::size_t i = 0; i < areas.size(); ++i) {
        if (colors[i] || !picture) {
            filled.push_back(areas[i]);
            fills.push_back(colors[i].value_or(Color{0, 0, 0, 1}));
        } else {
            copied.push_back(areas[i]);
        }
    }
    const Calls calls;
    SetScissor(targetArea);
    glStencilMask(0xff);
    static int untracked = 0;
    int& last = targetMarks ? *targetMarks : untracked;
    if (!targetMarks || last == 0 || last == 0xff) {
        // Clearing the whole stencil costs software GL as much as a layer of drawing over a third of the screen.
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
        last = 0;
    }
    const GLint mark = ++last;
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, mark, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    if (!filled.empty()) Fill(filled, fills);
    if (!copied.empty()) CopyFrom(*picture, copied);
    glStencilFunc(GL_EQUAL, mark, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glStencilMask(0);
}

void CopyFrom(Texture& picture, std::span<const PixelRect> areas) {
    const Color white[] = {Color{1, 1, 1, 1}};
    Fill(areas, white, &picture, &Copying());
}

void FillMasked(const PixelRect& area, const Color& color) {
    const PixelRect areas[] = {area};
    Fill(areas, std::span(&color, 1));
}

void Unmask() {
    const Calls calls;
    glDisable(GL_STENCIL_TEST);
    glStencilMask(0xff);
}

namespace {

// What is known to be set in the current context; unknown is what was never set through here.
struct DeviceState {
    static constexpr int Units = 8;
    int Context = 0;
    std::optional<GLuint> Program;
    std::optional<std::pair<GLenum, GLenum>> Blend;
    std::optional<int> Unit;
    std::array<std::optional<GLuint>, Units> Textures;
};

DeviceState& Device() {
    static DeviceState state;
    if (state.Context != Window::ContextId()) state = {.Context = Window::ContextId()};
    return state;
}

}  // namespace

void UseProgram(GLuint program) {
    DeviceState& device = Device();
    if (device.Program == program) return;
    glUseProgram(program);
    device.Program = program;
}

void SetBlend(GLenum source, GLenum destination) {
    DeviceState& device = Device();
    if (device.Blend == std::pair(source, destination)) return;
    if (!device.Blend) glEnable(GL_BLEND);
    glBlendFuncSeparate(source, destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    device.Blend = {source, destination};
}

void SetActiveUnit(int unit) {
    DeviceState& device = Device();
    if (device.Unit == unit) return;
    glActiveTexture(GL_TEXTURE0 + unit);
    device.Unit = unit;
}

void BindTexture(GLuint texture) {
    DeviceState& device = Device();
    const bool isKnownUnit = device.Unit && *device.Unit >= 0 && *device.Unit < DeviceState::Units;
    if (isKnownUnit && device.Textures[*device.Unit] == texture) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    if (isKnownUnit) device.Textures[*device.Unit] = texture;
}

void Forget(GLuint textureOrProgram, bool isProgram) {
    DeviceState& device = Device();
    if (isProgram) {
        if (device.Program == textureOrProgram) device.Program.reset();
        return;
    }
    // Deleting a bound texture leaves nothing bound there, and its name may come back for another.
    for (std::optional<GLuint>& bound : device.Textures) {
        if (bound == textureOrProgram) bound.reset();
    }
}

}  // namespace engine::gl
